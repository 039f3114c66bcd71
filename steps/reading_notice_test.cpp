/*
 * Checks the German notice about a reading, first on a table of chosen texts and then on random
 * ones. The table compares the whole list of lines, so it fixes their wording, their order and the
 * limits beyond which the rest is only counted. The random tests check two general rules:
 * well-formed terms get no line in any of the three notations, and the lines about unread text and
 * an empty tree agree with what the plain reader does on the same text.
 */
#include "steps/reading_notice.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "notation/infix_text.h"
#include "notation/term_writers.h"
#include "testsupport/case_names.h"
#include "testsupport/random_text.h"

namespace {

// `why` has a default, so a case can leave it out; it is only printed and never compared.
struct NoticeCase {
  Notation notation;
  std::string text;
  std::vector<std::string> lines;
  const char* why = "";
};

using Lines = std::vector<std::string>;

// Four leftover trees are all named, since a counting line would save nothing: "12345" in
// postorder leaves 1 to 4. With "123456" there are five, so three are named and two counted. In
// "2(1+)4+)x" the last '+' takes 4 and the tree of the parentheses, which leaves 2 over; the inner
// '+' has only one operand, and x stands behind the ')' that ends the reading.
const NoticeCase kSaysWhatTheReadingLeftOutOrCouldNotCompleteCases[] = {
    // Well-formed terms, and the empty text, which the user chose to give.
    {Notation::Inorder, "(1+2)*(3-4)/5", {}},
    {Notation::Preorder, "*+12-34", {}},
    {Notation::Postorder, "12+34-*", {}},
    {Notation::Inorder, "", {}, "the empty text"},
    {Notation::Preorder, "", {}, "the empty text"},
    {Notation::Inorder, "((1))", {}},
    {Notation::Inorder, "(1+2", {}, "a missing ')' is accepted and loses nothing"},
    {Notation::Preorder, "A", {}, "a leaf of no class"},

    // Unread text.
    {Notation::Inorder, "(1+2)*3)-4*5", {"Nicht gelesen: -4*5"}},
    {Notation::Preorder, "+12xyz", {"Nicht gelesen: xyz"}},
    {Notation::Inorder, "1+2) 3", {"Nicht gelesen: ␣3"}, "a space is shown"},
    {Notation::Inorder, ")(", {"Nicht gelesen: (", "Der Baum ist leer."}},

    // Discarded trees, in the notation read.
    {Notation::Postorder, "12", {"Nicht im Baum: 1"}},
    {Notation::Postorder, "12+3", {"Nicht im Baum: 12+"}},
    {Notation::Inorder, "12", {"Nicht im Baum: 1"}},
    {Notation::Inorder, "(1-2)(3)4", {"Nicht im Baum: 1-2 und 3"}},
    {Notation::Inorder, "(1-(2-3))5", {"Nicht im Baum: 1-(2-3)"}, "with its parentheses"},
    {Notation::Postorder, "1234", {"Nicht im Baum: 1, 2 und 3"}},
    {Notation::Postorder, "12345", {"Nicht im Baum: 1, 2, 3 und 4"}, "four are all named"},
    {Notation::Postorder, "123456", {"Nicht im Baum: 1, 2, 3 und 2 weitere"}},

    // Operators without their operands.
    {Notation::Inorder, "1+", {"Dem Operator '+' fehlt ein Operand."}},
    {Notation::Preorder, "+1", {"Dem Operator '+' fehlt ein Operand."}},
    {Notation::Postorder, "+", {"Dem Operator '+' fehlen beide Operanden."}},
    {Notation::Preorder, "-", {"Dem Operator '-' fehlen beide Operanden."}},
    {Notation::Inorder, "1+()", {"Dem Operator '+' fehlt ein Operand."}, "an empty level"},
    {Notation::Postorder, "1A", {"Dem Operator 'A' fehlt ein Operand."}, "no operand: an operator"},
    {Notation::Inorder, "1 ", {"Dem Operator '␣' fehlt ein Operand."}},
    {Notation::Preorder,
     "*+-",
     {"Dem Operator '*' fehlt ein Operand.", "Dem Operator '+' fehlt ein Operand.",
      "Dem Operator '-' fehlen beide Operanden."},
     "in preorder"},
    {Notation::Preorder,
     "+++++",
     {"Dem Operator '+' fehlt ein Operand.", "Dem Operator '+' fehlt ein Operand.",
      "Dem Operator '+' fehlt ein Operand.", "Noch 2 weiteren Operatoren fehlen Operanden."}},

    // An empty result.
    {Notation::Inorder, "(", {"Der Baum ist leer."}},
    {Notation::Inorder, "()", {"Der Baum ist leer."}},

    // Everything at once, in its order.
    {Notation::Postorder, "1+23", {"Nicht im Baum: 1+ und 2"}},
    {Notation::Inorder,
     "2(1+)4+)x",
     {"Nicht gelesen: x", "Nicht im Baum: 2", "Dem Operator '+' fehlt ein Operand."}},
};

// gtest finds this overload through the namespace of NoticeCase and shows the quoted text with its
// reason for a failing case.
void PrintTo(const NoticeCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.text) << " " << c.why;
}

