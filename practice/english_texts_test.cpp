// The practice sentences in English: a few of each kind exactly, and every
// task and check of many series free of German.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/term_text.h"
#include "notation/preorder_reader.h"
#include "practice/answer_check.h"
#include "practice/exercise.h"
#include "practice/practice_feedback.h"
#include "testsupport/english_check.h"
#include "testsupport/random_text.h"

namespace {

// Sets only what the checks here read. The given notation and the solution stay as a new Exercise
// has them, so the expected sentences must come from the kind, the asked notation and the tree.
Exercise Task(ExerciseKind kind, Asked asked, std::string_view preorder) {
  Exercise task;
  task.kind = kind;
  task.asked = asked;
  TermText text(preorder);
  task.tree = ReadPreorder(text);
  return task;
}

// A wrong answer and the complete list of English lines it must get, in order.
struct ExplanationCase {
  ExerciseKind kind;
  Asked asked;
  const char* preorder;
  const char* answer;
  std::vector<std::string> explanation;
};

void PrintTo(const ExplanationCase& c, std::ostream* out) {
  *out << '"' << c.preorder << "\" answered \"" << c.answer << '"';
}

// InEnglish wraps the gtest base class, so it serves the parameter tests here and, with its
// default argument, the plain tests further down.
class EnglishExplanation : public InEnglish<::testing::TestWithParam<ExplanationCase>> {};

TEST_P(EnglishExplanation, SaysWhereAndWhyTheAnswerIsWrong) {
  const ExplanationCase& c = GetParam();
  // The exercise is a temporary and is gone after this statement. The check's node pointers would
  // dangle from here on, so the test reads only the verdict and the explanation, which owns its
  // strings.
  const AnswerCheck check = CheckAnswer(Task(c.kind, c.asked, c.preorder), c.answer);
  EXPECT_FALSE(check.right);
  EXPECT_EQ(check.explanation, c.explanation);
}

// Some rows turn on a count. "/9+*248" is 924*8+/ in postorder, so "9+" goes wrong at position 2,
// where '+' precedes both its subtrees, 24* and 8. In "*+12+34" the tree's only '+' is used up by
// position 2, hence "again". "((1-(7-3)" opens three parentheses and closes one. The answer "1" is
// a term by itself; its single node stands where the tree has '+', so 1 node differs, in the
// singular.
INSTANTIATE_TEST_SUITE_P(
    Answers, EnglishExplanation,
    ::testing::Values(
        ExplanationCase{ExerciseKind::Auswerten,
                        Asked::Value,
                        "^99",
                        "387420489",
                        {"Mathematically correct: 387420489. Zelkor computes in 16 bits: −28343.",
                         "The intermediate results in the order of evaluation:",
                         "9^9 = −28343 (mathematically 387420489)"}},
        ExplanationCase{
            ExerciseKind::Auswerten,
            Asked::Value,
            "+^991",
            "7",
            {"Zelkor computes in 16 bits: an intermediate result outside −32768 to 32767 "
             "overflows and is shifted by a multiple of 65536.",
             "The intermediate results in the order of evaluation:",
             "9^9 = −28343 (mathematically 387420489)", "9^9+1 = −28342"}},
        ExplanationCase{
            ExerciseKind::Auswerten,
            Asked::Value,
            "-5/1a",
            "five",
            {"The answer is not a whole number.", "In Zelkor, a division by 0 gives 32767.",
             "The intermediate results in the order of evaluation:", "1/a = 32767 (division by 0)",
             "5-1/a = −32762"}},
        ExplanationCase{ExerciseKind::Reihenfolge,
                        Asked::Postorder,
                        "/9+*248",
                        "9+",
                        {"Correct so far: 9.", "Position 2 holds '+'; it should be '2'.",
                         "In postorder, the operator '+' comes only after both its subtrees, 24* "
                         "and 8.",
                         "Next comes the subtree 24*."}},
        ExplanationCase{ExerciseKind::Umschreiben,
                        Asked::Preorder,
                        "*+12-34",
                        "*+12+34",
                        {"Correct so far: *+12.", "Position 5 holds '+'; it should be '-'.",
                         "'+' does not occur in the tree again.", "Next comes the subtree -34.",
                         "Read as a term, your answer gives a different tree: 1 node differs from "
                         "the exercise tree."}},
        ExplanationCase{ExerciseKind::Umschreiben,
                        Asked::Inorder,
                        "*+123",
                        "1+2*3",
                        {"Without parentheses, 1+2*3 is read as 1+(2*3).",
                         "The subterm 1+2 must be in parentheses here."}},
        ExplanationCase{
            ExerciseKind::Umschreiben,
            Asked::Inorder,
            "-1-73",
            "((1-(7-3)",
            {"The answer is not a complete infix term.", "2 closing parentheses are missing."}},
        ExplanationCase{
            ExerciseKind::Ablesen,
            Asked::Postorder,
            "+12",
            "1",
            {"Correct so far: 1.", "The answer ends after character 1, too early.",
             "Next comes the operand '2'.",
             "Read as a term, your answer gives a different tree: 1 node differs from the "
             "exercise tree."}}));

// The first three fields pick a generated task, with `notation` the form it is given in and
// `asked` the form wanted; `task` is the sentence it must then carry.
struct TaskCase {
  ExerciseKind kind;
  Notation notation;
  Asked asked;
  const char* task;
};

void PrintTo(const TaskCase& c, std::ostream* out) { *out << c.task; }

class EnglishTask : public InEnglish<::testing::TestWithParam<TaskCase>> {};

// A series made in English asks in English; the code, the kind and the
// notations in its JSON stay the names a program reads.
TEST_P(EnglishTask, AsksInEnglish) {
  const TaskCase& c = GetParam();
  // The kind is fixed, but the two notations come out of the generator, so seeds are tried until
  // one gives the wanted pair. The limit turns a combination that does not turn up into a failure
  // instead of an endless loop.
  for (std::uint32_t seed = 0;; ++seed) {
    ASSERT_LT(seed, 1000u) << "no task of this kind and these notations";
    const Exercise task = MakeExercise({2, c.kind, seed}, 1);
    if (task.notation != c.notation || task.asked != c.asked) continue;
    EXPECT_EQ(task.task, c.task);
    const std::string json = ExerciseJson(task);
    // The quotes belong to the searched text, so the name has to be the whole value of the field
    // and not a part of it.
    EXPECT_NE(json.find("\"kind\":\"" + std::string(KindName(c.kind)) + "\""), std::string::npos);
    EXPECT_NE(json.find("\"asked\":\"" + std::string(AskedName(c.asked)) + "\""),
              std::string::npos);
    // Works as a plain search because the expected sentences have no quotes or backslashes, which
    // JSON would escape.
    EXPECT_NE(json.find("\"task\":\"" + std::string(c.task) + "\""), std::string::npos) << json;
    break;
  }
}

// Asking for inorder has two wordings: rewriting a term mentions the parentheses it needs, while
// naming the nodes of a tree does not, since parentheses are not nodes.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EnglishTask,
    ::testing::Values(
        TaskCase{ExerciseKind::Umschreiben, Notation::Preorder, Asked::Inorder,
                 "Write the prefix term in inorder notation, with the parentheses it needs."},
        TaskCase{ExerciseKind::Umschreiben, Notation::Inorder, Asked::Postorder,
                 "Write the infix term in postorder notation."},
        TaskCase{ExerciseKind::Ablesen, Notation::Inorder, Asked::Preorder,
                 "Write the tree shown in preorder notation."},
        TaskCase{ExerciseKind::Auswerten, Notation::Postorder, Asked::Value,
                 "Work out the value of the postfix term as Zelkor computes it, in 16 bits."},
        TaskCase{ExerciseKind::Reihenfolge, Notation::Preorder, Asked::Inorder,
                 "Name the nodes of the tree shown in inorder."}));

