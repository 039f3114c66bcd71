// The notation layer's own texts in English: the subterm's tooltip and what
// a screen reader hears of a tree.

#include <gtest/gtest.h>

#include <memory>

#include "notation/inorder_reader.h"
#include "notation/preorder_reader.h"
#include "notation/spoken_node.h"
#include "notation/subterm_values.h"
#include "testsupport/english_check.h"

namespace {

using EnglishNotationTexts = InEnglish<>;

TEST_F(EnglishNotationTexts, TheSubtermTellsItsOverflowAndIsSpoken) {
  // Each node holds one character, so this is '^' over the operands 9 and 9, not a number 99.
  TermText text("^99");
  const std::unique_ptr<TBinBaum> power = ReadPreorder(text);
  // 9^9 is 387420489; its low 16 bits are 37193, which read as a signed number is 37193 - 65536 =
  // −28343.
  EXPECT_EQ(SubtermTooltip(power.get()),
            "Prefix: ^99   Infix: 9^9   Postfix: 99^\n"
            "Value: −28343\n"
            "Overflow: exactly 387420489, in 16 bits −28343");
  // The spoken form has the same lines, with the word "minus" in place of the sign.
  EXPECT_EQ(SpokenSubterm(power.get()),
            "Prefix: ^99   Infix: 9^9   Postfix: 99^\n"
            "Value: minus 28343\n"
            "Overflow: exactly 387420489, in 16 bits minus 28343");
  EXPECT_EQ(SpokenTree(power.get()), "Tree of the term 9^9, value minus 28343");
  EXPECT_EQ(SpokenNodeName(*power), "Operator ^");
  EXPECT_EQ(SpokenTree(nullptr), "No tree");

  TermText division("1/0");
  const std::unique_ptr<TBinBaum> quotient = ReadInorder(division);
  // Division by 0 still has a value, 32767, the largest signed 16-bit number, and the last line
  // gives the reason.
  EXPECT_EQ(SubtermCopyText(quotient.get()),
            "Prefix: /10   Infix: 1/0   Postfix: 10/\nValue: 32767\nDivision by 0 gives 32767");
}

}  // namespace
