/*
 * Holds CheckAnswer and AnswerCheckText to fixed tables first and to generated series after that.
 * A table row names its task by kind, asked notation and a preorder text; the test builds the
 * exercise from it, checks the row's answer and compares the fields of the AnswerCheck. The
 * exercise has to stay alive while the check is read, because the mistake's nodes and the value
 * steps point into its tree. Separate tables cover the verdict, the place and reason of a mistake,
 * the tree read from a wrong answer and the steps of a wrong value. The random tests start from
 * fixed seeds, so a failure comes back on the next run.
 */
#include "practice/answer_check.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

#include "model/term_text.h"
#include "notation/preorder_reader.h"
#include "practice/exercise.h"
#include "testsupport/case_names.h"
#include "testsupport/random_text.h"
#include "testsupport/tree_shape.h"

namespace {

// A task of `kind` about the tree of the preorder text `preorder`, asking
// for `asked`; the checker needs no more of it.
Exercise Task(ExerciseKind kind, Asked asked, std::string_view preorder) {
  // The solution and the given notation are left as a new Exercise has them. Rows that expect a
  // right verdict therefore also hold the checker to working from the tree and the asked notation,
  // not from a stored solution text.
  Exercise task;
  task.kind = kind;
  task.asked = asked;
  TermText text(preorder);
  // Each character is one node: "*+12-34" becomes '*' over '+' with 1 and 2 and over '-' with 3
  // and 4, seven nodes in all.
  task.tree = ReadPreorder(text);
  return task;
}

Exercise Value(std::string_view preorder) {
  return Task(ExerciseKind::Auswerten, Asked::Value, preorder);
}

// A task as a row of a table holds it, made when the row is checked.
struct TaskOf {
  // A row holds two enums and a view, so ValuesIn can copy it freely. The view owns nothing: the
  // preorder text must outlive the row, as the string literals in the tables do.
  ExerciseKind kind;
  Asked asked;
  std::string_view preorder;
  Exercise Make() const { return Task(kind, asked, preorder); }
};

TaskOf Rewrite(Asked asked, std::string_view preorder) {
  return {ExerciseKind::Umschreiben, asked, preorder};
}

TaskOf ValueOf(std::string_view preorder) {
  return {ExerciseKind::Auswerten, Asked::Value, preorder};
}

// The tree most rows are about.
constexpr std::string_view ExampleTree = "*+12-34";

// One answer and the verdict it must get. `why` decides nothing; it only goes into the failure
// message and the printed parameter.
struct AnswerCase {
  TaskOf task;
  const char* answer;
  bool right;
  const char* why = "";
};

const AnswerCase kAnswers[] = {
    {Rewrite(Asked::Preorder, ExampleTree), "*+12-34", true},
    {Rewrite(Asked::Preorder, ExampleTree), " * + 1 2\t- 3 4\n", true, "whitespace is ignored"},
    {Rewrite(Asked::Preorder, ExampleTree), "*+12-3", false, "too short"},
    {Rewrite(Asked::Preorder, ExampleTree), "*+12-345", false, "too long"},
    {Rewrite(Asked::Preorder, ExampleTree), "*+21-34", false, "operands swapped"},
    {Rewrite(Asked::Preorder, ExampleTree), "(*+12-34)", false, "no parentheses in preorder"},
    {Rewrite(Asked::Postorder, ExampleTree), "12+34-*", true},
    {Rewrite(Asked::Postorder, ExampleTree), "12+\u00A034-*", true,
     "a no-break space is whitespace"},
    {Rewrite(Asked::Postorder, ExampleTree), "12+*34-", false},
    {Rewrite(Asked::Inorder, ExampleTree), "(1+2)*(3-4)", true},
    {Rewrite(Asked::Inorder, ExampleTree), "((1+2))*((3-4))", true, "superfluous parentheses"},
    {Rewrite(Asked::Inorder, ExampleTree), "((1+2)*(3-4))", true, "around the whole term"},
    {Rewrite(Asked::Inorder, ExampleTree), " ( 1 + 2 ) * ( 3 - 4 ) ", true},
    {Rewrite(Asked::Inorder, ExampleTree), "1+2*3-4", false, "needed parentheses missing"},
    {Rewrite(Asked::Inorder, ExampleTree), "(1+2)*3-4", false, "one pair missing"},
    {Rewrite(Asked::Inorder, ExampleTree), "(1+2)*(3-4", false, "the reader accepts a missing ')'"},
    {Rewrite(Asked::Inorder, ExampleTree), "(1+2)*(3-4))", false, "the reader stops at the ')'"},
    {Rewrite(Asked::Inorder, ExampleTree), "(1+2)(3-4)", false, "no operator between"},
    {Rewrite(Asked::Inorder, ExampleTree), "", false},
    {Rewrite(Asked::Inorder, "-12"), "1-2", true},
    {Rewrite(Asked::Inorder, "-12"), "12-", false, "the reader reads it as 1-2"},
    {Rewrite(Asked::Inorder, "-1-73"), "1-(7-3)", true},
    {Rewrite(Asked::Inorder, "-1-73"), "-1(7-3)", false, "the reader reads it as 1-(7-3)"},
    {Rewrite(Asked::Inorder, "-1-73"), "1-7-3", false, "groups from the left"},
    {Rewrite(Asked::Inorder, "^^232"), "2^3^2", true, "^ groups from the left too"},
    {Rewrite(Asked::Inorder, "^2^32"), "2^3^2", false},
    {ValueOf("^99"), "-28343", true, "9^9 in 16 bits"},
    {ValueOf("^99"), "\u221228343", true, "the minus sign U+2212"},
    {ValueOf("^99"), " - 28 343 ", true},
    {ValueOf("^99"), "387420489", false, "the exact value"},
    {ValueOf("^99"), "28343", false},
    {ValueOf("^99"), "--28343", false},
    {ValueOf("^99"), "-28343.0", false},
    {ValueOf("^99"), "\u2212", false},
    {ValueOf("+12"), "3", true},
    {ValueOf("+12"), "+3", true},
    {ValueOf("+12"), "003", true},
    {ValueOf("+12"), "", false},
    {ValueOf("+12"), "99999999999999999999999", false, "beyond 64 bits"},
    {ValueOf("/10"), "32767", true, "a division by 0"},
    {TaskOf{ExerciseKind::Ablesen, Asked::Inorder, ExampleTree}, "((1+2)*(3-4))", true},
    {TaskOf{ExerciseKind::Ablesen, Asked::Inorder, ExampleTree}, "1+2*3-4", false},
    {TaskOf{ExerciseKind::Ablesen, Asked::Postorder, ExampleTree}, " 12+ 34- * ", true},
    {TaskOf{ExerciseKind::Reihenfolge, Asked::Inorder, ExampleTree}, "1+2*3-4", true},
    {TaskOf{ExerciseKind::Reihenfolge, Asked::Inorder, ExampleTree}, "1 + 2 * 3 - 4", true},
    {TaskOf{ExerciseKind::Reihenfolge, Asked::Inorder, ExampleTree}, "(1+2)*(3-4)", false,
     "parentheses are no nodes"},
    {TaskOf{ExerciseKind::Reihenfolge, Asked::Postorder, ExampleTree}, "12+34-*", true},
    {TaskOf{ExerciseKind::Reihenfolge, Asked::Preorder, ExampleTree}, "*+12-43", false},
};

// gtest finds this overload through the namespace of AnswerCase and uses it to show the parameter.
// PrintToString escapes tabs and line ends, which would otherwise break up the output.
void PrintTo(const AnswerCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.answer) << " " << c.why;
}

