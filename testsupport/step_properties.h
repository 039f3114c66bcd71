#pragma once

#include <string>
#include <string_view>

#include "steps/reading_steps.h"

// Reads `bytes` (its first 255) step by step in `notation` and checks the
// steps against the plain reader: the last step's result is the plain
// reader's tree, the steps take exactly the characters it consumed, in order,
// one at most each, none in the first and the last step, each step counting
// those taken before it, and the unread rest is what it left; the state
// before the last step holds the result, and the text forms of the first,
// the middle and the last step are written.
// Returns a description of the first property broken, or the empty string.
std::string BrokenStepProperty(Notation notation, std::string_view bytes);
