#include "notation/term_writers.h"

#include <gtest/gtest.h>

#include "notation/inorder_reader.h"
#include "testsupport/tree_shape.h"

namespace {

struct WriterCase {
  std::string shape;
  std::string preorder;
  std::string inorder;
  std::string postorder;
};

TEST(TermWriters, WriteEachNotation) {
  const WriterCase cases[] = {
      {"*(+(1,2),-(3,4))", "*+12-34", "1+2*3-4", "12+34-*"},
      {"x", "x", "x", "x"},
      {"_", "", "", ""},
      {" ", " ", " ", " "},
      {"+(_,1)", "+1", "+1", "1+"},
      {"-(1,_)", "-1", "1-", "1-"},
      {"^(^(2,3),2)", "^^232", "2^3^2", "23^2^"},
  };
  for (const WriterCase& c : cases) {
    SCOPED_TRACE(c.shape);
    const auto tree = TreeOf(c.shape);
    EXPECT_EQ(PreorderText(tree.get()).View(), c.preorder);
    EXPECT_EQ(InorderText(tree.get()).View(), c.inorder);
    EXPECT_EQ(PostorderText(tree.get()).View(), c.postorder);
  }
}

TEST(TermWriters, WriteNoParentheses) {
  TermText text("(1+2)*3");
  const auto tree = ReadInorder(text);
  EXPECT_EQ(InorderText(tree.get()).View(), "1+2*3");
}

TEST(TermWriters, WriteAnyByte) {
  TZelkor node(0xE4);
  EXPECT_EQ(PreorderText(&node).View(), "\xE4");
}

TEST(TermWriters, GiveBackTheDeepestInorderText) {
  std::string ones = "1";
  for (int i = 0; i < 127; ++i) ones += "+1";
  TermText text(ones);
  const auto tree = ReadInorder(text);
  EXPECT_EQ(InorderText(tree.get()).View(), ones);
  EXPECT_EQ(PreorderText(tree.get()).View(), std::string(127, '+') + std::string(128, '1'));
}

TEST(TermWriters, CutALongerTextAt255) {
  // 300 nodes, more than a reader ever makes: a chain of '-' down the right.
  auto tree = std::make_unique<TZelkor>('0');
  for (int i = 1; i < 150; ++i) {
    auto node = std::make_unique<TZelkor>('-');
    SetLeft(*node, std::make_unique<TZelkor>(static_cast<unsigned char>('a' + i % 26)));
    SetRight(*node, std::move(tree));
    tree = std::move(node);
  }
  std::string preorder;
  for (int i = 149; i >= 1; --i) preorder += std::string("-") + static_cast<char>('a' + i % 26);
  preorder += "0";
  std::string postorder;
  for (int i = 149; i >= 1; --i) postorder += static_cast<char>('a' + i % 26);
  postorder += "0" + std::string(149, '-');
  EXPECT_EQ(PreorderText(tree.get()).View(), preorder.substr(0, 255));
  EXPECT_EQ(PostorderText(tree.get()).View(), postorder.substr(0, 255));
}

}  // namespace
