/*
 * Checks 64-bit arithmetic that gives nothing when the exact result does not fit. A table calls
 * each operation through the common Operation pointer type, with operands at and around the ends
 * of the range, and expects the exact value or nothing. Where the compiler has 128-bit integers, a
 * second test compares sum, difference and product with the wide result on random factors;
 * quotient and power are covered by the table alone.
 */
#include "model/exact_arithmetic.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include "testsupport/case_names.h"

namespace {

constexpr auto max = std::numeric_limits<std::int64_t>::max();
constexpr auto min = std::numeric_limits<std::int64_t>::min();
constexpr std::optional<std::int64_t> outside = std::nullopt;

using Operation = std::optional<std::int64_t> (*)(std::int64_t, std::int64_t);

struct ArithmeticCase {
  const char* name;
  Operation operation;
  std::int64_t a;
  std::int64_t b;
  std::optional<std::int64_t> result;
};

// Several rows stand in pairs around a limit: 3037000499 squared is 9223372030926249001 and fits,
// while 3037000500 squared is 9223372037000250000, above max. The range is lopsided, as min has no
// positive counterpart: 1LL << 62 times -2 is min, times 2 is outside. The powers with exponent
// max rely on squaring, since max single multiplications would not finish.
const ArithmeticCase kStopsExactlyAtTheEndsOfTheRangeCases[] = {
    {"+", CheckedSum, max, 0, max},
    {"+", CheckedSum, max, 1, outside},
    {"+", CheckedSum, min, -1, outside},
    {"+", CheckedSum, min, max, -1},
    {"+", CheckedSum, -5, 3, -2},
    {"-", CheckedDifference, min, 1, outside},
    {"-", CheckedDifference, 0, min, outside},
    {"-", CheckedDifference, -1, min, max},
    {"-", CheckedDifference, max, -1, outside},
    {"-", CheckedDifference, 3, 5, -2},
    {"*", CheckedProduct, 0, min, 0},
    {"*", CheckedProduct, min, 0, 0},
    {"*", CheckedProduct, min, 1, min},
    {"*", CheckedProduct, min, -1, outside},
    {"*", CheckedProduct, -1, min, outside},
    {"*", CheckedProduct, max, -1, -max},
    {"*", CheckedProduct, 3037000499, 3037000499, 9223372030926249001},
    {"*", CheckedProduct, 3037000500, 3037000500, outside},
    {"*", CheckedProduct, -3037000500, 3037000500, outside},
    {"*", CheckedProduct, 1LL << 62, -2, min},
    {"*", CheckedProduct, -2, 1LL << 62, min},
    {"*", CheckedProduct, 1LL << 62, 2, outside},
    {"*", CheckedProduct, -(1LL << 62), -2, outside},
    {"/", CheckedQuotient, min, -1, outside},
    {"/", CheckedQuotient, min, 1, min},
    {"/", CheckedQuotient, -7, 2, -3},
    {"/", CheckedQuotient, 7, -2, -3},
    {"^", CheckedPower, 2, 62, 1LL << 62},
    {"^", CheckedPower, 2, 63, outside},
    {"^", CheckedPower, -2, 63, min},
    {"^", CheckedPower, -2, 64, outside},
    {"^", CheckedPower, 9, 9, 387420489},
    {"^", CheckedPower, 7, 0, 1},
    {"^", CheckedPower, 0, 0, 1},
    {"^", CheckedPower, 0, max, 0},
    {
        "^",
        CheckedPower,
        5,
        min,
        1,
    },
    {"^", CheckedPower, -1, max, -1},
    {"^", CheckedPower, -1, max - 1, 1},
    {"^", CheckedPower, 1, max, 1},
    {"^", CheckedPower, 3, 39, 4052555153018976267},
    {"^", CheckedPower, 3, 40, outside},
    {"^", CheckedPower, 3037000500, 2, outside},
};

// GoogleTest finds this by argument-dependent lookup and shows a failing row as "-5 + 3" instead
// of its bytes.
void PrintTo(const ArithmeticCase& c, std::ostream* out) {
  *out << c.a << " " << c.name << " " << c.b;
}

class StopsExactlyAtTheEndsOfTheRange : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(StopsExactlyAtTheEndsOfTheRange, ExactOrOutside) {
  const ArithmeticCase& c = GetParam();
  EXPECT_EQ(c.operation(c.a, c.b), c.result);
}

INSTANTIATE_TEST_SUITE_P(ExactArithmetic, StopsExactlyAtTheEndsOfTheRange,
                         ::testing::ValuesIn(kStopsExactlyAtTheEndsOfTheRangeCases),
                         [](const auto& info) {
                           return CaseName(info.index, std::to_string(info.param.a) +
                                                           info.param.name +
                                                           std::to_string(info.param.b));
                         });

#ifdef __SIZEOF_INT128__
// Against 128-bit arithmetic where the compiler has it, on factors of every
// size, so that each sign combination meets the ends of the range.
TEST(ExactArithmetic, AgreesWithWiderIntegers) {
  std::mt19937_64 random(64);
  for (int round = 0; round < 200000; ++round) {
    // The shift by 0 to 63 bits varies the size of the factors; unshifted draws would nearly all
    // be huge, and their products would hardly ever fit.
    const auto a = static_cast<std::int64_t>(random() >> (random() % 64));
    const auto b = static_cast<std::int64_t>(random() >> (random() % 64));
    // Over four successive rounds the two conditions negate b, both, neither and a.
    const std::int64_t signedA = round % 2 ? -a : a;
    const std::int64_t signedB = round % 4 < 2 ? -b : b;
    // Compares in 128 bits before narrowing, because the cast alone would hide an overflow.
    const auto fits = [](__int128 value) -> std::optional<std::int64_t> {
      if (value < min || value > max) return std::nullopt;
      return static_cast<std::int64_t>(value);
    };
    // Widened before the operation, not after it: the 64-bit sum itself could overflow. A product
    // of two such factors is at most 2^126 in size and fits 128 bits.
    const __int128 wideA = signedA;
    const __int128 wideB = signedB;
    ASSERT_EQ(CheckedSum(signedA, signedB), fits(wideA + wideB)) << signedA << " + " << signedB;
    ASSERT_EQ(CheckedDifference(signedA, signedB), fits(wideA - wideB))
        << signedA << " - " << signedB;
    ASSERT_EQ(CheckedProduct(signedA, signedB), fits(wideA * wideB)) << signedA << " * " << signedB;
  }
}
#endif

}  // namespace
