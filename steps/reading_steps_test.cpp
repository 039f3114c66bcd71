/*
 * Checks the recorded steps of the three readers against tables written by hand, and then on
 * random texts. For the tables, ReadSteps records a reading, StepSummary turns each step into a
 * short string through Shapes or Sketch, and ExpectSteps compares the list, the result, the unread
 * rest and the discarded trees with the expected ones. A second table compares the German sentence
 * of single steps. The last tests check that views of earlier steps and of a moved reading stay
 * usable, and run the shared step properties over texts of growing length. A change in how a
 * reader divides its work into steps therefore shows up in the tables, even when the resulting
 * tree stays the same.
 */
#include "steps/reading_steps.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "testsupport/case_names.h"
#include "testsupport/random_text.h"
#include "testsupport/step_properties.h"
#include "testsupport/tree_shape.h"

namespace {

// Joins the shapes with one space, so a stack holding the leaves 1 and 2 reads "1 2" and an empty
// stack reads "". An empty tree on a stack still shows, as "_", which keeps it apart from no tree
// at all.
std::string Shapes(const std::vector<StepTree>& trees) {
  std::string out;
  for (const StepTree& tree : trees) {
    if (!out.empty()) out += ' ';
    out += Shape(ToTree(tree).get());
  }
  return out;
}

// The preorder tree in the notation of Shape, with '@' for the place of the
// next character and '_' for a subtree not there (yet).
std::string Sketch(StepTree tree, const std::optional<StepPlace>& place) {
  // Only meaningful for a tree that is not empty: an empty tree's Root() is NoStepNode, the same
  // value that a place at the root has as its parent.
  const auto placeBelow = [&](bool right) {
    return place && place->parent == tree.Root() && place->right == right;
  };
  // The place is looked up before the subtree, because the subtree there is still empty and would
  // otherwise come out as "_" instead of "@".
  const auto child = [&](StepTree subtree, bool right) {
    return placeBelow(right) ? std::string("@") : Sketch(subtree, place);
  };
  // Has to come before the calls below, since Character(), Left() and Right() read the root's
  // node. An empty subtree further down gives "_", as the place then has a real node as its
  // parent.
  if (tree.IsEmpty()) return place && place->parent == NoStepNode ? "@" : "_";
  std::string out(1, static_cast<char>(tree.Character()));
  // A leaf is written bare, but a node whose operands are both absent keeps its parentheses while
  // the place is below it. So "+" gives "+(@,_)" just after '+' is taken and plain "+" once the
  // reading is over.
  if (tree.Left().IsEmpty() && tree.Right().IsEmpty() && !placeBelow(false) && !placeBelow(true))
    return out;
  return out + "(" + child(tree.Left(), false) + "," + child(tree.Right(), true) + ")";
}

// A step as "taken|state": the character taken, if any, and the reader's
// state after it. Postorder: the stack bottom first; inorder: each level as
// "operands;operators", outermost first, joined by " / "; preorder: Sketch.
std::string StepSummary(const ReadingSteps& steps, std::size_t step) {
  std::string out;
  // A step that takes nothing leaves the part before '|' empty. In "+1" the step that finds the
  // right operand missing is therefore "|+(1,_)".
  if (const auto taken = steps.Taken(step)) out += steps.Text()[*taken];
  out += '|';
  // The state queries belong to one notation each, so the notation picks which of them is asked.
  // Inorder leaves the switch and is handled below.
  switch (steps.TextNotation()) {
    case Notation::Postorder:
      return out + Shapes(steps.Stack(step));
    case Notation::Preorder:
      return out + Sketch(steps.PreorderTree(step), steps.Place(step));
    case Notation::Inorder:
      break;
  }
  const std::vector<StepLevel> levels = steps.Levels(step);
  // A level with two empty stacks still gives ";", so "|;" is a reader with one fresh level, while
  // "|" alone is a reader that is done and has no levels.
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (i > 0) out += " / ";
    out += Shapes(levels[i].operands) + ";" + Shapes(levels[i].operators);
  }
  return out;
}

// One row of a step table. The notation is not part of it: the test that uses the table supplies
// it.
struct StepsCase {
  std::string text;
  // One StepSummary per step, from the start step to the finishing one, so "12" in postorder needs
  // four entries for two characters.
  std::vector<std::string> steps;
  std::string result;
  std::string unread;
  // Trees that were built but are not in the result, in the notation of Shapes. This and the next
  // member have defaults, so a row may end after the unread text.
  std::string discarded = "";
  const char* why = "";
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. PrintToString
// quotes the text, so an empty text or a trailing space stays visible.
void PrintTo(const StepsCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.text) << " " << c.why;
}

