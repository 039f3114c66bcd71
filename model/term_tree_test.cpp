/*
 * Checks the nodes of a term tree, their ownership and the character classes. Trees are built with
 * SetLeft and SetRight and compared as text through Walk, which sees them just as a caller outside
 * the class can. Counted nodes show when a subtree is released, and a foreign node type shows that
 * AsZelkor refuses what is not a TZelkor. The classes are checked by a table of single bytes and
 * by a count over the whole byte range.
 */
#include "model/term_tree.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <typeinfo>

#include "testsupport/case_names.h"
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
    // Built with a length, so that the byte 0 counts as one character; a C string would end before
    // it.
    EXPECT_EQ(TZelkor(value).NodeText().View(), std::string(1, static_cast<char>(value)));
  }
}

// The tree as "v(left,right)", "_" for an empty one, walked only through
// IsEmpty, GetLeft and GetRight, as every writer walks it.
std::string Walk(const TBinBaum* tree) {
  if (IsEmpty(tree)) return "_";
  // Copied into a string because View() points into the temporary TermText, which is gone after
  // this statement.
  const std::string text(AsZelkor(*tree).NodeText().View());
  // A leaf is written bare, but a node with one child shows both sides, so "*(2,_)" and "*(_,2)"
  // stay distinct.
  if (IsEmpty(GetLeft(*tree)) && IsEmpty(GetRight(*tree))) return text;
  return text + "(" + Walk(GetLeft(*tree)) + "," + Walk(GetRight(*tree)) + ")";
}

// What SetLeft and SetRight link, the walk finds at that side, and a
// subtree set again replaces the one there.
TEST(TermTree, SetLeftAndRightLinkSubtrees) {
  EXPECT_EQ(Walk(nullptr), "_");
  TZelkor root('+');
  SetLeft(root, std::make_unique<TZelkor>('1'));
  auto times = std::make_unique<TZelkor>('*');
  SetLeft(*times, std::make_unique<TZelkor>('2'));
  // The subtree is completed first, since `times` is null once it has been moved into the root.
  SetRight(root, std::move(times));
  EXPECT_EQ(Walk(&root), "+(1,*(2,_))");
  SetLeft(root, std::make_unique<TZelkor>('a'));
  EXPECT_EQ(Walk(&root), "+(a,*(2,_))");
  SetRight(root, nullptr);
  EXPECT_EQ(Walk(&root), "+(a,_)");
}

TEST(TermTree, ReleasingTheRootReleasesTheWholeTree) {
  // Declared outside the block, so that the count can still be read after the root is gone.
  int released = 0;
  {
    auto root = std::make_unique<TCountedNode>('*', released);
    auto plus = std::make_unique<TCountedNode>('+', released);
    SetLeft(*plus, std::make_unique<TCountedNode>('1', released));
    SetRight(*plus, std::make_unique<TCountedNode>('2', released));
    SetLeft(*root, std::move(plus));
    SetRight(*root, std::make_unique<TCountedNode>('3', released));
    // Linking moves ownership and must not destroy a node on the way.
    EXPECT_EQ(released, 0);
  }
  // One release for each of '*', '+', '1', '2' and '3'; only the root was destroyed directly.
  EXPECT_EQ(released, 5);
}

TEST(TermTree, ReplacingASubtreeReleasesTheOldOne) {
  int released = 0;
  TZelkor root('+');
  SetLeft(root, std::make_unique<TCountedNode>('1', released));
  SetLeft(root, nullptr);
  // The root is still alive here, so the release comes from the second SetLeft and not from the
  // root's destructor.
  EXPECT_EQ(released, 1);
}

// A node of another kind than TZelkor, which no reader makes.
class TForeignNode : public TBinBaum {
 public:
  TermText NodeText() const override { return TermText("?"); }
};

TEST(TermTree, AsZelkorRefusesOtherNodes) {
  TForeignNode node;
  // The type differs from TZelkor, so AsZelkor goes on to the dynamic_cast, which throws for a
  // reference it cannot convert.
  EXPECT_THROW(AsZelkor(node), std::bad_cast);
}

struct CharClassCase {
  unsigned char character;
  bool isOperator;
  bool isOperand;
  bool isDigit;
};

// '0', '9', 'a' and 'z' are the ends of the operand ranges. The byte 0 is in no class because a
// string_view made from a literal stops before its terminating NUL.
const CharClassCase kCharClassCases[] = {
    {'+', true, false, false},   {'-', true, false, false},  {'*', true, false, false},
    {'/', true, false, false},   {'^', true, false, false},  {'0', false, true, true},
    {'9', false, true, true},    {'a', false, true, false},  {'z', false, true, false},
    {'Z', false, false, false},  // capital letters are in no class
    {'A', false, false, false},  {'(', false, false, false}, {')', false, false, false},
    {'%', false, false, false},  {' ', false, false, false}, {0, false, false, false},
    {0xE4, false, false, false},  // 'ä' in code page 1252
    {0xFF, false, false, false},
};

// Printed as a number, since bytes such as 0 or 0xFF are not readable as characters.
void PrintTo(const CharClassCase& c, std::ostream* out) { *out << int{c.character}; }

class CharacterClasses : public ::testing::TestWithParam<CharClassCase> {};

TEST_P(CharacterClasses, HoldTheCharacterOrNot) {
  const CharClassCase& c = GetParam();
  EXPECT_EQ(OperatorChars.Contains(c.character), c.isOperator);
  EXPECT_EQ(OperandChars.Contains(c.character), c.isOperand);
  EXPECT_EQ(DigitChars.Contains(c.character), c.isDigit);
}

INSTANTIATE_TEST_SUITE_P(TermTree, CharacterClasses, ::testing::ValuesIn(kCharClassCases),
                         [](const auto& info) {
                           const std::string character(1, static_cast<char>(info.param.character));
                           return CaseName(info.index, character);
                         });

TEST(TermTree, OperandCharsAreExactlyDigitsAndLowerCaseLetters) {
  int operands = 0;
  // Each member adds 1, giving 10 digits + 26 letters = 36; this catches a stray member the table
  // has no row for. The counter is an int because an unsigned char would wrap before reaching 256.
  for (int c = 0; c < 256; ++c) operands += OperandChars.Contains(static_cast<unsigned char>(c));
  EXPECT_EQ(operands, 36);
}

}  // namespace
