/*
 * Writes numbers with std::to_string and swaps the '-' in the text, never negating the number.
 */
#include "model/decimal_text.h"

std::string DecimalText(std::int64_t number) { return std::to_string(number); }

std::string DecimalTextWithMinusSign(std::int64_t number) {
  const std::string digits = DecimalText(number);
  return number < 0 ? "\u2212" + digits.substr(1) : digits;
}