class AcceptsAndRejectsAsTheRulesSay : public ::testing::TestWithParam<AnswerCase> {};

// Both directions are checked: a right answer must have no explanation, and a wrong one must have
// at least one line. A verdict without a reason fails here just as a reason beside a right verdict
// does.
TEST_P(AcceptsAndRejectsAsTheRulesSay, TheAnswer) {
  const AnswerCase& c = GetParam();
  const Exercise task = c.task.Make();
  const AnswerCheck check = CheckAnswer(task, c.answer);
  EXPECT_EQ(check.right, c.right) << ::testing::PrintToString(c.answer) << ": " << c.why;
  EXPECT_EQ(check.explanation.empty(), c.right) << ::testing::PrintToString(c.answer);
}

// The index goes into the name because answers repeat between rows ("1+2*3-4" stands for several
// tasks), and gtest wants each test name of a suite to be unique.
INSTANTIATE_TEST_SUITE_P(CheckAnswer, AcceptsAndRejectsAsTheRulesSay, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return CaseName(info.index, info.param.answer); });

// A wrong notation answer with everything the checker must say about it. The nodes are written as
// text, since the tree they belong to exists only once the test has made the task.
struct MistakeCase {
  TaskOf task;
  const char* answer;
  // The part of the answer before the mistake, empty when its first character is wrong already or
  // when no single character is at fault.
  const char* rightBeginning;
  // Counts characters from 1. An answer that stops too soon has its mistake one past its end:
  // "12+34-" has 6 characters and gives 7. 0 means that every character is in order and only the
  // grouping is wrong, as with "1+2*3" for the tree of "*+123".
  std::size_t wrongPosition;
  const char* departure;     // the node's character, "" for none
  const char* expectedNext;  // its shape, "" for none
  // The whole list in its order, compared line by line, so an added, dropped or moved sentence
  // fails the row.
  std::vector<std::string> explanation;
};

