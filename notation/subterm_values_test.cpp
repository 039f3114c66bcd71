/*
 * Checks the values, marks and texts computed for a subterm, whose value is worked out once in
 * wrapping 16-bit arithmetic and once exactly in 64 bits. Rows of tables feed the parameterized
 * tests: a row's term becomes a tree, through the inorder reader or from a shape, and the results
 * for its root are compared with the row. ValuesInPreorder is held against node lists written by
 * hand and then, on trees from random texts, against ValueOfSubterm and Evaluate called on each
 * node. The trees belong to unique_ptrs, so the raw pointers passed around must not outlive them.
 */
#include "notation/subterm_values.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "notation/inorder_reader.h"
#include "notation/postorder_reader.h"
#include "notation/preorder_reader.h"
#include "notation/term_evaluator.h"
#include "testsupport/case_names.h"
#include "testsupport/random_text.h"
#include "testsupport/tree_shape.h"

namespace {

// The exact value when a step left the 64-bit range and nothing later made that step irrelevant:
// 9^9^9 is unknown, but 0*9^9^9 is exactly 0.
constexpr std::optional<std::int64_t> unknown = std::nullopt;

std::unique_ptr<TBinBaum> Inorder(std::string_view text) {
  TermText term(text);
  return ReadInorder(term);
}

struct SubtermCase {
  // An inorder text, or a shape when it starts with '='.
  std::string term;
  // The 16-bit value, held in an int so that a row can state it without a cast.
  int value;
  std::optional<std::int64_t> exact;
  // True when either calculation divides by 0 anywhere among the evaluated nodes, not just at the
  // root: (8/0)A4 counts although its root is no division, and 8/0^(2^(9+7)) counts although only
  // the exact calculation meets the 0.
  bool divisionByZero;
  // Empty means that the row leaves the tooltip unchecked, not that the tooltip is empty.
  std::string tooltip;
  const char* why = "";
};

// The name of a row whose case has a member `term`.
struct TermName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    // googletest takes only unique names of letters, digits and underscores, so a term such as 1+2
    // cannot be the name as it stands. The index goes along with the term.
    return CaseName(info.index, info.param.term);
  }
};

// Shapes reach trees that no inorder text describes, such as a digit with children in
// =5(/(8,0),_), where _ is the empty subtree.
std::unique_ptr<TBinBaum> TreeOfCase(const std::string& term) {
  return term.starts_with('=') ? TreeOf(term.substr(1)) : Inorder(term);
}