class SaysWhatTheReadingLeftOutOrCouldNotComplete : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(SaysWhatTheReadingLeftOutOrCouldNotComplete, OfTheText) {
  const NoticeCase& c = GetParam();
  EXPECT_EQ(ReadingNotice(ReadSteps(c.notation, TermText(c.text))), c.lines);
}

// gtest needs a different name for each case, and the table holds some texts twice, such as the
// empty one in inorder and in preorder, so the text alone does not tell the cases apart.
INSTANTIATE_TEST_SUITE_P(ReadingNotice, SaysWhatTheReadingLeftOutOrCouldNotComplete,
                         ::testing::ValuesIn(kSaysWhatTheReadingLeftOutOrCouldNotCompleteCases),
                         CaseNameOfText());

// A random well-formed tree: every operator one of the five, with two
// operands, the operands digits and letters.
std::unique_ptr<TBinBaum> WellFormedTree(std::mt19937& random, int operators) {
  static constexpr std::string_view Operators = "+-*/^";
  static constexpr std::string_view Operands = "0123456789abcxyz";
  // No operators left means a leaf. This ends the recursion and also keeps the modulo by
  // `operators` below from dividing by 0.
  if (operators == 0) return std::make_unique<TZelkor>(Operands[random() % Operands.size()]);
  auto node = std::make_unique<TZelkor>(Operators[random() % Operators.size()]);
  // One operator is used up by this node and the other `operators - 1` are shared out. With 4
  // operators, `left` is 0 to 3; if it is 1, the right side gets 2.
  const int left = static_cast<int>(random() % operators);
  SetLeft(*node, WellFormedTree(random, left));
  SetRight(*node, WellFormedTree(random, operators - 1 - left));
  return node;
}

TEST(ReadingNotice, AWellFormedTermInAnyNotationGetsNone) {
  std::mt19937 random(16);
  for (int round = 0; round < 300; ++round) {
    // A tree of n operators has n + 1 operands, so its preorder and postorder texts have 2n + 1
    // characters, at most 119 for 59 operators. Only the infix text can add parentheses to that.
    const auto tree = WellFormedTree(random, static_cast<int>(random() % 60));
    // View() looks into a temporary that is gone after this statement, so each text is copied into
    // a string of its own.
    const std::string texts[] = {std::string(PreorderText(tree.get()).View()),
                                 std::string(PostorderText(tree.get()).View()),
                                 InfixText(tree.get())};
    // Has to stay in the same order as `texts`, since both are read with the same index.
    const Notation notations[] = {Notation::Preorder, Notation::Postorder, Notation::Inorder};
    for (int i = 0; i < 3; ++i) {
      if (texts[i].size() > 255) continue;
      SCOPED_TRACE(texts[i]);
      EXPECT_EQ(ReadingNotice(ReadSteps(notations[i], TermText(texts[i]))), Lines{});
    }
  }
}

// On any bytes: the unread rest and the empty tree are said exactly when the
// plain reader leaves a rest or gives the empty tree for a text.
TEST(ReadingNotice, SaysTheUnreadRestAndTheEmptyTreeExactlyWhenThereAreSuch) {
  std::mt19937 random(1224);
  // The alphabets take turns, 200 rounds each.
  const std::string alphabets[] = {"", "12+*-()^ xA", "(((1+)"};
  for (int round = 0; round < 600; ++round) {
    const std::string text = RandomText(random, random() % 256, alphabets[round % 3]);
    for (const Notation notation : {Notation::Preorder, Notation::Inorder, Notation::Postorder}) {
      // The reader takes its characters out of `rest`, so what remains there is the unread part.
      // ReadSteps gets a fresh TermText below for that reason.
      TermText rest(text);
      const auto tree = ReaderOf(notation)(rest);
      const Lines lines = ReadingNotice(ReadSteps(notation, TermText(text)));
      // Looking at the first line is enough, because the unread text is reported before everything
      // else; the line about the empty tree is in turn the last.
      const bool unread = !lines.empty() && lines.front().starts_with("Nicht gelesen: ");
      ASSERT_EQ(unread, rest.Length() > 0) << text;
      const bool empty = !lines.empty() && lines.back() == "Der Baum ist leer.";
      // The empty text also gives a null tree but no line, hence the second condition.
      ASSERT_EQ(empty, tree == nullptr && !text.empty()) << text;
      for (const std::string& line : lines) ASSERT_FALSE(line.empty()) << text;
    }
  }
}

}  // namespace