// Uses EXPECT throughout, so one wrong row reports its steps, result, unread text and discarded
// trees together.
void ExpectSteps(Notation notation, const StepsCase& c) {
  const ReadingSteps steps = ReadSteps(notation, TermText(c.text));
  std::vector<std::string> summaries;
  for (std::size_t step = 0; step < steps.Count(); ++step)
    summaries.push_back(StepSummary(steps, step));
  // Comparing whole vectors also catches a step too many or too few, and a failure prints both
  // lists.
  EXPECT_EQ(summaries, c.steps);
  EXPECT_EQ(Shape(ToTree(steps.Result()).get()), c.result);
  EXPECT_EQ(steps.Unread(), c.unread);
  EXPECT_EQ(Shapes(steps.Discarded()), c.discarded);
}

// The last entry of each row is the finishing step, which takes nothing and repeats the tree. In
// this notation a letter, a parenthesis or a space is a leaf, so "- 1" ends after the operands ' '
// and '1'. When the text ends early, each missing operand gets a step of its own: "++1" first
// loses the inner right operand, then the outer one.
const StepsCase kPreorderSteps[] = {
    {"*+12-34",
     {"|@", "*|*(@,_)", "+|*(+(@,_),_)", "1|*(+(1,@),_)", "2|*(+(1,2),@)", "-|*(+(1,2),-(@,_))",
      "3|*(+(1,2),-(3,@))", "4|*(+(1,2),-(3,4))", "|*(+(1,2),-(3,4))"},
     "*(+(1,2),-(3,4))",
     ""},
    {"+12xyz",
     {"|@", "+|+(@,_)", "1|+(1,@)", "2|+(1,2)", "|+(1,2)"},
     "+(1,2)",
     "xyz",
     "",
     "the tree is complete: the rest stays"},
    {"12", {"|@", "1|1", "|1"}, "1", "2", ""},
    {"+A(", {"|@", "+|+(@,_)", "A|+(A,@)", "(|+(A,()", "|+(A,()"}, "+(A,()", ""},
    {"- 1", {"|@", "-|-(@,_)", " |-( ,@)", "1|-( ,1)", "|-( ,1)"}, "-( ,1)", ""},
    {"+1",
     {"|@", "+|+(@,_)", "1|+(1,@)", "|+(1,_)", "|+(1,_)"},
     "+(1,_)",
     "",
     "",
     "a step that takes nothing: the right operand is missing"},
    {"+", {"|@", "+|+(@,_)", "|+(_,@)", "|+", "|+"}, "+", "", "", "both operands missing"},
    {"++1",
     {"|@", "+|+(@,_)", "+|+(+(@,_),_)", "1|+(+(1,@),_)", "|+(+(1,_),@)", "|+(+(1,_),_)",
      "|+(+(1,_),_)"},
     "+(+(1,_),_)",
     "",
     "",
     "after the inner operator the place climbs to the outer one"},
    {"", {"|@", "|_", "|_"}, "_", "", "", "the empty text: the root is missing"},
};

// Holds no state; it gives this notation a suite of its own, to which its table is bound.
class FollowThePreorderReader : public ::testing::TestWithParam<StepsCase> {};

TEST_P(FollowThePreorderReader, StepByStep) { ExpectSteps(Notation::Preorder, GetParam()); }

INSTANTIATE_TEST_SUITE_P(ReadingSteps, FollowThePreorderReader, ::testing::ValuesIn(kPreorderSteps),
                         CaseNameOfText());

// The stack is empty in the last entry because the result and the leftover trees have left it. A
// lone operand becomes the right one, so "1+" gives "+(_,1)". For "12+3" the top tree 3 is the
// result and "+(1,2)" is discarded. A letter such as 'A' acts as an operator here, unlike in the
// preorder rows.
const StepsCase kPostorderSteps[] = {
    {"12+34-*",
     {"|", "1|1", "2|1 2", "+|+(1,2)", "3|+(1,2) 3", "4|+(1,2) 3 4", "-|+(1,2) -(3,4)",
      "*|*(+(1,2),-(3,4))", "|"},
     "*(+(1,2),-(3,4))",
     ""},
    {"ab+", {"|", "a|a", "b|a b", "+|+(a,b)", "|"}, "+(a,b)", ""},
    {"12", {"|", "1|1", "2|1 2", "|"}, "2", "", "1", "the leaf 1 is left over"},
    {"12+3", {"|", "1|1", "2|1 2", "+|+(1,2)", "3|+(1,2) 3", "|"}, "3", "", "+(1,2)"},
    {"12A", {"|", "1|1", "2|1 2", "A|A(1,2)", "|"}, "A(1,2)", ""},
    {"1+", {"|", "1|1", "+|+(_,1)", "|"}, "+(_,1)", "", "", "missing left operand"},
    {"+", {"|", "+|+", "|"}, "+", "", "", "both operands missing"},
    {"123", {"|", "1|1", "2|1 2", "3|1 2 3", "|"}, "3", "", "1 2", "oldest first"},
    {"", {"|", "|"}, "_", ""},
};

