#pragma once

#include "model/term_text.h"

// The decimal text of `value`: a leading '-' for negative values, no grouping.
TermText IntToStr(int value);
