#include "notation/term_evaluator.h"

namespace {

// Conversion to a narrower integer type is modulo 2^16 since C++20.
std::int16_t Wrap(std::int32_t value) { return static_cast<std::int16_t>(value); }

// 1 multiplied by `base`, `exponent` times, wrapping at every step. Squaring
// gives the same product in the ring of 16-bit integers with at most 15
// squarings instead of up to 32767 multiplications.
std::int16_t Raise(std::int16_t base, std::int16_t exponent) {
  std::uint32_t result = 1;
  std::uint32_t factor = static_cast<std::uint16_t>(base);
  for (int remaining = exponent; remaining > 0; remaining /= 2) {
    if (remaining % 2 == 1) result = (result * factor) & 0xFFFFu;
    factor = (factor * factor) & 0xFFFFu;
  }
  return static_cast<std::int16_t>(result);
}

}  // namespace

std::int16_t OperandValue(unsigned char operand) {
  return DigitChars.Contains(operand) ? operand - '0' : 0;
}

std::int16_t ApplyOperator(unsigned char value, std::int16_t left, std::int16_t right) {
  switch (value) {
    case '+':
      return Wrap(std::int32_t{left} + right);
    case '-':
      return Wrap(std::int32_t{left} - right);
    case '*':
      return Wrap(std::int32_t{left} * right);
    case '/':
      return right == 0 ? 32767 : Wrap(std::int32_t{left} / right);
    case '^':
      return Raise(left, right);
    default:
      return 0;
  }
}

std::int16_t Evaluate(const TBinBaum* tree) {
  if (IsEmpty(tree)) return 0;
  const unsigned char value = AsZelkor(*tree).Value;
  if (OperandChars.Contains(value)) return OperandValue(value);
  const std::int16_t left = Evaluate(GetLeft(*tree));
  const std::int16_t right = Evaluate(GetRight(*tree));
  return ApplyOperator(value, left, right);
}
