/*
 * Checks the three writers, which turn a tree into prefix, infix and postfix text. Small shapes
 * cover empty and one-sided trees, and single tests cover missing parentheses, a byte above 127
 * and a text of exactly 255 characters. For longer texts a chain is built together with its three
 * expected texts, which are then cut at 255 for the comparison.
 */
#include "notation/term_writers.h"

#include <gtest/gtest.h>

#include <ostream>

#include "notation/inorder_reader.h"
#include "testsupport/case_names.h"
#include "testsupport/tree_shape.h"

namespace {

struct WriterCase {
  // A node's character is followed by its left and right subtree in parentheses, with _ for the
  // empty tree. A space is a node like any other.
  std::string shape;
  std::string preorder;
  std::string inorder;
  std::string postorder;
};

const WriterCase kWriteEachNotationCases[] = {
    {"*(+(1,2),-(3,4))", "*+12-34", "1+2*3-4", "12+34-*"},
    {"x", "x", "x", "x"},
    {"_", "", "", ""},
    {" ", " ", " ", " "},
    {"+(_,1)", "+1", "+1", "1+"},
    {"-(1,_)", "-1", "1-", "1-"},
    {"^(^(2,3),2)", "^^232", "2^3^2", "23^2^"},
};

void PrintTo(const WriterCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.shape); }

class WriteEachNotation : public ::testing::TestWithParam<WriterCase> {};

TEST_P(WriteEachNotation, TheTreeInPreInAndPostorder) {
  const WriterCase& c = GetParam();
  const auto tree = TreeOf(c.shape);
  EXPECT_EQ(PreorderText(tree.get()).View(), c.preorder);
  EXPECT_EQ(InorderText(tree.get()).View(), c.inorder);
  EXPECT_EQ(PostorderText(tree.get()).View(), c.postorder);
}

INSTANTIATE_TEST_SUITE_P(TermWriters, WriteEachNotation,
                         ::testing::ValuesIn(kWriteEachNotationCases), [](const auto& info) {
                           return CaseName(info.index, info.param.preorder);
                         });

TEST(TermWriters, WriteNoParentheses) {
  TermText text("(1+2)*3");
  const auto tree = ReadInorder(text);
  EXPECT_EQ(InorderText(tree.get()).View(), "1+2*3");
}

TEST(TermWriters, WriteAnyByte) {
  // The node lives on the stack, which works because the writers only read the tree and take no
  // ownership.
  TZelkor node(0xE4);
  EXPECT_EQ(PreorderText(&node).View(), "\xE4");
}

TEST(TermWriters, GiveBackTheDeepestInorderText) {
  std::string ones = "1";
  // 1 + 127 * 2 = 255 characters, the most a text keeps. Grouping to the left makes a chain of 127
  // '+', so the prefix text starts with all of them.
  for (int i = 0; i < 127; ++i) ones += "+1";
  TermText text(ones);
  const auto tree = ReadInorder(text);
  EXPECT_EQ(InorderText(tree.get()).View(), ones);
  EXPECT_EQ(PreorderText(tree.get()).View(), std::string(127, '+') + std::string(128, '1'));
}

// 299 nodes, more than a reader ever makes: a chain of 149 '-' whose other
// operands are the letters b, c, ..., and the leaf '0' at its far end.
struct Chain {
  std::unique_ptr<TBinBaum> tree;
  std::string preorder;
  std::string inorder;
  std::string postorder;
};

// Neighbouring letters differ, so a text cut or joined one place off does not match by chance.
char Letter(int i) { return static_cast<char>('a' + i % 26); }

// Grows the chain from its far end: each round puts a new '-' on top and wraps the three texts to
// match. Down the right, the first round gives -b0, b-0 and b0-, the second -c-b0, c-b-0 and
// cb0--. Down the left, the first gives -0b, 0-b and 0b-.
Chain ChainOf(bool down_the_right) {
  Chain chain{std::make_unique<TZelkor>('0'), "0", "0", "0"};
  // 149 rounds add two nodes each to the one leaf, which makes 299.
  for (int i = 1; i < 150; ++i) {
    auto node = std::make_unique<TZelkor>('-');
    const std::string letter(1, Letter(i));
    if (down_the_right) {
      SetLeft(*node, std::make_unique<TZelkor>(Letter(i)));
      SetRight(*node, std::move(chain.tree));
      chain.preorder = "-" + letter + chain.preorder;
      chain.inorder = letter + "-" + chain.inorder;
      chain.postorder = letter + chain.postorder + "-";
    } else {
      SetLeft(*node, std::move(chain.tree));
      SetRight(*node, std::make_unique<TZelkor>(Letter(i)));
      chain.preorder = "-" + chain.preorder + letter;
      chain.inorder = chain.inorder + "-" + letter;
      chain.postorder = chain.postorder + letter + "-";
    }
    // The old chain was moved into `node` above, so `chain.tree` is empty until the new root takes
    // its place.
    chain.tree = std::move(node);
  }
  return chain;
}

TEST(TermWriters, CutALongerTextAt255) {
  // Down the right, the inorder text puts each operator before its long
  // operand; down the left, after it: the cut must fall at 255 either way.
  for (const bool down_the_right : {true, false}) {
    SCOPED_TRACE(down_the_right ? "down the right" : "down the left");
    const Chain chain = ChainOf(down_the_right);
    // Makes sure that there is something to cut; a text of up to 255 characters would pass without
    // testing the limit.
    ASSERT_EQ(chain.inorder.size(), 299u);
    EXPECT_EQ(PreorderText(chain.tree.get()).View(), chain.preorder.substr(0, 255));
    EXPECT_EQ(InorderText(chain.tree.get()).View(), chain.inorder.substr(0, 255));
    EXPECT_EQ(PostorderText(chain.tree.get()).View(), chain.postorder.substr(0, 255));
  }
}

}  // namespace
