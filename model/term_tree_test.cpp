#include "model/term_tree.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "testsupport/counted_node.h"

namespace {

TEST(TermTree, NewNodeIsALeafHoldingItsCharacter) {
  TZelkor node('7');
  EXPECT_EQ(node.Value, '7');
  EXPECT_TRUE(IsEmpty(GetLeft(node)));
  EXPECT_TRUE(IsEmpty(GetRight(node)));
  EXPECT_EQ(node.NodeText().View(), "7");
}

TEST(TermTree, NodeTextOfAnyByteIsOneCharacter) {
  for (const unsigned char value : {0x00, 0x20, 0x7F, 0xE4, 0xFF}) {
    EXPECT_EQ(TZelkor(value).NodeText().View(), std::string(1, static_cast<char>(value)));
  }
}

TEST(TermTree, IsEmptyTellsNullFromNode) {
  TZelkor node('x');
  EXPECT_TRUE(IsEmpty(nullptr));
  EXPECT_FALSE(IsEmpty(&node));
}

TEST(TermTree, SetLeftAndRightLinkSubtrees) {
  TZelkor node('+');
  SetLeft(node, std::make_unique<TZelkor>('1'));
  SetRight(node, std::make_unique<TZelkor>('2'));
  EXPECT_EQ(AsZelkor(*GetLeft(node)).Value, '1');
  EXPECT_EQ(AsZelkor(*GetRight(node)).Value, '2');
}

TEST(TermTree, ReleasingTheRootReleasesTheWholeTree) {
  int released = 0;
  {
    auto root = std::make_unique<TCountedNode>('*', released);
    auto plus = std::make_unique<TCountedNode>('+', released);
    SetLeft(*plus, std::make_unique<TCountedNode>('1', released));
    SetRight(*plus, std::make_unique<TCountedNode>('2', released));
    SetLeft(*root, std::move(plus));
    SetRight(*root, std::make_unique<TCountedNode>('3', released));
    EXPECT_EQ(released, 0);
  }
  EXPECT_EQ(released, 5);
}

TEST(TermTree, ReplacingASubtreeReleasesTheOldOne) {
  int released = 0;
  TZelkor root('+');
  SetLeft(root, std::make_unique<TCountedNode>('1', released));
  SetLeft(root, nullptr);
  EXPECT_EQ(released, 1);
}

// A node of another kind than TZelkor, which no reader makes.
class TForeignNode : public TBinBaum {
 public:
  TermText NodeText() const override { return TermText("?"); }
};

TEST(TermTree, AsZelkorRefusesOtherNodes) {
  TForeignNode node;
  EXPECT_THROW(AsZelkor(node), std::bad_cast);
}

struct CharClassCase {
  unsigned char character;
  bool isOperator;
  bool isOperand;
  bool isDigit;
};

TEST(TermTree, CharacterClasses) {
  const CharClassCase cases[] = {
      {'+', true, false, false},   {'-', true, false, false},  {'*', true, false, false},
      {'/', true, false, false},   {'^', true, false, false},  {'0', false, true, true},
      {'9', false, true, true},    {'a', false, true, false},  {'z', false, true, false},
      {'Z', false, false, false},  // capital letters are in no class
      {'A', false, false, false},  {'(', false, false, false}, {')', false, false, false},
      {'%', false, false, false},  {' ', false, false, false}, {0, false, false, false},
      {0xE4, false, false, false},  // 'ä' in code page 1252
      {0xFF, false, false, false},
  };
  for (const CharClassCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.character));
    EXPECT_EQ(OperatorChars.Contains(c.character), c.isOperator);
    EXPECT_EQ(OperandChars.Contains(c.character), c.isOperand);
    EXPECT_EQ(DigitChars.Contains(c.character), c.isDigit);
  }
}

TEST(TermTree, OperandCharsAreExactlyDigitsAndLowerCaseLetters) {
  int operands = 0;
  for (int c = 0; c < 256; ++c) operands += OperandChars.Contains(static_cast<unsigned char>(c));
  EXPECT_EQ(operands, 36);
}

}  // namespace
