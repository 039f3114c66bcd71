/*
 * Checks that a tree is written in infix order with just the parentheses the inorder reader needs.
 * A table fixes the exact text for chosen shapes, including missing operands and characters of no
 * class. Random trees are then written, read back and compared by shape, and their text without
 * parentheses is compared with the plain inorder text. A last test builds a deep tree whose text
 * exceeds what a TermText can hold.
 */
#include "notation/infix_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>

#include "notation/inorder_reader.h"
#include "notation/term_writers.h"
#include "testsupport/case_names.h"
#include "testsupport/tree_shape.h"

namespace {

struct InfixCase {
  std::string shape;
  std::string infix;
  const char* why;
};

// The shapes are written "v(left,right)", with "_" for the empty tree. Rows differ in one respect
// at a time: "^(2,^(3,2))" needs parentheses as "2^(3^2)", while its mirror "^(^(2,3),2)" is plain
// "2^3^2".
const InfixCase kWritesTheParenthesesTheReaderNeedsCases[] = {
    {"_", "", "the empty tree"},
    {"7", "7", "a leaf"},
    {"*(+(1,2),3)", "(1+2)*3", "a weaker left child"},
    {"+(1,*(2,3))", "1+2*3", "a stronger right child"},
    {"^(2,^(3,2))", "2^(3^2)", "'^' groups from the left too"},
    {"^(^(2,3),2)", "2^3^2", "the left grouping needs none"},
    {"-(1,-(2,3))", "1-(2-3)", "an equal right child"},
    {"-(-(1,2),3)", "1-2-3", "an equal left child"},
    {"/(*(+(1,2),-(3,4)),5)", "(1+2)*(3-4)/5", "both sides, then left of '/'"},
    {"/(a,*(b,c))", "a/(b*c)", "an equal right child of another operator"},
    {"+(_,1)", "+1", "a missing operand stays missing"},
    {"*(+(1,_),2)", "(1+)*2", "an inner node with one operand"},
    {"*(A(1,2),3)", "(1A2)*3", "a character of no class binds weakest"},
    {"A(+(1,2),3)", "1+2A3", "under it everything binds stronger"},
};

void PrintTo(const InfixCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.shape) << " " << c.why;
}

class WritesTheParenthesesTheReaderNeeds : public ::testing::TestWithParam<InfixCase> {};

TEST_P(WritesTheParenthesesTheReaderNeeds, OfTheTree) {
  const InfixCase& c = GetParam();
  const auto tree = TreeOf(c.shape);
  EXPECT_EQ(InfixText(tree.get()), c.infix);
}

INSTANTIATE_TEST_SUITE_P(InfixText, WritesTheParenthesesTheReaderNeeds,
                         ::testing::ValuesIn(kWritesTheParenthesesTheReaderNeedsCases),
                         [](const auto& info) { return CaseName(info.index, info.param.infix); });

// A random tree with `operators` operators of the five, each with two
// operands, of any shape; the operands are digits and letters.
std::unique_ptr<TBinBaum> RandomTree(std::mt19937& random, int operators) {
  static constexpr std::string_view kOperators = "+-*/^";
  static constexpr std::string_view kOperands = "0123456789abcxyz";
  // Ends the recursion, and must come before the draw of `left`, which takes a remainder by
  // `operators`.
  if (operators == 0) {
    return std::make_unique<TZelkor>(kOperands[random() % kOperands.size()]);
  }
  auto node = std::make_unique<TZelkor>(kOperators[random() % kOperators.size()]);
  // Between 0 and operators - 1, as this node uses up one operator itself. With 3 operators and
  // left = 0, the right side gets 2; both sides are always smaller than the whole.
  const int left = static_cast<int>(random() % operators);
  // Separate statements fix the order of the draws, so that the same seed gives the same trees.
  SetLeft(*node, RandomTree(random, left));
  SetRight(*node, RandomTree(random, operators - 1 - left));
  return node;
}

TEST(InfixText, ReadsBackIntoTheSameTree) {
  std::mt19937 random(20261224);
  int checked = 0;
  for (int round = 0; round < 5000; ++round) {
    // Up to 39 operators, hence up to 40 operands and 79 nodes; 0 gives a single leaf.
    const auto tree = RandomTree(random, static_cast<int>(random() % 40));
    const std::string infix = InfixText(tree.get());
    // A TermText would cut a longer text, and the cut text could not read back into the whole
    // tree.
    if (infix.size() > TermText::MaxLength) continue;
    SCOPED_TRACE(infix);
    TermText text(infix);
    const auto back = ReadInorder(text);
    EXPECT_EQ(Shape(back.get()), Shape(tree.get()));
    // A ')' too many would end the outermost level early and leave a rest here.
    EXPECT_TRUE(text.IsEmpty()) << "left unread: " << text.View();
    // Without the parentheses it is the plain inorder text.
    std::string bare;
    for (char c : infix) {
      // No operator or operand drawn above is a parenthesis, so those dropped here were added by
      // InfixText.
      if (c != '(' && c != ')') bare += c;
    }
    EXPECT_EQ(bare, InorderText(tree.get()).View());
    ++checked;
  }
  // Keeps the test from passing when most rounds were skipped.
  EXPECT_GT(checked, 4000);
}

TEST(InfixText, IsNotCutAtTheTextLimit) {
  // 100 levels of right-hanging '-', each but the deepest needing its
  // parentheses: 399 characters.
  std::unique_ptr<TBinBaum> tree = std::make_unique<TZelkor>('1');
  std::string expected = "1";
  for (int i = 0; i < 100; ++i) {
    auto node = std::make_unique<TZelkor>('-');
    SetLeft(*node, std::make_unique<TZelkor>('1'));
    // Builds from the deepest level outward: the tree so far becomes the right child, and the new
    // node then takes its place as the root.
    SetRight(*node, std::move(tree));
    tree = std::move(node);
    // The leaf below the deepest '-' needs none.
    expected = i == 0 ? "1-1" : "1-(" + expected + ")";
  }
  EXPECT_EQ(InfixText(tree.get()), expected);
  // 101 operands, 100 operators and 99 pairs of parentheses: 101 + 100 + 198 = 399.
  EXPECT_EQ(expected.size(), 399u);
}

}  // namespace
