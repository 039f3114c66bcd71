/*
 * Checks the spoken wording for single nodes, subterms and whole trees. Node names are tested on
 * nodes built directly, while the subterm and tree cases first read a text with the postorder or
 * inorder reader, so they depend on those readers too. Each table has a PrintTo for readable
 * failures and a generator for the test names. The empty tree and a subtree inside a larger tree
 * have tests of their own.
 */
#include "notation/spoken_node.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "notation/inorder_reader.h"
#include "notation/postorder_reader.h"
#include "testsupport/case_names.h"

namespace {

// `value` is a code page 1252 byte, while `name` is the expected UTF-8 text.
struct NodeNameCase {
  unsigned char value;
  const char* name;
  const char* why = "";
};

// Covers both classes and the characters outside them. The last rows need a conversion: the space
// and NUL become symbols, and 0xE4 becomes a two-byte UTF-8 'ä'.
const NodeNameCase kNodeNameCases[] = {
    {'+', "Operator +"},
    {'^', "Operator ^"},
    {'-', "Operator -"},
    {'3', "Operand 3"},
    {'z', "Operand z"},
    {'A', "Zeichen A", "a capital letter is in neither class"},
    {'(', "Zeichen ("},
    {' ', "Zeichen ␣", "the space as the step window shows it"},
    {0xE4, "Zeichen ä", "code page 1252"},
    {0x00, "Zeichen ␀"},
};

// Writes the byte as a number, since NUL or a lone 0xE4 would not print readably.
void PrintTo(const NodeNameCase& c, std::ostream* out) { *out << int{c.value} << " " << c.why; }

class NamesTheNodeByItsCharacterClass : public ::testing::TestWithParam<NodeNameCase> {};

TEST_P(NamesTheNodeByItsCharacterClass, OfTheCharacter) {
  const NodeNameCase& test = GetParam();
  const TZelkor node(test.value);
  EXPECT_EQ(SpokenNodeName(node), test.name) << int{test.value} << " " << test.why;
}

INSTANTIATE_TEST_SUITE_P(SpokenNode, NamesTheNodeByItsCharacterClass,
                         ::testing::ValuesIn(kNodeNameCases), [](const auto& info) {
                           // The count constructor keeps a NUL as a string of length one.
                           return CaseName(info.index,
                                           std::string(1, static_cast<char>(info.param.value)));
                         });

// The subterm is given in postorder, which needs no parentheses.
struct SpokenSubtermCase {
  const char* postorder;
  const char* spoken;
  const char* why = "";
};

// In "09-" only the value's sign is spoken, because the term's '-' is not U+2212. For "99^" the
// exact 387420489 leaves 37193 modulo 65536, which is -28343 as a signed 16-bit number; it appears
// twice, so the replacement must not stop at the first sign.
const SpokenSubtermCase kSpokenSubtermCases[] = {
    {"12+", "Präfix: +12   Infix: 1+2   Postfix: 12+\nWert: 3"},
    {"09-", "Präfix: -09   Infix: 0-9   Postfix: 09-\nWert: minus 9",
     "the term's own minus stays, the value's sign is read"},
    {"99^",
     "Präfix: ^99   Infix: 9^9   Postfix: 99^\nWert: minus 28343\n"
     "Überlauf: exakt 387420489, in 16 Bit minus 28343",
     "every negative number"},
    {"7", "Präfix: 7   Infix: 7   Postfix: 7\nWert: 7"},
};

// Without this, googletest would print the struct's raw bytes, which here are only pointers.
void PrintTo(const SpokenSubtermCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.postorder) << " " << c.why;
}

class ReadsTheSubtermWithItsValueAloud : public ::testing::TestWithParam<SpokenSubtermCase> {};

TEST_P(ReadsTheSubtermWithItsValueAloud, OfThePostorderText) {
  const SpokenSubtermCase& test = GetParam();
  TermText text(test.postorder);
  const auto tree = ReadPostorder(text);
  EXPECT_EQ(SpokenSubterm(tree.get()), test.spoken) << test.postorder << " " << test.why;
}

INSTANTIATE_TEST_SUITE_P(SpokenNode, ReadsTheSubtermWithItsValueAloud,
                         ::testing::ValuesIn(kSpokenSubtermCases), [](const auto& info) {
                           return CaseName(info.index, info.param.postorder);
                         });

TEST(SpokenNode, TheEmptyTreeIsNoTree) { EXPECT_EQ(SpokenSubterm(nullptr), "Kein Baum"); }

// "(1-2)*3" has '*' at the root, so its left child is 1-2 with the value -1. Nothing of the
// multiplication may appear in the text.
TEST(SpokenNode, ASubtreeIsReadOnItsOwn) {
  TermText text("(1-2)*3");
  const auto tree = ReadInorder(text);
  EXPECT_EQ(SpokenSubterm(GetLeft(*tree)),
            "Präfix: -12   Infix: 1-2   Postfix: 12-\nWert: minus 1");
}

// The term is given in inorder, so that parentheses the tree does not need can be put in and must
// vanish from the spoken text.
struct SpokenTreeCase {
  const char* inorder;
  const char* spoken;
  const char* why = "";
};

// The term with five eights reaches the 16-bit limit: 8*8*8*8*8 is 32768 and wraps to -32768, and
// 0 minus that wraps to -32768 again. Its magnitude, 32768, no longer fits 16 bits, so this also
// tests the negation in a wider type. The letter a counts as 0.
const SpokenTreeCase kSpokenTreeCases[] = {
    {"(1-2)*3", "Baum des Terms (1-2)*3, Wert minus 3", "the parentheses the term needs"},
    {"((1*2))+3", "Baum des Terms 1*2+3, Wert 5", "and no more"},
    {"0-8*8*8*8*8", "Baum des Terms 0-8*8*8*8*8, Wert minus 32768", "the 16-bit value"},
    {"a", "Baum des Terms a, Wert 0"},
};

void PrintTo(const SpokenTreeCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.inorder) << " " << c.why;
}

class SaysTheWholeTreeInOneLine : public ::testing::TestWithParam<SpokenTreeCase> {};

TEST_P(SaysTheWholeTreeInOneLine, OfTheInorderText) {
  const SpokenTreeCase& test = GetParam();
  TermText text(test.inorder);
  const auto tree = ReadInorder(text);
  EXPECT_EQ(SpokenTree(tree.get()), test.spoken) << test.inorder << " " << test.why;
}

INSTANTIATE_TEST_SUITE_P(SpokenNode, SaysTheWholeTreeInOneLine,
                         ::testing::ValuesIn(kSpokenTreeCases),
                         [](const auto& info) { return CaseName(info.index, info.param.inorder); });

// SpokenTree checks for the empty tree itself and does not go through SpokenSubterm, so it needs
// its own test.
TEST(SpokenNode, TheWholeEmptyTreeIsNoTree) { EXPECT_EQ(SpokenTree(nullptr), "Kein Baum"); }

}  // namespace