class FollowThePostorderReader : public ::testing::TestWithParam<StepsCase> {};

TEST_P(FollowThePostorderReader, StepByStep) { ExpectSteps(Notation::Postorder, GetParam()); }

INSTANTIATE_TEST_SUITE_P(ReadingSteps, FollowThePostorderReader,
                         ::testing::ValuesIn(kPostorderSteps), CaseNameOfText());

// An operator that has to wait is taken in one step and pushed in a later one. In "2*3+4" the '+'
// shows as taken while the stacks stay "2 3;*", the next step reduces to "*(2,3);", and the one
// after it pushes '+'. Equal priority also reduces first, so "1-2-3" and "2^3^2" both group to the
// left. At the end of a level the operators still stacked are reduced one step at a time.
const StepsCase kInorderSteps[] = {
    {"(1+2)*(3-4)",
     {"|;", "(|; / ;", "1|; / 1;", "+|; / 1;+", "2|; / 1 2;+", ")|; / 1 2;+", "|; / +(1,2);",
      "|+(1,2);", "*|+(1,2);*", "(|+(1,2);* / ;", "3|+(1,2);* / 3;", "-|+(1,2);* / 3;-",
      "4|+(1,2);* / 3 4;-", ")|+(1,2);* / 3 4;-", "|+(1,2);* / -(3,4);", "|+(1,2) -(3,4);*",
      "|*(+(1,2),-(3,4));", "|"},
     "*(+(1,2),-(3,4))",
     ""},
    {"1+2*3",
     {"|;", "1|1;", "+|1;+", "2|1 2;+", "*|1 2;+ *", "3|1 2 3;+ *", "|1 *(2,3);+", "|+(1,*(2,3));",
      "|"},
     "+(1,*(2,3))",
     ""},
    {"2*3+4",
     {"|;", "2|2;", "*|2;*", "3|2 3;*", "+|2 3;*", "|*(2,3);", "|*(2,3);+", "4|*(2,3) 4;+",
      "|+(*(2,3),4);", "|"},
     "+(*(2,3),4)",
     "",
     "",
     "'+' waits for a Reduce, then is pushed in a step of its own"},
    {"1-2-3",
     {"|;", "1|1;", "-|1;-", "2|1 2;-", "-|1 2;-", "|-(1,2);", "|-(1,2);-", "3|-(1,2) 3;-",
      "|-(-(1,2),3);", "|"},
     "-(-(1,2),3)",
     ""},
    {"2^3^2",
     {"|;", "2|2;", "^|2;^", "3|2 3;^", "^|2 3;^", "|^(2,3);", "|^(2,3);^", "2|^(2,3) 2;^",
      "|^(^(2,3),2);", "|"},
     "^(^(2,3),2)",
     ""},
    {"((1))",
     {"|;", "(|; / ;", "(|; / ; / ;", "1|; / ; / 1;", ")|; / ; / 1;", "|; / 1;", ")|; / 1;", "|1;",
      "|"},
     "1",
     ""},
    {"(1+2",
     {"|;", "(|; / ;", "1|; / 1;", "+|; / 1;+", "2|; / 1 2;+", "|; / +(1,2);", "|+(1,2);", "|"},
     "+(1,2)",
     "",
     "",
     "a missing ')'"},
    {"1+(",
     {"|;", "1|1;", "+|1;+", "(|1;+ / ;", "|1;+ / _;", "|1 _;+", "|+(1,_);", "|"},
     "+(1,_)",
     "",
     "",
     "a level at the end of the text holds the empty tree"},
    {"(", {"|;", "(|; / ;", "|; / _;", "|_;", "|"}, "_", ""},
    {"", {"|;", "|_;", "|"}, "_", ""},
    {"()", {"|;", "(|; / ;", ")|; / ;", "|_;", "|"}, "_", "", "", "a level with nothing in it"},
    {"1+2)*3",
     {"|;", "1|1;", "+|1;+", "2|1 2;+", ")|1 2;+", "|+(1,2);", "|"},
     "+(1,2)",
     "*3",
     "",
     "')' ends the outermost level"},
    {"12", {"|;", "1|1;", "2|1 2;", "|"}, "2", "", "1"},
    {"(12)3",
     {"|;", "(|; / ;", "1|; / 1;", "2|; / 1 2;", ")|; / 1 2;", "|2;", "3|2 3;", "|"},
     "3",
     "",
     "1 2",
     "trees left over on both levels"},
    {"1+", {"|;", "1|1;", "+|1;+", "|+(_,1);", "|"}, "+(_,1)", ""},
    {"+", {"|;", "+|;+", "|+;", "|"}, "+", "", "", "Reduce without operands"},
    {"1 2+3",
     {"|;", "1|1;", " |1; ", "2|1 2; ", "+|1 2;  +", "3|1 2 3;  +", "|1 +(2,3); ", "| (1,+(2,3));",
      "|"},
     " (1,+(2,3))",
     "",
     "",
     "a space has the lowest priority"},
};