// A null node gives "", the tables' mark for no node, so a row can be compared without a branch of
// its own. A single char is enough, as each node of these trees was read from one character.
std::string CharacterOf(const TBinBaum* node) {
  return node ? std::string(1, static_cast<char>(AsZelkor(*node).Value)) : "";
}

// The first row in steps: the solution is 12+34-*, the answer 12+*34-. Three characters agree, so
// the beginning is 12+ and position 4 is wrong. The '*' there comes before its right subtree is
// written, which makes '*' the departure and -(3,4) the subtree expected next. In the second row
// the subtrees are swapped: the root still agrees and the 6 nodes below it do not. Answers that
// are no complete infix term have neither departure nor expected node; with closing parentheses
// missing the position is one past the end, 10 for the 9 characters of "((1-(7-3)".
const MistakeCase kMistakes[] = {
    {Rewrite(Asked::Postorder, ExampleTree),
     "12+*34-",
     "12+",
     4,
     "*",
     "-(3,4)",
     {"Richtig ist der Anfang 12+.", "An Stelle 4 steht '*', richtig ist '3'.",
      "In Postorder kommt der Operator '*' erst nach seinen beiden Teilbäumen 12+ und 34-.",
      "Als Nächstes kommt der Teilbaum 34-."}},
    {Rewrite(Asked::Postorder, ExampleTree),
     "34-12+*",
     "",
     1,
     "*",
     "+(1,2)",
     {"Schon das erste Zeichen ist falsch.", "An Stelle 1 steht '3', richtig ist '1'.",
      "In Postorder kommt beim Operator '*' der linke Teilbaum 12+ vor dem rechten Teilbaum 34-.",
      "Als Nächstes kommt der Teilbaum 12+.",
      "Als Term gelesen ergibt deine Antwort einen anderen Baum: 6 Knoten weichen vom Baum der "
      "Aufgabe ab."}},
    {Rewrite(Asked::Preorder, ExampleTree),
     "*-34+12",
     "*",
     2,
     "*",
     "+(1,2)",
     {"Richtig ist der Anfang *.", "An Stelle 2 steht '-', richtig ist '+'.",
      "In Preorder kommt beim Operator '*' der linke Teilbaum +12 vor dem rechten Teilbaum -34.",
      "Als Nächstes kommt der Teilbaum +12.",
      "Als Term gelesen ergibt deine Antwort einen anderen Baum: 6 Knoten weichen vom Baum der "
      "Aufgabe ab."}},
    {Rewrite(Asked::Preorder, ExampleTree),
     "*1+2-34",
     "*",
     2,
     "+",
     "+(1,2)",
     {"Richtig ist der Anfang *.", "An Stelle 2 steht '1', richtig ist '+'.",
      "In Preorder kommt der Operator '+' vor seinen beiden Teilbäumen 1 und 2.",
      "Als Nächstes kommt der Teilbaum +12.",
      "Als Term gelesen ergibt deine Antwort einen anderen Baum: 6 Knoten weichen vom Baum der "
      "Aufgabe ab."}},
    {Rewrite(Asked::Postorder, ExampleTree),
     "12+34-",
     "12+34-",
     7,
     "",
     "*(+(1,2),-(3,4))",
     {"Richtig ist der Anfang 12+34-.", "Die Antwort endet nach 6 Zeichen, zu früh.",
      "Als Nächstes kommt der Operator '*'."}},
    {Rewrite(Asked::Postorder, ExampleTree),
     "12+34-*5",
     "12+34-*",
     8,
     "",
     "",
     {"Richtig ist der Anfang 12+34-*.",
      "Der Term ist nach 7 Zeichen vollständig, danach steht noch 5."}},
    {Rewrite(Asked::Preorder, ExampleTree),
     "*+1x-34",
     "*+1",
     4,
     "+",
     "2",
     {"Richtig ist der Anfang *+1.", "An Stelle 4 steht 'x', richtig ist '2'.",
      "'x' kommt im Baum nicht vor.", "Als Nächstes kommt der Operand '2'.",
      "Als Term gelesen ergibt deine Antwort einen anderen Baum: 1 Knoten weicht vom Baum der "
      "Aufgabe ab."}},
    {Rewrite(Asked::Preorder, ExampleTree),
     "*+1%",
     "*+1",
     4,
     "+",
     "2",
     {"Richtig ist der Anfang *+1.", "An Stelle 4 steht '%', richtig ist '2'.",
      "'%' ist kein Zeichen eines Terms.", "Als Nächstes kommt der Operand '2'."}},
    {Rewrite(Asked::Preorder, ExampleTree),
     "(*+12-34)",
     "",
     1,
     "",
     "*(+(1,2),-(3,4))",
     {"Schon das erste Zeichen ist falsch.", "An Stelle 1 steht '(', richtig ist '*'.",
      "In Preorder gibt es keine Klammern."}},
    {TaskOf{ExerciseKind::Reihenfolge, Asked::Inorder, ExampleTree},
     "(1+2)*(3-4)",
     "",
     1,
     "",
     "*(+(1,2),-(3,4))",
     {"Schon das erste Zeichen ist falsch.", "An Stelle 1 steht '(', richtig ist '1'.",
      "Klammern sind keine Knoten des Baums."}},
    {TaskOf{ExerciseKind::Reihenfolge, Asked::Inorder, "+1*23"},
     "1*2+3",
     "1",
     2,
     "+",
     "+(1,*(2,3))",
     {"Richtig ist der Anfang 1.", "An Stelle 2 steht '*', richtig ist '+'.",
      "In Inorder steht der Operator '+' zwischen seinem linken Teilbaum 1 und seinem rechten "
      "Teilbaum 2*3.",
      "Als Nächstes kommt der Operator '+'."}},
    {Rewrite(Asked::Inorder, "*+123"),
     "1+2*3",
     "",
     0,
     "*",
     "+(1,2)",
     {"Ohne Klammern wird 1+2*3 als 1+(2*3) gelesen.",
      "Der Teilterm 1+2 muss hier in Klammern stehen."}},
    {Rewrite(Asked::Inorder, "+1*23"),
     "(1+2)*3",
     "",
     0,
     "+",
     "",
     {"Mit diesen Klammern ergibt (1+2)*3 einen anderen Baum.",
      "Im Baum der Aufgabe hat der Operator '+' die Teilbäume 1 und 2*3."}},
    {Rewrite(Asked::Inorder, "*+12-34"),
     "(1+2)*(4-3)",
     "(1+2)*(",
     8,
     "-",
     "3",
     {"Richtig ist der Anfang (1+2)*(.", "An Stelle 8 steht '4', richtig ist '3'.",
      "In Inorder kommt beim Operator '-' der linke Teilbaum 3 vor dem rechten Teilbaum 4.",
      "Als Nächstes kommt der Operand '3'.",
      "Als Term gelesen ergibt deine Antwort einen anderen Baum: 2 Knoten weichen vom Baum der "
      "Aufgabe ab."}},
    {Rewrite(Asked::Inorder, "-12"),
     "12-",
     "1",
     2,
     "",
     "",
     {"Die Antwort ist kein vollständiger Infixterm.",
      "An Stelle 2 folgt der Operand '2' auf einen Operanden, ohne Operator dazwischen."}},
    {Rewrite(Asked::Inorder, "-1-73"),
     "-1(7-3)",
     "",
     1,
     "",
     "",
     {"Die Antwort ist kein vollständiger Infixterm.",
      "An Stelle 1 steht der Operator '-', wo ein Operand oder '(' stehen muss."}},
    {Rewrite(Asked::Inorder, "-1-73"),
     "1-(7-3))",
     "1-(7-3)",
     8,
     "",
     "",
     {"Die Antwort ist kein vollständiger Infixterm.",
      "An Stelle 8 steht ')' ohne öffnende Klammer davor."}},
    {Rewrite(Asked::Inorder, "-1-73"),
     "((1-(7-3)",
     "((1-(7-3)",
     10,
     "",
     "",
     {"Die Antwort ist kein vollständiger Infixterm.", "Es fehlen 2 schließende Klammern."}},
};