// Wrapped values follow from the remainder modulo 65536: 9^9 is 387420489 = 5911 * 65536 + 37193,
// and 37193 - 65536 = -28343. Equal operators group to the left, so 9^9^9 is (9^9)^9.
const SubtermCase kSubterms[] = {
    {"1+2", 3, 3, false, "Präfix: +12   Infix: 1+2   Postfix: 12+\nWert: 3"},
    {"9^9", -28343, 387420489, false,
     "Präfix: ^99   Infix: 9^9   Postfix: 99^\nWert: −28343\n"
     "Überlauf: exakt 387420489, in 16 Bit −28343"},
    {"8*8*8*8*8*8", 0, 262144, false,
     "Präfix: *****888888   Infix: 8*8*8*8*8*8   Postfix: 88*8*8*8*8*\nWert: 0\n"
     "Überlauf: exakt 262144, in 16 Bit 0",
     "wraps to 0"},
    {"0-8*8*8*8*8", -32768, -32768, false,
     "Präfix: -0****88888   Infix: 0-8*8*8*8*8   Postfix: 088*8*8*8*-\nWert: −32768",
     "8^5 overflows to -32768, and 0 minus that wraps back onto the exact value"},
    {"8/0", 32767, 32767, true,
     "Präfix: /80   Infix: 8/0   Postfix: 80/\nWert: 32767\nDivision durch 0 ergibt 32767"},
    {"8/(", 32767, 32767, true,
     "Präfix: /8   Infix: 8/   Postfix: 8/\nWert: 32767\nDivision durch 0 ergibt 32767",
     "an empty divisor is 0"},
    {"1+(", 1, 1, false, "Präfix: +1   Infix: 1+   Postfix: 1+\nWert: 1", "an empty operand"},
    {"=*(_,_)", 0, 0, false, "Präfix: *   Infix: *   Postfix: *\nWert: 0", "two empty operands"},
    {"2^(9+6)/(0-1)", -32768, -32768, false,
     "Präfix: /^2+96-01   Infix: 2^(9+6)/(0-1)   Postfix: 296+^01-/\nWert: −32768",
     "-32768 / -1 wraps in 16 bits; exactly, 32768 / -1 is -32768"},
    {"9^9^9", 31881, unknown, false,
     "Präfix: ^^999   Infix: 9^9^9   Postfix: 99^9^\nWert: 31881\n"
     "Überlauf: exakt: mehr als 64 Bit, in 16 Bit 31881",
     "387420489^9 needs 260 bits"},
    {"9^(9+9+1)", -679, 1350851717672992089, false,
     "Präfix: ^9++991   Infix: 9^(9+9+1)   Postfix: 999+1+^\nWert: −679\n"
     "Überlauf: exakt 1350851717672992089, in 16 Bit −679",
     "9^19 still fits 64 bits"},
    {"9^(9+9+2)", -6111, unknown, false, "", "9^20 does not"},
    {"0*9^9^9", 0, 0, false, "", "0 times anything is 0"},
    {"9^9^9*0", 0, 0, false, "", "anything times 0 is 0"},
    {"(9^9^9)^0", 1, 1, false, "", "anything to the power 0 is 1"},
    {"(9^9^9)^(0-3)", 1, 1, false, "", "and to a negative power"},
    {"1^(9^9^9)", 1, 1, false, "", "1 to any power is 1"},
    {"9^9^9-9^9^9", 0, unknown, false, "", "a step beyond 64 bits leaves the rest unknown"},
    {"(9^9^9)/0", 32767, 32767, true, "", "dividing anything by 0 gives 32767"},
    {"1/(1/(2^(9+7)))", 0, 32767, true,
     "Präfix: /1/1^2+97   Infix: 1/(1/2^(9+7))   Postfix: 11297+^//\nWert: 0\n"
     "Überlauf: exakt 32767, in 16 Bit 0\nDivision durch 0 ergibt 32767",
     "2^16 is 0 in 16 bits only: the division by 0 is inner in 16 bits, outer exactly"},
    {"8/0^(2^(9+7))", 8, 32767, true, "",
     "0^65536 is 0, but 0^0 is 1 in 16 bits: only the exact value divides by 0"},
    {"(0-7)/2", -3, -3, false, "", "truncated toward zero"},
    {"2^(0-1)", 1, 1, false, ""},
    {"a+z", 0, 0, false, "Präfix: +az   Infix: a+z   Postfix: az+\nWert: 0", "letters are 0"},
    {"3A4", 0, 0, false, "", "an unknown operator gives 0"},
    {"(8/0)A4", 0, 0, true, "", "and still evaluates its operands"},
    {"=5(/(8,0),_)", 5, 5, false, "Präfix: 5/80   Infix: 8/05   Postfix: 80/5\nWert: 5",
     "an operand's subtrees are never evaluated"},
    {"=\xe4(\x80,_)", 0, 0, false, "Präfix: ä€   Infix: €ä   Postfix: €ä\nWert: 0",
     "code page 1252 in the texts"},
};

// googletest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// SubtermCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const SubtermCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.term) << " " << c.why;
}

class GivesTheValueTwiceAndSaysWhereTheyPart : public ::testing::TestWithParam<SubtermCase> {};

TEST_P(GivesTheValueTwiceAndSaysWhereTheyPart, OfTheSubterm) {
  const SubtermCase& c = GetParam();
  const auto tree = TreeOfCase(c.term);
  const SubtermValue value = ValueOfSubterm(tree.get());
  EXPECT_EQ(value.value, c.value);
  // Ties the 16-bit value to the evaluator itself, so the two cannot drift apart while the rows
  // still pass.
  EXPECT_EQ(value.value, Evaluate(tree.get()));
  EXPECT_EQ(value.exact, c.exact);
  // Only the final values count: 0-8*8*8*8*8 wraps on the way but ends on its exact value, so it
  // has not overflowed. An unknown exact value differs from every number, so 9^9^9-9^9^9 has
  // overflowed although its 16-bit value is 0.
  EXPECT_EQ(value.overflowed, c.exact != c.value);
  EXPECT_EQ(value.divisionByZero, c.divisionByZero);
  if (!c.tooltip.empty()) {
    EXPECT_EQ(SubtermTooltip(tree.get()), c.tooltip);
  }
}

INSTANTIATE_TEST_SUITE_P(SubtermValues, GivesTheValueTwiceAndSaysWhereTheyPart,
                         ::testing::ValuesIn(kSubterms), TermName());