class FollowTheInorderReader : public ::testing::TestWithParam<StepsCase> {};

TEST_P(FollowTheInorderReader, StepByStep) { ExpectSteps(Notation::Inorder, GetParam()); }

INSTANTIATE_TEST_SUITE_P(ReadingSteps, FollowTheInorderReader, ::testing::ValuesIn(kInorderSteps),
                         CaseNameOfText());

// The sentences name what the reader does in its own terms.
struct SentenceCase {
  Notation notation;
  std::string text;
  // Index of the step, where 0 is the start. In "1+2" the steps 1 to 3 take the characters and
  // step 4 reduces '+'.
  std::size_t step;
  // In German and UTF-8, so the comparison needs German to be the current language when the text
  // is read.
  std::string sentence;
};

// The rows cover the forms a sentence can take: first or repeated comparison, no, one or two
// operands, and one, two or many discarded trees. In "1-2*3+4" step 6 takes '+' and lets it wait
// for '*', step 7 reduces '*', and step 8 compares '+' again, now with '-'. In "12345" four trees
// are left over, more than are named, so only their number appears.
const SentenceCase kSentences[] = {
    {Notation::Inorder, "1+2*3", 4,
     "'*' hat die Priorität 2, höher als '+' oben auf dem Operatorstapel: '*' kommt auf den "
     "Operatorstapel."},
    {Notation::Inorder, "1+2", 4,
     "Zusammenfassen: '+' nimmt '2' als rechten und '1' als linken Operanden."},
    {Notation::Inorder, "1+", 3,
     "Zusammenfassen: '+' nimmt '1' als rechten Operanden. Dem Operator '+' fehlt ein Operand: "
     "der "
     "linke Teilbaum bleibt leer."},
    {Notation::Inorder, "+", 2,
     "Zusammenfassen: Dem Operator '+' fehlen beide Operanden: beide Teilbäume bleiben leer."},
    {Notation::Inorder, "2*3+4", 4,
     "'+' hat die Priorität 1, nicht höher als '*' oben auf dem Operatorstapel: zuerst wird '*' "
     "zusammengefasst."},
    {Notation::Inorder, "2*3+4", 6,
     "Der Operatorstapel ist jetzt leer: '+' kommt auf den Operatorstapel."},
    {Notation::Inorder, "1-2*3+4", 8,
     "'+' hat keine höhere Priorität als '-', das jetzt oben auf dem Operatorstapel liegt: "
     "zuerst wird auch '-' zusammengefasst."},
    {Notation::Inorder, "1A2", 2,
     "'A' ist weder Operand noch Klammer, also ein Operator mit der Priorität 0, der "
     "Operatorstapel ist leer: 'A' kommt auf den Operatorstapel."},
    {Notation::Inorder, "(1)", 4,
     "Die Klammerebene ist fertig: ihr Ergebnis, '1', kommt auf den Operandenstapel der Ebene "
     "darüber."},
    {Notation::Inorder, "(12", 4,
     "Der Text endet ohne ')': die Klammerebene ist trotzdem fertig: ihr Ergebnis, '2', kommt "
     "auf den Operandenstapel der Ebene darüber. Zu ihrem Ergebnis gehört '1' nicht."},
    {Notation::Inorder, "(123)", 6,
     "Die Klammerebene ist fertig: ihr Ergebnis, '3', kommt auf den Operandenstapel der Ebene "
     "darüber. Zu ihrem Ergebnis gehören '1' und '2' nicht."},
    {Notation::Inorder, "1+2)*3", 6,
     "Das Lesen ist beendet: das Ergebnis ist der Baum mit der Wurzel '+'. '*3' bleibt "
     "ungelesen."},
    {Notation::Preorder, "+1", 3,
     "Der Text ist zu Ende. Dem Operator '+' fehlt ein Operand: der rechte Teilbaum bleibt "
     "leer."},
    {Notation::Preorder, "+1", 2, "'1' ist kein Operator: ein Blatt als linker Operand von '+'."},
    {Notation::Preorder, "\a", 1, "'␇' ist kein Operator: ein Blatt als Wurzel des Baums."},
    {Notation::Postorder, "12 ", 3,
     "'␣' ist kein Operand, also ein Operator: er nimmt '2' als rechten und '1' als linken "
     "Operanden vom Stapel. Sein Baum kommt auf den Stapel."},
    {Notation::Postorder, "12+3", 5,
     "Das Lesen ist beendet: das Ergebnis ist '3', der Baum des letzten Zeichens. Zum Ergebnis "
     "gehört der Baum mit der Wurzel '+' nicht."},
    {Notation::Postorder, "\xE4", 1,
     "'ä' ist kein Operand, also ein Operator, aber der "
     "Stapel ist leer. Dem Operator 'ä' fehlen beide Operanden: beide Teilbäume bleiben leer. "
     "Sein Baum kommt auf den Stapel."},
    {Notation::Postorder, "12345", 6,
     "Das Lesen ist beendet: das Ergebnis ist '5', der Baum des letzten Zeichens. Zum Ergebnis "
     "gehören 4 weitere Bäume nicht."},
};