void PrintTo(const MistakeCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.answer);
}

class ExplainsWhereAndWhyANotationAnswerGoesWrong : public ::testing::TestWithParam<MistakeCase> {};

// The mistake is asserted, not just expected, because the lines after it dereference the optional.
// `task` is a named variable for the same kind of reason: departure and expectedNext point into
// its tree and are read after the check returns.
TEST_P(ExplainsWhereAndWhyANotationAnswerGoesWrong, TheAnswer) {
  const MistakeCase& c = GetParam();
  const Exercise task = c.task.Make();
  const AnswerCheck check = CheckAnswer(task, c.answer);
  EXPECT_FALSE(check.right);
  ASSERT_TRUE(check.mistake);
  EXPECT_EQ(check.mistake->rightBeginning, c.rightBeginning);
  EXPECT_EQ(check.mistake->wrongPosition, c.wrongPosition);
  EXPECT_EQ(CharacterOf(check.mistake->departure), c.departure);
  // Shape is asked only about a node that exists; a null expectedNext becomes "", as in the table.
  // Comparing shapes shows that the whole expected subtree was found, not only its top character.
  EXPECT_EQ(check.mistake->expectedNext ? Shape(check.mistake->expectedNext) : "", c.expectedNext);
  EXPECT_EQ(check.explanation, c.explanation);
}