using EnglishPractice = InEnglish<>;

TEST_F(EnglishPractice, TheCheckAndTheRulesSpeakEnglish) {
  const Exercise task = Task(ExerciseKind::Umschreiben, Asked::Postorder, "+12");
  EXPECT_EQ(AnswerCheckText(CheckAnswer(task, "12+")), "Correct.\n");
  // An empty answer gets this one sentence, with no position and no expected subtree.
  EXPECT_EQ(AnswerCheckText(CheckAnswer(task, "")), "Wrong.\nThe answer is empty.\n");
  EXPECT_EQ(OrderRule(Notation::Postorder),
            "Postorder: first the left subtree, then the right subtree, then their root.");
  // The two raw literals join into one string without a line break, so the JSON is compared
  // exactly, field order included.
  EXPECT_EQ(PracticeTaskJson(task),
            R"({"order":[],"rule":"Postorder: first the left subtree, then the right subtree, )"
            R"(then their root."})");
}

// Every task of many series and the check of many wrong answers to it are
// English. The answers are made of characters that spell no word of either
// language, so that a German word found can only come from the program.
TEST_F(EnglishPractice, NoTaskOrCheckLeavesGermanInItsTexts) {
  std::mt19937 random(5);
  // Digits, operators and parentheses let some answers read as terms; '#' and 'ä' bring in
  // characters that belong to no term.
  const std::string alphabet = "0123456789+-*/^()ax #\u00E4";
  for (int level = LowestLevel; level <= HighestLevel; ++level) {
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
      // The second argument runs from 1 to 5 as the seed goes up, and no kind is fixed.
      const Exercise task = MakeExercise({level, std::nullopt, seed * 104729u}, 1 + seed % 5);
      ASSERT_EQ(GermanWordsIn(task.task), std::vector<std::string>{}) << task.task;
      // Right, too long, too short, a character once more, the order reversed.
      std::vector<std::string> answers{"",
                                       task.solution,
                                       task.solution + "1",
                                       task.solution.substr(0, task.solution.size() / 2),
                                       task.solution.substr(0, 1) + task.solution,
                                       std::string(task.solution.rbegin(), task.solution.rend())};
      // Six random texts join the six answers made from the solution, so twelve answers are
      // checked for each task, the right one among them.
      for (int i = 0; i < 6; ++i) answers.push_back(RandomText(random, random() % 20, alphabet));
      for (const std::string& answer : answers) {
        const AnswerCheck check = CheckAnswer(task, answer);
        // The verdict, the explanation and the task's JSON are searched together. The loop below
        // has to run before the search; it swaps the two UTF-8 bytes of each 'ä' for '#', and as
        // that puts no new 'ä' in, it comes to an end.
        std::string shown = AnswerCheckText(check) + PracticeTaskJson(task);
        // The pupil's own 'ä' is quoted back; it is not the program's word.
        for (std::size_t at; (at = shown.find("\u00E4")) != std::string::npos;)
          shown.replace(at, 2, "#");
        // An assertion, so the first German word stops the test with the answer and the full text,
        // instead of repeating itself over the many tasks still to come.
        ASSERT_EQ(GermanWordsIn(shown), std::vector<std::string>{}) << answer << "\n" << shown;
      }
    }
  }
}

}  // namespace
