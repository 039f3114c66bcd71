// The recording and the wording apart: what the recorder notes of each step,
// and the sentences written from events made by hand, with no reading.

#include "steps/step_sentences.h"

#include <gtest/gtest.h>

#include <string>

#include "steps/reading_steps.h"
#include "testsupport/english_check.h"

namespace {

// The return after the switch serves a value outside the enumeration; the switch has no default,
// so compilers that check for it can report a missing enumerator.
const char* NotationName(Notation notation) {
  switch (notation) {
    case Notation::Preorder:
      return "preorder";
    case Notation::Inorder:
      return "inorder";
    case Notation::Postorder:
      return "postorder";
  }
  return "?";
}

// Drops the notation, so PreorderOperator and PostorderOperator both become "Operator". The name
// alone does not identify a kind: RecordedKinds checks event.notation beside it, and RecordedEvent
// ends by comparing whole events.
const char* KindName(StepKind kind) {
  switch (kind) {
    case StepKind::Start:
      return "Start";
    case StepKind::PreorderLeaf:
      return "Leaf";
    case StepKind::PreorderOperator:
      return "Operator";
    case StepKind::PreorderMissing:
      return "Missing";
    case StepKind::PostorderOperand:
      return "Operand";
    case StepKind::PostorderOperator:
      return "Operator";
    case StepKind::InorderOpen:
      return "Open";
    case StepKind::InorderEmptyLevel:
      return "EmptyLevel";
    case StepKind::InorderClose:
      return "Close";
    case StepKind::InorderOperand:
      return "Operand";
    case StepKind::InorderOperatorWaits:
      return "Waits";
    case StepKind::InorderOperatorPushed:
      return "Pushed";
    case StepKind::InorderReduced:
      return "Reduced";
    case StepKind::InorderSubtermPushed:
      return "Subterm";
    case StepKind::Finished:
      return "Finished";
  }
  return "?";
}

struct KindsCase {
  Notation notation;
  const char* text;
  // The kind of each step's event, the notation's own kinds without its name.
  const char* kinds;
};

void PrintTo(const KindsCase& c, std::ostream* out) {
  *out << NotationName(c.notation) << " \"" << c.text << '"';
}

class RecordedKinds : public ::testing::TestWithParam<KindsCase> {};

// Joins the kind names with single spaces, so one string comparison covers the number, order and
// kind of the steps: "12" in preorder must give "Start Leaf Finished".
TEST_P(RecordedKinds, AreTheReadersStepsInOrder) {
  const KindsCase& c = GetParam();
  const ReadingSteps steps = ReadSteps(c.notation, TermText(c.text));
  std::string kinds;
  for (std::size_t step = 0; step < steps.Count(); ++step) {
    const StepEvent& event = steps.Event(step);
    EXPECT_EQ(event.notation, c.notation) << "step " << step;
    if (!kinds.empty()) kinds += ' ';
    kinds += KindName(event.kind);
  }
  EXPECT_EQ(kinds, c.kinds);
}

// In "1-2*3+4" the '+' waits twice: '*' is reduced first for its higher priority, then '-',
// because equal priority also goes first, which groups the text as (1-(2*3))+4. At the end of a
// text the operators still on the stack are reduced, top first, as after the last operand of
// "1+2*3". In "1+2)3" the ')' ends the reading, so '3' has no Operand step.
INSTANTIATE_TEST_SUITE_P(
    Readings, RecordedKinds,
    ::testing::Values(
        KindsCase{Notation::Preorder, "*+123", "Start Operator Operator Leaf Leaf Leaf Finished"},
        KindsCase{Notation::Preorder, "+1", "Start Operator Leaf Missing Finished"},
        KindsCase{Notation::Preorder, "", "Start Missing Finished"},
        KindsCase{Notation::Preorder, "12", "Start Leaf Finished"},
        KindsCase{Notation::Postorder, "12+", "Start Operand Operand Operator Finished"},
        KindsCase{Notation::Postorder, "+", "Start Operator Finished"},
        KindsCase{Notation::Postorder, "", "Start Finished"},
        KindsCase{Notation::Inorder, "1+2*3",
                  "Start Operand Pushed Operand Pushed Operand Reduced Reduced Finished"},
        KindsCase{Notation::Inorder, "2*3-4",
                  "Start Operand Pushed Operand Waits Reduced Pushed Operand Reduced Finished"},
        KindsCase{Notation::Inorder, "1-2*3+4",
                  "Start Operand Pushed Operand Pushed Operand Waits Reduced Waits Reduced Pushed "
                  "Operand Reduced Finished"},
        KindsCase{Notation::Inorder, "(1+2",
                  "Start Open Operand Pushed Operand Reduced Subterm Finished"},
        KindsCase{Notation::Inorder, "1+2)3",
                  "Start Operand Pushed Operand Close Reduced Finished"},
        KindsCase{Notation::Inorder, "()", "Start Open Close Subterm Finished"},
        KindsCase{Notation::Inorder, "(", "Start Open EmptyLevel Subterm Finished"},
        KindsCase{Notation::Inorder, "", "Start EmptyLevel Finished"}));

// A step's whole event as the recorder notes it.
struct EventCase {
  Notation notation;
  const char* text;
  // Counts steps from Start as 0, not characters: in "2*3-4" the fourth character is pushed at
  // step 6, after a waiting and a reducing step.
  std::size_t step;
  StepEvent event;
  const char* why;
};

void PrintTo(const EventCase& c, std::ostream* out) {
  *out << NotationName(c.notation) << " \"" << c.text << "\" step " << c.step << ": " << c.why;
}

// The shape is kept beside the root because the wording depends on it: a leaf is named by its
// character alone, a larger tree as the tree with that root. TreeMention{} is the empty tree or an
// unused slot.
constexpr TreeMention Leaf(unsigned char root) { return {TreeMention::Shape::Leaf, root}; }
constexpr TreeMention Tree(unsigned char root) { return {TreeMention::Shape::Tree, root}; }

// Leaves the other fields at StepEvent's defaults. They are checked all the same, since
// RecordedEvent compares whole events. The character stays 0 for steps such as InorderClose, whose
// event does not repeat the ')'.
StepEvent Event(StepKind kind, Notation notation, unsigned char character = 0) {
  StepEvent event;
  event.kind = kind;
  event.notation = notation;
  event.character = character;
  return event;
}

// Step 5 takes the '3', after Start, '+', '1', '*' and '2'. The left place of '*' is filled by
// then, so the event names '*' as neighbour and sets right.
EventCase PreorderPlace() {
  StepEvent event = Event(StepKind::PreorderLeaf, Notation::Preorder, '3');
  event.neighbour = '*';
  event.right = true;
  return {Notation::Preorder, "+1*23", 5, event, "the place is right of '*'"};
}

// After Start, '+' and '-', step 3 finds no character. The inner '-' is named, not the outer '+',
// and right keeps its default for the left place.
EventCase PreorderMissingLeft() {
  StepEvent event = Event(StepKind::PreorderMissing, Notation::Preorder);
  event.neighbour = '-';
  return {Notation::Preorder, "+-", 3, event, "the text ends before the left operand of '-'"};
}

// By step 4 '+' has joined '1' and '2', so one tree is on the stack. The right operand is taken
// first, hence the left one is missing.
EventCase PostorderOneOperand() {
  StepEvent event = Event(StepKind::PostorderOperator, Notation::Postorder, '*');
  event.operands = 1;
  event.rightOperand = Tree('+');
  return {Notation::Postorder, "12+*", 4, event, "only the right operand is there"};
}

// '+' waits for '*' at step 6, '*' is reduced at step 7, and step 8 compares '+' with the '-' now
// on top. The neighbour is the operator of this comparison, not of the first.
EventCase InorderWaitsAgain() {
  StepEvent event = Event(StepKind::InorderOperatorWaits, Notation::Inorder, '+');
  event.neighbour = '-';
  event.again = true;
  return {Notation::Inorder, "1-2*3+4", 8, event, "compared once more after a reduction"};
}

// '-' waited at step 4 and '*' was reduced at step 5. At step 6 no operator is left to compare
// with, so the neighbour keeps its default.
EventCase InorderPushedOnEmpty() {
  StepEvent event = Event(StepKind::InorderOperatorPushed, Notation::Inorder, '-');
  event.again = true;
  return {Notation::Inorder, "2*3-4", 6, event, "the stack is empty after the reduction"};
}

// Step 6 has reduced '*' with '2' and '3'. At step 7 '+' takes that tree from the top as its right
// operand, then '1' from below as its left.
EventCase InorderReducedBoth() {
  StepEvent event = Event(StepKind::InorderReduced, Notation::Inorder, '+');
  event.operands = 2;
  event.rightOperand = Tree('*');
  event.leftOperand = Leaf('1');
  return {Notation::Inorder, "1+2*3", 7, event, "a tree and a leaf as operands"};
}

// Levels are counted from 0 for the outermost, so the first ')' after two '(' closes level 2.
EventCase InorderCloseInside() {
  StepEvent event = Event(StepKind::InorderClose, Notation::Inorder);
  event.level = 2;
  return {Notation::Inorder, "((1))", 4, event, "')' closes the second level"};
}

// No operator joins the three operands, so only the last becomes the level's result. The other two
// are counted in released and listed in text order; closed keeps its default because no ')' was
// read.
EventCase InorderSubtermReleases() {
  StepEvent event = Event(StepKind::InorderSubtermPushed, Notation::Inorder);
  event.result = Leaf('3');
  event.released = 2;
  event.releasedTrees = {Leaf('1'), Leaf('2'), TreeMention{}};
  return {Notation::Inorder, "(123", 5, event, "the text ends inside, two trees left over"};
}

// The ')' is step 5, the reduction of '*' step 6, and only step 7 hands the result up. The event
// therefore carries closed itself, to tell this end from the end of the text.
EventCase InorderSubtermClosed() {
  StepEvent event = Event(StepKind::InorderSubtermPushed, Notation::Inorder);
  event.closed = true;
  event.result = Tree('*');
  return {Notation::Inorder, "(1*2)", 7, event, "')' closed the level"};
}

// Step 1 opens the level and step 2 meets the end of the text. Level 1 tells this from the empty
// text, which has the same kind but another sentence.
EventCase InorderEmptyInside() {
  StepEvent event = Event(StepKind::InorderEmptyLevel, Notation::Inorder);
  event.level = 1;
  return {Notation::Inorder, "(", 2, event, "the text ends after '('"};
}

// releasedTrees has three slots while released keeps the full number: of the four trees below '5',
// the '4' is counted but not listed.
EventCase FinishedWithUnreadAndDiscarded() {
  StepEvent event = Event(StepKind::Finished, Notation::Postorder);
  event.result = Leaf('5');
  event.released = 4;
  event.releasedTrees = {Leaf('1'), Leaf('2'), Leaf('3')};
  return {Notation::Postorder, "12345", 6, event, "four trees not in the result"};
}

// The ')' ends the reading at step 4 and '+' is reduced at step 5. unread counts the characters
// after the ')', not the ')' itself.
EventCase FinishedUnread() {
  StepEvent event = Event(StepKind::Finished, Notation::Inorder);
  event.result = Tree('+');
  event.unread = 2;
  return {Notation::Inorder, "1+2)*3", 6, event, "'*3' left unread"};
}

class RecordedEvent : public ::testing::TestWithParam<EventCase> {};

// The fields are compared one by one first, so that a failure names the field; the comparison of
// whole events alone would only say that they differ.
TEST_P(RecordedEvent, HoldsWhatTheStepsSentenceNeeds) {
  const EventCase& c = GetParam();
  const ReadingSteps steps = ReadSteps(c.notation, TermText(c.text));
  // This has to be an ASSERT: an EXPECT would go on and ask for a step the reading does not have.
  ASSERT_LT(c.step, steps.Count());
  const StepEvent& event = steps.Event(c.step);
  // The std::string makes this a comparison of the texts, not of the pointers to them.
  EXPECT_EQ(KindName(event.kind), std::string(KindName(c.event.kind)));
  EXPECT_EQ(event.character, c.event.character);
  EXPECT_EQ(event.neighbour, c.event.neighbour);
  EXPECT_EQ(event.right, c.event.right);
  EXPECT_EQ(event.again, c.event.again);
  EXPECT_EQ(event.closed, c.event.closed);
  EXPECT_EQ(event.level, c.event.level);
  EXPECT_EQ(event.operands, c.event.operands);
  EXPECT_EQ(event.rightOperand, c.event.rightOperand);
  EXPECT_EQ(event.leftOperand, c.event.leftOperand);
  EXPECT_EQ(event.result, c.event.result);
  EXPECT_EQ(event.released, c.event.released);
  EXPECT_EQ(event.releasedTrees, c.event.releasedTrees);
  EXPECT_EQ(event.unread, c.event.unread);
  // Nothing else: the events are equal as a whole.
  EXPECT_TRUE(event == c.event);
}

INSTANTIATE_TEST_SUITE_P(Steps, RecordedEvent,
                         ::testing::Values(PreorderPlace(), PreorderMissingLeft(),
                                           PostorderOneOperand(), InorderWaitsAgain(),
                                           InorderPushedOnEmpty(), InorderReducedBoth(),
                                           InorderCloseInside(), InorderSubtermReleases(),
                                           InorderSubtermClosed(), InorderEmptyInside(),
                                           FinishedWithUnreadAndDiscarded(), FinishedUnread()));

// An event made by hand, with the text it was read from, and its sentence:
// the wording needs no reading, only the event.
struct WordingCase {
  StepEvent event;
  // Matters where the event has unread characters: for FinishedUnread the last two bytes of
  // "1+2)*3" supply the '*3' in the sentence.
  const char* text;
  const char* sentence;
};

void PrintTo(const WordingCase& c, std::ostream* out) {
  *out << KindName(c.event.kind) << " \"" << c.sentence << '"';
}

// Reuses the event that RecordedEvent expects of the recorder, so recording and wording are held
// to the same value and cannot drift apart.
WordingCase Wording(const EventCase& recorded, const char* sentence) {
  return {recorded.event, recorded.text, sentence};
}

WordingCase Start(Notation notation, const char* sentence) {
  return {Event(StepKind::Start, notation), "", sentence};
}

WordingCase Close(std::uint8_t level, const char* sentence) {
  StepEvent event = Event(StepKind::InorderClose, Notation::Inorder);
  event.level = level;
  return {event, "", sentence};
}

WordingCase Subterm(bool closed, TreeMention result, const char* sentence) {
  StepEvent event = Event(StepKind::InorderSubtermPushed, Notation::Inorder);
  event.closed = closed;
  event.result = result;
  return {event, "", sentence};
}

class SentenceOfEvent : public ::testing::TestWithParam<WordingCase> {};

// Sets no language, so the cases rely on German being in effect; a test that switched it and left
// it so would break them.
TEST_P(SentenceOfEvent, IsWrittenFromTheEventAlone) {
  const WordingCase& c = GetParam();
  EXPECT_EQ(StepSentence(c.event, c.text), c.sentence);
}

// Single fields turn the wording. With one operand the left subtree is missing, with none both
// are. A push with again set says that the stack is empty now, one without it gives the priority.
// Two released trees are named, four only counted. A space appears as '␣' to be visible between
// the quotes.
INSTANTIATE_TEST_SUITE_P(
    German, SentenceOfEvent,
    ::testing::Values(
        Start(Notation::Preorder,
              "Der Preorder-Leser beginnt: das erste Zeichen wird die Wurzel des Baums."),
        Start(Notation::Postorder, "Der Postorder-Leser beginnt mit einem leeren Stapel."),
        Wording(PreorderPlace(), "'3' ist kein Operator: ein Blatt als rechter Operand von '*'."),
        WordingCase{Event(StepKind::PreorderOperator, Notation::Preorder, '%'), "",
                    "'%' ist ein Operator: ein Knoten als Wurzel des Baums; es folgen sein linker "
                    "und sein rechter Operand."},
        Wording(PreorderMissingLeft(),
                "Der Text ist zu Ende. Dem Operator '-' fehlt ein Operand: der linke Teilbaum "
                "bleibt leer."),
        WordingCase{Event(StepKind::PreorderMissing, Notation::Preorder), "",
                    "Der Text ist leer: der Baum bleibt leer."},
        Wording(PostorderOneOperand(),
                "'*' ist ein Operator: er nimmt den Baum mit der Wurzel '+' als rechten "
                "Operanden vom Stapel. Dem Operator '*' fehlt ein Operand: der linke Teilbaum "
                "bleibt leer. Sein Baum kommt auf den Stapel."),
        WordingCase{Event(StepKind::PostorderOperator, Notation::Postorder, ' '), "",
                    "'␣' ist kein Operand, also ein Operator, aber der Stapel ist leer. Dem "
                    "Operator '␣' fehlen beide Operanden: beide Teilbäume bleiben leer. Sein Baum "
                    "kommt auf den Stapel."},
        Wording(InorderWaitsAgain(),
                "'+' hat keine höhere Priorität als '-', das jetzt oben auf dem Operatorstapel "
                "liegt: zuerst wird auch '-' zusammengefasst."),
        Wording(InorderPushedOnEmpty(),
                "Der Operatorstapel ist jetzt leer: '-' kommt auf den Operatorstapel."),
        WordingCase{Event(StepKind::InorderOperatorPushed, Notation::Inorder, '^'), "",
                    "'^' hat die Priorität 3, der Operatorstapel ist leer: '^' kommt auf den "
                    "Operatorstapel."},
        Wording(InorderReducedBoth(),
                "Zusammenfassen: '+' nimmt den Baum mit der Wurzel '*' als rechten und '1' als "
                "linken Operanden."),
        WordingCase{Event(StepKind::InorderEmptyLevel, Notation::Inorder), "",
                    "Der Text ist leer: der leere Baum kommt auf den Operandenstapel."},
        Wording(InorderEmptyInside(),
                "Der Text ist zu Ende: der leere Baum kommt auf den Operandenstapel der Ebene."),
        Close(0, "')' steht auf der äußersten Ebene: hier endet das Lesen."),
        Close(2, "')' schließt die Klammerebene."),
        Wording(InorderSubtermReleases(),
                "Der Text endet ohne ')': die Klammerebene ist trotzdem fertig: ihr Ergebnis, '3', "
                "kommt auf den Operandenstapel der Ebene darüber. Zu ihrem Ergebnis gehören '1' "
                "und '2' nicht."),
        Wording(InorderSubtermClosed(),
                "Die Klammerebene ist fertig: ihr Ergebnis, der Baum mit der Wurzel '*', kommt auf "
                "den Operandenstapel der Ebene darüber."),
        Subterm(true, TreeMention{},
                "Die Klammerebene ist fertig: ihr Ergebnis, der leere Baum, kommt auf den "
                "Operandenstapel der Ebene darüber."),
        Wording(FinishedWithUnreadAndDiscarded(),
                "Das Lesen ist beendet: das Ergebnis ist '5', der Baum des letzten Zeichens. Zum "
                "Ergebnis gehören 4 weitere Bäume nicht."),
        Wording(FinishedUnread(),
                "Das Lesen ist beendet: das Ergebnis ist der Baum mit der Wurzel '+'. '*3' bleibt "
                "ungelesen.")));

class EnglishSentenceOfEvent : public InEnglish<::testing::TestWithParam<WordingCase>> {};

// The events are also in the German list and hold no words, so the language must be chosen when
// the sentence is written, not when the step is recorded.
TEST_P(EnglishSentenceOfEvent, IsWrittenInTheLanguageOfTheMoment) {
  const WordingCase& c = GetParam();
  EXPECT_EQ(StepSentence(c.event, c.text), c.sentence);
}

INSTANTIATE_TEST_SUITE_P(
    English, EnglishSentenceOfEvent,
    ::testing::Values(
        Wording(PreorderMissingLeft(),
                "The text has ended. The operator '-' is missing an operand: its left subtree "
                "stays empty."),
        Wording(InorderReducedBoth(),
                "Combining: '+' takes the tree with the root '*' as its right operand and '1' as "
                "its left operand.")));

}  // namespace
