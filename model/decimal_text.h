#pragma once

#include <cstdint>
#include <string>

// The two ways Zelkor writes a number: decimal, no grouping, no sign for
// 0 and above.

// A negative number with the hyphen-minus '-', which every program reads
// back as a number: for the clipboard, files, the command line, fields.
std::string DecimalText(std::int64_t number);

// A negative number with the minus sign U+2212 (UTF-8), as wide as the plus
// sign: for texts that people read on the screen or on paper.
std::string DecimalTextWithMinusSign(std::int64_t number);
