#include "platform/number_text.h"

#include "model/decimal_text.h"

TermText IntToStr(int value) { return TermText(DecimalText(value)); }
