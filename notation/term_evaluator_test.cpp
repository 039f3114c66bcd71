/*
 * Checks Evaluate on trees read from prefix, infix and postfix texts, and on one tree built from a
 * shape. A row names its reader, its text and the expected 16-bit value. Powers are also compared
 * with a plain multiplication loop, since the evaluator gets them by repeated squaring.
 */
#include "notation/term_evaluator.h"

#include <gtest/gtest.h>

#include <ostream>

#include "notation/inorder_reader.h"
#include "notation/postorder_reader.h"
#include "notation/preorder_reader.h"
#include "testsupport/case_names.h"
#include "testsupport/tree_shape.h"

namespace {

struct EvaluatorCase {
  // Part of the row because a text makes sense only in its own notation: the prefix text *+12-34
  // is (1+2)*(3-4), which gives 3 * -1 = -3.
  Reader reader;
  std::string text;
  int value;
  const char* why = "";
};

const EvaluatorCase kEvaluatesCases[] = {
    {ReadPreorder, "*+12-34", -3},
    {ReadInorder, "1/0", 32767, "division by zero"},
    {ReadInorder, "0/0", 32767},
    {ReadInorder, "7/2", 3},
    {ReadInorder, "(0-7)/2", -3, "truncated toward zero"},
    {ReadInorder, "2^3^2", 64, "(2^3)^2"},
    {ReadPostorder, "99^", -28343, "9^9 wraps"},
    {ReadInorder, "2^0", 1},
    {ReadInorder, "2^(0-1)", 1, "negative exponent"},
    {ReadInorder, "0^0", 1},
    {ReadInorder, "(0-2)^3", -8},
    {ReadInorder, "2^(9+6)", -32768},
    {ReadInorder, "2^(9+7)", 0},
    {ReadInorder, "2^(9+6)/(0-1)", -32768, "the one quotient outside the range wraps"},
    {ReadInorder, "2^(9+6)-1", 32767, "wraps"},
    {ReadInorder, "9*9*9*9*9", -6487, "59049 wraps"},
    {ReadInorder, "a+1", 1, "a letter is 0"},
    {ReadInorder, "z", 0},
    {ReadInorder, "1+(", 1, "an empty subtree is 0"},
    {ReadInorder, "", 0},
    {ReadInorder, "3A4", 0, "an unknown operator gives 0"},
    {ReadInorder, "1+3A4", 0},
    {ReadPreorder, "+A5", 5, "a capital letter read as a leaf is 0 too"},
    {ReadInorder, "9^(9*9*9)", -28215, "a long power"},
};

void PrintTo(const EvaluatorCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.text) << " " << c.why;
}

class Evaluates : public ::testing::TestWithParam<EvaluatorCase> {};

TEST_P(Evaluates, TheTreeReadFromTheText) {
  const EvaluatorCase& c = GetParam();
  TermText text(c.text);
  const auto tree = c.reader(text);
  EXPECT_EQ(Evaluate(tree.get()), c.value);
}

INSTANTIATE_TEST_SUITE_P(TermEvaluator, Evaluates, ::testing::ValuesIn(kEvaluatesCases),
                         CaseNameOfText());

TEST(TermEvaluator, LooksAtNoSubtreeOfAnOperand) {
  // No reader builds it, but an operand with children is still just a digit.
  EXPECT_EQ(Evaluate(TreeOf("7(1,2)").get()), 7);
}

// An inorder term of single digits whose value is n.
std::string NumberTerm(int n) {
  // Negative numbers become a subtraction from 0, because the terms are built from single digits
  // and binary operators. Larger ones are split by 9: 100 is 9 * 11 + 1 and 11 is 9 * 1 + 2,
  // giving (9*(9*1+2)+1). No partial result exceeds n, so nothing wraps up to 32767.
  if (n < 0) return "(0-" + NumberTerm(-n) + ")";
  if (n <= 9) return std::to_string(n);
  return "(9*" + NumberTerm(n / 9) + "+" + std::to_string(n % 9) + ")";
}

TEST(TermEvaluator, RaisesLikeRepeatedMultiplication) {
  for (int base = -40; base <= 40; ++base) {
    // 15, 16 and 17 surround the point where powers of 2 become 0 in 16 bits. 4097 has two bits
    // set and 32767, the largest exponent, has all 15.
    for (const int exponent : {1, 2, 3, 7, 15, 16, 17, 100, 255, 1000, 4097, 32767}) {
      std::int16_t expected = 1;
      // The product is formed in int, where at most 32768 * 40 fits, and the cast then wraps it at
      // every step.
      for (int i = 0; i < exponent; ++i) expected = static_cast<std::int16_t>(expected * base);
      const std::string term = NumberTerm(base) + "^" + NumberTerm(exponent);
      SCOPED_TRACE(term);
      TermText text(term);
      const auto tree = ReadInorder(text);
      EXPECT_EQ(Evaluate(tree.get()), expected);
    }
  }
}

}  // namespace