TEST(SubtermValues, TheEmptySubtreeIsZeroAndHasNoTooltip) {
  // Without a tree the exact value is a known 0, not unknown. The row 8/( relies on the same rule
  // when its missing divisor counts as 0.
  EXPECT_EQ(ValueOfSubterm(nullptr), (SubtermValue{0, 0, false, false}));
  EXPECT_TRUE(ValuesInPreorder(nullptr).empty());
  EXPECT_EQ(SubtermTooltip(nullptr), "");
}

TEST(SubtermValues, ValuesEveryNodeInPreorder) {
  const auto tree = Inorder("2^(9+6)/(0-1)");
  struct NodeValue {
    int value;
    std::int64_t exact;
  };
  // / ^ 2 + 9 6 - 0 1
  const NodeValue expected[] = {{-32768, -32768}, {-32768, 32768}, {2, 2}, {15, 15}, {9, 9},
                                {6, 6},           {-1, -1},        {0, 0}, {1, 1}};
  const std::vector<SubtermValue> values = ValuesInPreorder(tree.get());
  // The loop indexes `expected` by the size of `values`, so a wrong size has to end the test here.
  ASSERT_EQ(values.size(), std::size(expected));
  for (std::size_t i = 0; i < values.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(values[i].value, expected[i].value);
    EXPECT_EQ(values[i].exact, expected[i].exact);
    // Only the ^ node differs: 2^15 is 32768 exactly and -32768 in 16 bits. The root above it is
    // not marked, because its own two values agree again.
    EXPECT_EQ(values[i].overflowed, i == 1);
  }
}

TEST(SubtermValues, TheNodesOfAnOperandsSubtreesGetTheirOwnValues) {
  const auto tree = TreeOf("5(/(8,0),_)");
  const std::vector<SubtermValue> values = ValuesInPreorder(tree.get());
  // The four nodes are 5, /, 8 and 0: the pass lists the nodes below an operand too, although they
  // add nothing to its value.
  ASSERT_EQ(values.size(), 4u);
  // The division by 0 below does not reach the 5, since an operand takes nothing from its
  // subtrees.
  EXPECT_EQ(values[0], (SubtermValue{5, 5, false, false}));
  EXPECT_EQ(values[1], (SubtermValue{32767, 32767, false, true, true}));
}

struct DivisionCase {
  const char* term;
  // One entry a node: 1+8/(2-2) is + 1 / 8 - 2 2 in preorder, so the '/' is entry 2. An entry is
  // true when that node's own divisor is 0 in at least one of the two calculations.
  std::vector<bool> dividesByZero;  // in preorder
  const char* why;
};

const DivisionCase kDivisions[] = {
    {"1+8/(2-2)", {false, false, true, false, false, false, false}, "only the '/' itself"},
    {"8/0^(2^(9+7))",
     {true, false, false, false, false, false, false, false, false},
     "the divisor is 0 exactly, 1 in 16 bits"},
    {"1/(1/(2^(9+7)))",
     {true, false, true, false, false, false, false, false, false},
     "the inner divisor is 0 in 16 bits only, the outer exactly"},
    {"8/2", {false, false, false}, "no division by 0"},
};

void PrintTo(const DivisionCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.term) << " " << c.why;
}

class MarksTheNodeWhoseOwnDivisionIsByZero : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(MarksTheNodeWhoseOwnDivisionIsByZero, InPreorder) {
  const DivisionCase& c = GetParam();
  // The temporary tree is gone after this statement, so from here on only the returned values may
  // be used.
  const std::vector<SubtermValue> values = ValuesInPreorder(Inorder(c.term).get());
  ASSERT_EQ(values.size(), c.dividesByZero.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(values[i].dividesByZero, c.dividesByZero[i]) << i;
    // The reverse need not hold: a node above a division by 0 can have divisionByZero without
    // dividing by 0 itself.
    if (values[i].dividesByZero) {
      EXPECT_TRUE(values[i].divisionByZero) << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SubtermValues, MarksTheNodeWhoseOwnDivisionIsByZero,
                         ::testing::ValuesIn(kDivisions), TermName());

struct LabelCase {
  const char* term;
  const char* label;
};

// '!' marks an overflow and '÷0' a division by 0 at the node itself. (8/0)*2 is 32767 * 2 = 65534,
// which wraps to -2, and its label has no '÷0' because the division lies below the root.
const LabelCase kLabels[] = {
    {"1+2", "3"},           {"2-9", "−7"},      {"9^9", "−28343!"},        {"8/0", "32767÷0"},
    {"8/(2-2)", "32767÷0"}, {"(8/0)*2", "−2!"}, {"8/0^(2^(9+7))", "8!÷0"},
};

void PrintTo(const LabelCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.term); }

class LabelsTheValueWithItsMarks : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LabelsTheValueWithItsMarks, OfTheSubterm) {
  const LabelCase& c = GetParam();
  EXPECT_EQ(ValueLabel(ValueOfSubterm(Inorder(c.term).get())), c.label);
}