INSTANTIATE_TEST_SUITE_P(CheckAnswer, ExplainsWhereAndWhyANotationAnswerGoesWrong,
                         ::testing::ValuesIn(kMistakes),
                         [](const auto& info) { return CaseName(info.index, info.param.answer); });

// A wrong answer, the shape of the tree it reads as, and the nodes in which that tree differs from
// the task's.
struct AnswerTreeCase {
  TaskOf task;
  const char* answer;
  const char* shape;  // "" for no tree
  // Numbers from 0, given to the nodes of the answer's tree in preorder.
  std::vector<std::size_t> differing;
};

// Nodes are numbered in preorder but matched by where they hang. "1+2*3" reads as +(1,*(2,3)),
// while the task is *(+(1,2),3): the answer's 2 is number 3 in both preorders, yet it hangs below
// the right child, where the task has the leaf 3 and nothing under it, so it differs too and all
// five are listed. In "12-34+/" both trees have one shape, and only the three operators 0, 1 and 4
// differ. Incomplete and overlong answers expect no tree, and neither does the Reihenfolge row,
// although its characters would read as a term.
const AnswerTreeCase kAnswerTrees[] = {
    {Rewrite(Asked::Preorder, "*+12-34"), "*+12+34", "*(+(1,2),+(3,4))", {4}},
    {Rewrite(Asked::Postorder, "*+12-34"), "12-34+/", "/(-(1,2),+(3,4))", {0, 1, 4}},
    {Rewrite(Asked::Inorder, "*+123"), "1+2*3", "+(1,*(2,3))", {0, 1, 2, 3, 4}},
    {Rewrite(Asked::Inorder, "*+123"), "1+2*(3)", "+(1,*(2,3))", {0, 1, 2, 3, 4}},
    {Rewrite(Asked::Preorder, "*+12-34"), "*+12-3", "", {}},
    {Rewrite(Asked::Preorder, "*+12-34"), "*+12-345", "", {}},
    {TaskOf{ExerciseKind::Reihenfolge, Asked::Preorder, "*+12-34"}, "*+12+34", "", {}},
};

