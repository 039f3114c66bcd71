// The core's sentences in English: a few of each kind exactly, and every
// text of many readings free of German.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "notation/spoken_node.h"
#include "notation/subterm_values.h"
#include "steps/reading_notice.h"
#include "steps/reading_steps.h"
#include "steps/step_texts.h"
#include "testsupport/english_check.h"
#include "testsupport/random_text.h"

namespace {

// `step` counts from 0, and step 0 is the start, recorded before any character is taken. For
// "*+123" step 1 therefore belongs to '*' and step 2 to '+'.
struct SentenceCase {
  Notation notation;
  const char* text;
  std::size_t step;
  const char* sentence;
};

// gtest finds this overload through the namespace of SentenceCase. It names a failing case by its
// text and step, since a struct without a printer is shown as raw bytes.
void PrintTo(const SentenceCase& c, std::ostream* out) {
  *out << '"' << c.text << "\" step " << c.step;
}

// The language has to be set before the body runs, because ReadSteps writes all the sentences
// itself and later calls only cut pieces out of them.
class EnglishStepSentence : public InEnglish<::testing::TestWithParam<SentenceCase>> {};

// The step number is checked with ASSERT, because Sentence indexes the step table without a check
// of its own. The view that Sentence returns points into `steps`, which must stay alive for the
// comparison.
TEST_P(EnglishStepSentence, SaysWhatTheReaderDid) {
  const SentenceCase& c = GetParam();
  const ReadingSteps steps = ReadSteps(c.notation, TermText(c.text));
  ASSERT_LT(c.step, steps.Count());
  EXPECT_EQ(steps.Sentence(c.step), c.sentence);
}

// Inorder step numbers include steps that take no character. "2*3-4" runs: 0 start, 1 '2', 2 '*'
// pushed, 3 '3', 4 '-' waits, 5 '*' combined, 6 '-' pushed. In "1+2)3" the ')' is step 4, and
// combining '+' comes after it as step 5, so the reading finishes at step 6.
INSTANTIATE_TEST_SUITE_P(
    Readers, EnglishStepSentence,
    ::testing::Values(
        SentenceCase{Notation::Preorder, "*+123", 0,
                     "The preorder reader starts: the first character becomes the root of the "
                     "tree."},
        SentenceCase{Notation::Preorder, "*+123", 2,
                     "'+' is an operator: it becomes a node, the left operand of '*'; its left "
                     "and right operands follow."},
        SentenceCase{Notation::Preorder, "+1", 2,
                     "'1' is not an operator: it becomes a leaf, the left operand of '+'."},
        SentenceCase{Notation::Preorder, "+1", 3,
                     "The text has ended. The operator '+' is missing an operand: its right "
                     "subtree stays empty."},
        SentenceCase{Notation::Postorder, "12+", 3,
                     "'+' is an operator: it pops '2' off the stack as its right operand and "
                     "'1' as its left operand. Its tree is pushed onto the stack."},
        SentenceCase{Notation::Postorder, "+", 1,
                     "'+' is an operator, but the stack is empty. The operator '+' is missing "
                     "both operands: both subtrees stay empty. Its tree is pushed onto the "
                     "stack."},
        SentenceCase{Notation::Postorder, "12345+", 7,
                     "Reading is finished: the result is the tree with the root '+', the tree of "
                     "the last character. Not part of the result: '1', '2' and '3'."},
        SentenceCase{Notation::Postorder, "1234567", 8,
                     "Reading is finished: the result is '7', the tree of the last character. "
                     "Not part of the result: 6 more trees."},
        SentenceCase{Notation::Inorder, "2*3-4", 4,
                     "'-' has priority 1, no higher than '*' on top of the operator stack: '*' "
                     "is combined first."},
        SentenceCase{Notation::Inorder, "2*3-4", 6,
                     "The operator stack is now empty: '-' is pushed onto the operator stack."},
        SentenceCase{Notation::Inorder, "1+2*3", 7,
                     "Combining: '+' takes the tree with the root '*' as its right operand and "
                     "'1' as its left operand."},
        SentenceCase{Notation::Inorder, "(1+2", 6,
                     "The text ends without ')': the parenthesis level is complete all the same: "
                     "its result, the tree with the root '+', is pushed onto the operand stack "
                     "of the level above."},
        SentenceCase{Notation::Inorder, "1+2)3", 4,
                     "')' stands on the outermost level: reading ends here."},
        SentenceCase{Notation::Inorder, "1+2)3", 6,
                     "Reading is finished: the result is the tree with the root '+'. '3' is "
                     "left unread."}));

// `lines` is the whole notice in order, so a line too many fails a case just as a missing one
// does.
struct NoticeCase {
  Notation notation;
  const char* text;
  std::vector<std::string> lines;
};

void PrintTo(const NoticeCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class EnglishReadingNotice : public InEnglish<::testing::TestWithParam<NoticeCase>> {};

TEST_P(EnglishReadingNotice, SaysWhatTheTreeLacks) {
  const NoticeCase& c = GetParam();
  EXPECT_EQ(ReadingNotice(ReadSteps(c.notation, TermText(c.text))), c.lines);
}

// The cases sit on both sides of the listing limit. "12345+" leaves three trees over and names all
// of them; "1234567+" leaves five, names three and counts two. In "+++++" the first four operators
// lack one operand and the last lacks both; only three get a line, so the last one disappears into
// "2 more".
INSTANTIATE_TEST_SUITE_P(
    Readings, EnglishReadingNotice,
    ::testing::Values(
        NoticeCase{Notation::Inorder, "(1+2)*3)-4*5", {"Not read: -4*5"}},
        NoticeCase{Notation::Postorder, "123", {"Not in the tree: 1 and 2"}},
        NoticeCase{Notation::Postorder, "12345+", {"Not in the tree: 1, 2 and 3"}},
        NoticeCase{Notation::Postorder, "1234567+", {"Not in the tree: 1, 2, 3 and 2 more"}},
        NoticeCase{Notation::Preorder, "+1", {"The operator '+' is missing an operand."}},
        NoticeCase{Notation::Postorder, "+", {"The operator '+' is missing both operands."}},
        NoticeCase{
            Notation::Preorder,
            "+++++",
            {"The operator '+' is missing an operand.", "The operator '+' is missing an operand.",
             "The operator '+' is missing an operand.", "2 more operators are missing operands."}},
        NoticeCase{Notation::Inorder, ")(", {"Not read: (", "The tree is empty."}}));

using EnglishStepTexts = InEnglish<>;

// "(1+2" gives eight steps, numbered 0 to 7, and the form shows the last number as the total. Step
// 2 takes '1': the '-' under the text marks the '(' read before it, the '^' the character taken
// now.
TEST_F(EnglishStepTexts, TheTextFormNamesEveryPartInEnglish) {
  const ReadingSteps steps = ReadSteps(Notation::Inorder, TermText("(1+2"));
  EXPECT_EQ(StepText(steps, 2),
            "Step 2 of 7\n"
            "Text: (1+2\n"
            "      -^\n"
            "'1' is an operand: its leaf is pushed onto the operand stack.\n"
            "Outermost level: operands: empty | operators: empty\n"
            "Parenthesis level 1, being read: operands: 1 | operators: empty\n");
  // The same state as above on a single line, where each stack is named in full and the top of the
  // stack is pointed out.
  EXPECT_EQ(StepStateName(steps, 2),
            "Outermost level: Operand stack: empty; Operator stack: empty. Parenthesis level 1, "
            "being read: Operand stack: 1 on top; Operator stack: empty");
  // The empty text still has two steps, the start and the finish, so step 1 is the last one.
  EXPECT_EQ(StepText(ReadSteps(Notation::Postorder, TermText("")), 1),
            "Step 1 of 1\nText:\nReading is finished: the result is the empty tree.\n"
            "Result: ∅\n");
  // '+' pops '3' as its right and '2' as its left operand, so '1' stays below it on the stack and
  // ends up outside the result.
  const ReadingSteps last = ReadSteps(Notation::Postorder, TermText("123+"));
  EXPECT_EQ(StepStateName(last, last.Count() - 1), "Result: +(2,3); not in the result: 1");
  // After step 2 the leaf '1' fills the left side of '+', and the box stands for the right side
  // that has yet to be read.
  EXPECT_EQ(StepStateName(ReadSteps(Notation::Preorder, TermText("+1")), 2),
            "Tree being built: +(1,□)");
  EXPECT_EQ(LevelName(0), "Outermost level");
  // Levels count from 0, so of three levels number 2 is the innermost, and only that one carries
  // the note "being read".
  EXPECT_EQ(LevelCaption(2, 3), "Parenthesis level 2, being read");
  // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their
  // addresses.
  EXPECT_STREQ(zelkor::Translate("Schritte", InnermostLevelNote), "being read");
}

// Every text of a reading, for any term the alphabet makes, is English. The
// alphabet spells no word of either language, so that a German word found
// can only come from the program.
TEST_F(EnglishStepTexts, NoReadingLeavesGermanInItsTexts) {
  // The fixed seed makes each run draw the same numbers, so a failing text can be reproduced.
  std::mt19937 random(17);
  const std::string alphabet = "0123456789+-*/^()#ax ";
  for (int round = 0; round < 600; ++round) {
    // Lengths run from 0 to 39, so the empty text can come up too.
    const std::string text = RandomText(random, random() % 40, alphabet);
    for (const Notation notation : {Notation::Preorder, Notation::Inorder, Notation::Postorder}) {
      const ReadingSteps steps = ReadSteps(notation, TermText(text));
      std::vector<std::string> texts = ReadingNotice(steps);
      texts.push_back(StepsText(steps));
      texts.push_back(StepsJsonLines(steps));
      // The state names are asked for step by step, the start and the finish included.
      for (std::size_t step = 0; step < steps.Count(); ++step)
        texts.push_back(StepStateName(steps, step));
      // An empty result gives a null tree. The tooltip and the spoken tree are given the pointer
      // even then, but SpokenNodeName takes a reference and so needs a node.
      const std::unique_ptr<TBinBaum> tree = ToTree(steps.Result());
      texts.push_back(SubtermTooltip(tree.get()));
      texts.push_back(SpokenTree(tree.get()));
      if (tree) texts.push_back(SpokenNodeName(*tree));
      for (const std::string& shown : texts) {
        // ASSERT_EQ leaves the test at the first German word found, and the message shows both the
        // term and the text that holds the word.
        ASSERT_EQ(GermanWordsIn(shown), std::vector<std::string>{}) << text << "\n" << shown;
      }
    }
  }
}

}  // namespace