// Adds the step because one text can serve several rows, such as "2*3+4" at steps 4 and 6.
void PrintTo(const SentenceCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.text) << " step " << c.step;
}

class SayWhatTheReaderDoes : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(SayWhatTheReaderDoes, AtTheStep) {
  const SentenceCase& c = GetParam();
  const ReadingSteps steps = ReadSteps(c.notation, TermText(c.text));
  // Stops the test before Sentence is asked for a step past the last one.
  ASSERT_LT(c.step, steps.Count());
  EXPECT_EQ(steps.Sentence(c.step), c.sentence);
}

INSTANTIATE_TEST_SUITE_P(ReadingSteps, SayWhatTheReaderDoes, ::testing::ValuesIn(kSentences),
                         CaseNameOfText());

// A view of an earlier step does not see the nodes added after it, even
// where the preorder reader links them into a node it made before.
TEST(ReadingSteps, EarlierStepsKeepTheirState) {
  // By the end '+' is linked to both leaves, nodes 1 and 2 in reading order. The view of step 1
  // must hide both and that of step 2 only the second, which works because each view carries its
  // own limit of visible nodes.
  const ReadingSteps steps = ReadSteps(Notation::Preorder, TermText("+12"));
  EXPECT_EQ(Shape(ToTree(steps.PreorderTree(1)).get()), "+");
  EXPECT_EQ(Shape(ToTree(steps.PreorderTree(2)).get()), "+(1,_)");
  EXPECT_EQ(Shape(ToTree(steps.PreorderTree(3)).get()), "+(1,2)");
  ReadingSteps moved = ReadSteps(Notation::Postorder, TermText("12+"));
  // Taken before the move on purpose: the view points into the node table, whose storage `kept`
  // owns afterwards. `kept` has to live until the view has been read.
  const StepTree result = moved.Result();
  const ReadingSteps kept = std::move(moved);
  EXPECT_EQ(Shape(ToTree(result).get()), "+(1,2)") << "a move keeps the views valid";
}

TEST(ReadingSteps, AgreeWithThePlainReadersOnAnyText) {
  // A fixed seed, so a text that fails comes up again on the next run.
  std::mt19937 random(8);
  // The first set looks like arithmetic. The second mixes in letters, a space and '%', which the
  // readers treat differently by notation and which is also the placeholder sign of the sentence
  // patterns.
  const std::string alphabets[] = {"0123456789+-*/^()", "19az+-*/^() AZ%", ""};
  const Notation notations[] = {Notation::Preorder, Notation::Inorder, Notation::Postorder};
  // Includes both ends, the empty text and the longest one that TermText allows.
  for (std::size_t length = 0; length <= TermText::MaxLength; ++length) {
    for (const std::string& alphabet : alphabets) {
      const std::string text = RandomText(random, length, alphabet);
      // Adds the text to a failure message, since the property's own report is all that the
      // assertion compares.
      SCOPED_TRACE(text);
      // An empty answer means that no property is broken. The same text goes to all three readers,
      // and the first failure ends the test.
      for (const Notation notation : notations) ASSERT_EQ(BrokenStepProperty(notation, text), "");
    }
  }
}

}  // namespace