void PrintTo(const AnswerTreeCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.answer);
}

class AReadableAnswerBringsItsTreeWithTheNodesThatDiffer
    : public ::testing::TestWithParam<AnswerTreeCase> {};

// The presence of a tree is compared with the row first, so a tree that is missing and one that
// should not be there both fail.
TEST_P(AReadableAnswerBringsItsTreeWithTheNodesThatDiffer, TheAnswer) {
  const AnswerTreeCase& c = GetParam();
  const Exercise task = c.task.Make();
  const AnswerCheck check = CheckAnswer(task, c.answer);
  ASSERT_EQ(check.answerTree.has_value(), *c.shape != '\0');
  // Rows without a tree are finished here; what follows dereferences it.
  if (!check.answerTree) return;
  EXPECT_EQ(Shape(check.answerTree->tree.get()), c.shape);
  EXPECT_EQ(check.answerTree->differingNodes, c.differing);
}

INSTANTIATE_TEST_SUITE_P(CheckAnswer, AReadableAnswerBringsItsTreeWithTheNodesThatDiffer,
                         ::testing::ValuesIn(kAnswerTrees),
                         [](const auto& info) { return CaseName(info.index, info.param.answer); });

// The tree is kept as plain preorder text, without a TaskOf, since these rows all ask for a value
// and the test makes the task with Value.
struct WrongValueCase {
  const char* tree;
  const char* answer;
  std::vector<std::string> explanation;
};

// The steps use the wrapped results: in "+^991" 9^9 becomes -28343 and the sum -28342. Only the
// line of '^' names the exact value, because the overflow happens there and '+' merely inherits
// it. The opening sentence depends on the answer: whoever gives the exact 387420489 is told it is
// mathematically correct, while another wrong answer to an overflowing term gets the general rule.
// In "-5/1a" the variable a counts as 0, so 1/a is 32767 and 5 - 32767 is -32762. Negative results
// are written with U+2212, not with '-'.
const WrongValueCase kWrongValues[] = {
    {"*+12-34",
     "3",
     {"Die Teilergebnisse in der Reihenfolge der Auswertung:", "1+2 = 3", "3-4 = \u22121",
      "(1+2)*(3-4) = \u22123"}},
    {"^99",
     "387420489",
     {"Mathematisch richtig: 387420489. Zelkor rechnet in 16 Bit: \u221228343.",
      "Die Teilergebnisse in der Reihenfolge der Auswertung:",
      "9^9 = \u221228343 (mathematisch 387420489)"}},
    {"+^991",
     "7",
     {"Zelkor rechnet in 16 Bit: ein Teilergebnis außerhalb von \u221232768 bis 32767 läuft "
      "über und wird um ein Vielfaches von 65536 verschoben.",
      "Die Teilergebnisse in der Reihenfolge der Auswertung:",
      "9^9 = \u221228343 (mathematisch 387420489)", "9^9+1 = \u221228342"}},
    {"-5/1a",
     "5",
     {"Eine Division durch 0 ergibt in Zelkor 32767.",
      "Die Teilergebnisse in der Reihenfolge der Auswertung:", "1/a = 32767 (Division durch 0)",
      "5-1/a = \u221232762"}},
    {"+12",
     "drei",
     {"Die Antwort ist keine ganze Zahl.",
      "Die Teilergebnisse in der Reihenfolge der Auswertung:", "1+2 = 3"}},
};

void PrintTo(const WrongValueCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.tree) << " " << ::testing::PrintToString(c.answer);
}

class AWrongValueShowsTheSubtermValuesInTheOrderOfEvaluation
    : public ::testing::TestWithParam<WrongValueCase> {};

// The explanation is compared as text, the steps by their last node. That node must be the root
// itself, the same object and not just an equal one, which works only while `task` is alive.
TEST_P(AWrongValueShowsTheSubtermValuesInTheOrderOfEvaluation, OfTheTree) {
  const WrongValueCase& c = GetParam();
  const Exercise task = Value(c.tree);
  const AnswerCheck check = CheckAnswer(task, c.answer);
  EXPECT_FALSE(check.right);
  EXPECT_EQ(check.explanation, c.explanation);
  // Asserted because back() on an empty vector is undefined.
  ASSERT_FALSE(check.valueSteps.empty());
  EXPECT_EQ(check.valueSteps.back().node, task.tree.get()) << "the root comes last";
}

