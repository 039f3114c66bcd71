#include "platform/number_text.h"

#include <string>

TermText IntToStr(int value) { return TermText(std::to_string(value)); }