INSTANTIATE_TEST_SUITE_P(SubtermValues, LabelsTheValueWithItsMarks, ::testing::ValuesIn(kLabels),
                         TermName());

// What Ctrl+C copies is the tooltip with a minus that every program reads.
struct CopyTextCase {
  const char* term;
  const char* copied;
};

// The minus changes in both numbers. In 0-9^9 the power wraps to -28343, so the 16-bit result is
// 28343 while the exact one is -387420489.
const CopyTextCase kCopyTexts[] = {
    {"1+2", "Präfix: +12   Infix: 1+2   Postfix: 12+\nWert: 3"},
    {"2-9", "Präfix: -29   Infix: 2-9   Postfix: 29-\nWert: -7"},
    {"0-9^9",
     "Präfix: -0^99   Infix: 0-9^9   Postfix: 099^-\nWert: 28343\n"
     "Überlauf: exakt -387420489, in 16 Bit 28343"},
};

void PrintTo(const CopyTextCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.term); }

class IsTheTooltipWithTheHyphenMinus : public ::testing::TestWithParam<CopyTextCase> {};

TEST_P(IsTheTooltipWithTheHyphenMinus, OfTheSubterm) {
  const CopyTextCase& c = GetParam();
  const auto tree = Inorder(c.term);
  EXPECT_EQ(SubtermCopyText(tree.get()), c.copied);
  std::string tooltip = SubtermTooltip(tree.get());
  // U+2212 takes three bytes in UTF-8, hence the 3. Each round removes one such sign and the
  // hyphen put in its place never matches, so the loop ends.
  for (std::size_t at; (at = tooltip.find("\u2212")) != std::string::npos;)
    tooltip.replace(at, 3, "-");
  EXPECT_EQ(SubtermCopyText(tree.get()), tooltip) << "the same text otherwise";
}

INSTANTIATE_TEST_SUITE_P(SubtermCopyText, IsTheTooltipWithTheHyphenMinus,
                         ::testing::ValuesIn(kCopyTexts), TermName());

TEST(SubtermCopyText, IsEmptyForNoTree) { EXPECT_EQ(SubtermCopyText(nullptr), ""); }

// Lists a node before its left and then its right subtree, so that index i means the same node
// here as in ValuesInPreorder. It also descends below operands. The pointers are valid only as
// long as the tree.
void CollectNodes(const TBinBaum* tree, std::vector<const TBinBaum*>& nodes) {
  if (IsEmpty(tree)) return;
  nodes.push_back(tree);
  CollectNodes(GetLeft(*tree), nodes);
  CollectNodes(GetRight(*tree), nodes);
}

// The one pass gives each node what the subterm alone gives, and its 16-bit
// value is the evaluator's, on trees of every reader from random texts.
TEST(SubtermValues, TheOnePassAgreesWithEachSubtermAlone) {
  // The fixed seed makes the generator deliver the same numbers in every run, so a failing round
  // can be repeated.
  std::mt19937 random(16);
  // The extra 9s and ^s make large powers, and with them overflows, more frequent.
  const std::string alphabet = "0123456789+-*/^()9999^^^az A";
  const Reader readers[] = {ReadPreorder, ReadPostorder, ReadInorder};
  for (int round = 0; round < 600; ++round) {
    // Lengths run from 0 to 255, so the empty text occurs as well and none exceeds the 255
    // characters a TermText holds.
    const std::string text = RandomText(random, random() % 256, alphabet);
    SCOPED_TRACE(text);
    TermText term(text);
    // The round number picks the reader, which gives each of the three 200 texts.
    const auto tree = readers[round % 3](term);
    std::vector<const TBinBaum*> nodes;
    CollectNodes(tree.get(), nodes);
    const std::vector<SubtermValue> values = ValuesInPreorder(tree.get());
    ASSERT_EQ(values.size(), nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      ASSERT_EQ(values[i], ValueOfSubterm(nodes[i])) << Shape(nodes[i]);
      ASSERT_EQ(values[i].value, Evaluate(nodes[i])) << Shape(nodes[i]);
      ASSERT_EQ(values[i].overflowed, values[i].exact != values[i].value);
    }
  }
}

}  // namespace