INSTANTIATE_TEST_SUITE_P(CheckAnswer, AWrongValueShowsTheSubtermValuesInTheOrderOfEvaluation,
                         ::testing::ValuesIn(kWrongValues),
                         [](const auto& info) { return CaseName(info.index, info.param.tree); });

// Any bytes at all are an answer: the checker never fails on one, says
// something for every wrong one, and points into the answer it was given.
TEST(CheckAnswer, AnyBytesAreAnAnswerWithAnExplanation) {
  // A fixed seed gives the same sequence of numbers on each run, so an answer that fails can be
  // met again.
  std::mt19937 random(18);
  // The third alphabet mixes digits and signs with the three UTF-8 bytes of U+2212. As single
  // bytes they need not come together in the right order, which brings ill-formed text to the
  // checker.
  const std::string_view alphabets[] = {"", "0123456789abcxyz+-*/^() \t",
                                        "-+0123456789 \xe2\x88\x92"};
  for (int level = LowestLevel; level <= HighestLevel; ++level) {
    for (const Exercise& task : MakeSeries({level, std::nullopt, 31337}, 60)) {
      for (const std::string_view alphabet : alphabets) {
        const std::string answer = RandomText(random, random() % 40, alphabet);
        const AnswerCheck check = CheckAnswer(task, answer);
        // A random text can be right by chance, for instance a single digit where a value is
        // asked. Such an answer has no explanation and is passed over.
        if (check.right) continue;
        EXPECT_FALSE(check.explanation.empty()) << answer;
        if (check.mistake) {
          // One past the end is allowed for answers that stop too soon. The size is in bytes,
          // while positions count characters without whitespace; a character takes at least one
          // byte, so the bound also holds for text beyond ASCII.
          EXPECT_LE(check.mistake->wrongPosition, answer.size() + 1) << answer;
        }
      }
    }
  }
}

// A task made by hand, without a tree, asks for the empty tree's value 0.
TEST(CheckAnswer, ATaskWithoutATreeHasTheValueZero) {
  const Exercise task;
  EXPECT_TRUE(CheckAnswer(task, "0").right);
  const AnswerCheck wrong = CheckAnswer(task, "1");
  EXPECT_FALSE(wrong.right);
  // Without a tree there is no operator and so no step. A caller must therefore not take a wrong
  // value answer as proof that valueSteps has a last element.
  EXPECT_TRUE(wrong.valueSteps.empty());
}

// A right answer prints the verdict alone. For a wrong one the explanation follows, and its last
// line ends in "\n" as well.
TEST(CheckAnswer, TheCommandLineTextStartsWithTheVerdict) {
  const Exercise task = Value("+12");
  EXPECT_EQ(AnswerCheckText(CheckAnswer(task, "3")), "Richtig.\n");
  EXPECT_EQ(AnswerCheckText(CheckAnswer(task, "4")),
            "Falsch.\nDie Teilergebnisse in der Reihenfolge der Auswertung:\n1+2 = 3\n");
}

// Every generated task is answered right by its own solution, and wrong by
// a changed one.
TEST(CheckAnswer, EverySolutionIsRightAndAChangedOneWrong) {
  for (int level = LowestLevel; level <= HighestLevel; ++level) {
    for (const Exercise& task : MakeSeries({level, std::nullopt, 4242}, 200)) {
      // Adds the task as JSON to a failure inside this loop; without it the message would not tell
      // which of the generated tasks it was.
      SCOPED_TRACE(ExerciseJson(task));
      EXPECT_TRUE(CheckAnswer(task, task.solution).right);
      std::string changed = task.solution;
      // Changes the last character to '7', or to '8' where it is '7' already, so the text differs
      // from the solution in each case: 32767 becomes 32768, 12+ becomes 127. back() needs a
      // solution that is not empty.
      changed.back() = changed.back() == '7' ? '8' : '7';
      EXPECT_FALSE(CheckAnswer(task, changed).right);
    }
  }
}

}  // namespace
