/*
 * Runs one table of numbers through both ways of writing a number. The two expected texts differ
 * only for negative numbers, where one starts with '-' and the other with U+2212. The table
 * includes zero and both ends of the 64-bit range.
 */
#include "model/decimal_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace {

struct DecimalCase {
  std::int64_t number;
  std::string plain;
  std::string withMinusSign;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// DecimalCase; a failure then shows the number.
void PrintTo(const DecimalCase& c, std::ostream* out) { *out << c.number; }

class DecimalTextTable : public testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalTextTable, WritesTheNumberWithEitherMinus) {
  const DecimalCase& c = GetParam();
  EXPECT_EQ(DecimalText(c.number), c.plain);
  EXPECT_EQ(DecimalTextWithMinusSign(c.number), c.withMinusSign);
}

INSTANTIATE_TEST_SUITE_P(Numbers, DecimalTextTable,
                         testing::Values(DecimalCase{0, "0", "0"}, DecimalCase{7, "7", "7"},
                                         DecimalCase{-1, "-1", "\u22121"},
                                         DecimalCase{32767, "32767", "32767"},
                                         // The 16-bit value that has no positive twin.
                                         DecimalCase{-32768, "-32768", "\u221232768"},
                                         // No grouping, however long.
                                         DecimalCase{387420489, "387420489", "387420489"},
                                         DecimalCase{std::numeric_limits<std::int64_t>::max(),
                                                     "9223372036854775807", "9223372036854775807"},
                                         // Its digits cannot be negated into a positive int64.
                                         DecimalCase{std::numeric_limits<std::int64_t>::min(),
                                                     "-9223372036854775808",
                                                     "\u22129223372036854775808"}));

}  // namespace
