/*
 * Checks whole exercises. Pinned JSON lines fix what given codes produce, and large samples from
 * ManyTasks are measured against a table of what each level promises: operator counts, allowed
 * characters, tree height and the share of parentheses, letters and lopsided trees. Further tests
 * read each term back into a tree and recompute its solution, and look at the mix of kinds, the
 * task sentences and the JSON escaping. The samples come from fixed seeds, so a failure repeats
 * exactly.
 */
#include "practice/exercise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>

#include "drawing/tree_drawing.h"
#include "notation/infix_text.h"
#include "notation/subterm_values.h"
#include "notation/term_evaluator.h"
#include "notation/term_writers.h"
#include "testsupport/case_names.h"
#include "testsupport/tree_shape.h"

namespace {

// The first tasks of a few series, exactly: the same code must give the same
// tasks on every platform and in every later version.
struct PinnedCase {
  const char* code;
  // ExerciseJson of the tasks 1, 2 and so on; the number of lines decides how long a series is
  // made.
  std::vector<std::string> lines;
};

// The first three codes are the mixed series of seed 12345 at levels 1, 2 and 5; the last has a
// fixed kind, with seed 7 at level 2. The raw strings spare the JSON quotes their escapes. Since
// the task sentence is part of a line, a reworded text fails here too.
const PinnedCase kPinned[] = {
    {"222CD6TZ",
     {R"json({"code":"222CD6TZ","number":1,"level":1,"kind":"reihenfolge","notation":"inorder","term":"6+5-2","asked":"postorder","task":"Nenne die Knoten des gezeichneten Baums in Postorder-Reihenfolge.","solution":"65+2-"})json",
      R"json({"code":"222CD6TZ","number":2,"level":1,"kind":"auswerten","notation":"postorder","term":"86+","asked":"value","task":"Berechne den Wert des Postfixterms, wie Zelkor in 16 Bit rechnet.","solution":"14"})json",
      R"json({"code":"222CD6TZ","number":3,"level":1,"kind":"umschreiben","notation":"preorder","term":"-92","asked":"postorder","task":"Schreibe den Präfixterm in Postorder-Notation.","solution":"92-"})json"}},
    {"222CD6YG",
     {R"json({"code":"222CD6YG","number":1,"level":2,"kind":"ablesen","notation":"inorder","term":"2+(9-8/3)","asked":"preorder","task":"Schreibe den gezeichneten Baum in Preorder-Notation.","solution":"+2-9/83"})json",
      R"json({"code":"222CD6YG","number":2,"level":2,"kind":"reihenfolge","notation":"preorder","term":"-1-9**782","asked":"inorder","task":"Nenne die Knoten des gezeichneten Baums in Inorder-Reihenfolge.","solution":"1-9-7*8*2"})json"}},
    {"222CD7F6",
     {R"json({"code":"222CD7F6","number":1,"level":5,"kind":"auswerten","notation":"inorder","term":"a*(9/(4+((4*(6/(3/(6/9^2-9)))-1)*1+7)))","asked":"value","task":"Berechne den Wert des Infixterms, wie Zelkor in 16 Bit rechnet.","solution":"0"})json",
      R"json({"code":"222CD7F6","number":2,"level":5,"kind":"umschreiben","notation":"postorder","term":"053zy6a2-+5/-2^-+*-1+","asked":"preorder","task":"Schreibe den Postfixterm in Preorder-Notation.","solution":"+-0*5+3-z^-y/+6-a2521"})json"}},
    {"222227UK",
     {R"json({"code":"222227UK","number":1,"level":2,"kind":"umschreiben","notation":"inorder","term":"8*5+(7+7)","asked":"preorder","task":"Schreibe den Infixterm in Preorder-Notation.","solution":"+*85+77"})json"}},
};

void PrintTo(const PinnedCase& c, std::ostream* out) { *out << c.code; }

class TheFirstTasksOfACodeArePinned : public ::testing::TestWithParam<PinnedCase> {};

TEST_P(TheFirstTasksOfACodeArePinned, AsTheyWere) {
  const PinnedCase& c = GetParam();
  const auto code = ParseCode(c.code);
  // Stops the test before the empty optional would be dereferenced below.
  ASSERT_TRUE(code) << c.code;
  const std::vector<Exercise> series = MakeSeries(*code, static_cast<int>(c.lines.size()));
  for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(ExerciseJson(series[i]), c.lines[i]);
}

INSTANTIATE_TEST_SUITE_P(Exercise, TheFirstTasksOfACodeArePinned, ::testing::ValuesIn(kPinned),
                         [](const auto& info) { return CaseName(info.index, info.param.code); });

TEST(Exercise, ALongerSeriesBeginsWithTheShorterOne) {
  const ExerciseCode code{4, std::nullopt, 99};
  const std::vector<Exercise> series = MakeSeries(code, 20);
  // Tasks count from 1 and the vector from 0. Comparing with a single MakeExercise call also shows
  // that a task does not depend on those made before it.
  for (int number : {1, 7, 20})
    EXPECT_EQ(ExerciseJson(series[number - 1]), ExerciseJson(MakeExercise(code, number)));
}

std::vector<Exercise> ManyTasks(int level, std::optional<ExerciseKind> kind, int seeds = 400) {
  std::vector<Exercise> tasks;
  // Spreads the sample over distant seeds and over the first three tasks of a series: seed 4
  // becomes 31676 with task number 2. The largest default seed, 399 * 7919 = 3159681, stays far
  // below SeedCount.
  for (std::uint32_t seed = 0; seed < static_cast<std::uint32_t>(seeds); ++seed)
    tasks.push_back(MakeExercise({level, kind, seed * 7919u}, 1 + static_cast<int>(seed % 3)));
  return tasks;
}

int Operators(const TBinBaum* tree) {
  if (IsEmpty(tree)) return 0;
  // A node with a left subtree counts as an operator, so 6+5-2 gives 2. That nodes have both
  // subtrees or none is for WellFormed to check.
  const bool inner = !IsEmpty(GetLeft(*tree));
  return (inner ? 1 : 0) + Operators(GetLeft(*tree)) + Operators(GetRight(*tree));
}

// Every operator has two operands, every operand none; each node's
// character is allowed at its place.
bool WellFormed(const TBinBaum* tree, std::string_view operators, std::string_view operands) {
  // Dereferences at once, so the tree must not be empty. The recursion keeps to this, since it
  // goes down only from nodes with two subtrees.
  const unsigned char value = AsZelkor(*tree).Value;
  const TBinBaum* left = GetLeft(*tree);
  const TBinBaum* right = GetRight(*tree);
  if (IsEmpty(left) != IsEmpty(right)) return false;
  if (IsEmpty(left)) return operands.find(static_cast<char>(value)) != std::string_view::npos;
  if (operators.find(static_cast<char>(value)) == std::string_view::npos) return false;
  if (value == '^') {
    // The exponent is an operand from 0 to 3.
    const unsigned char exponent = AsZelkor(*right).Value;
    if (!IsEmpty(GetLeft(*right)) || exponent < '0' || exponent > '3') return false;
    // The right side is already checked. Passing it on would refuse an exponent 0 at levels 3 and
    // 4, whose operands do not include 0.
    return WellFormed(left, operators, operands);
  }
  return WellFormed(left, operators, operands) && WellFormed(right, operators, operands);
}

// A chain: every operator has an operand on one side.
bool Lopsided(const TBinBaum* tree) {
  // A single operand ends the chain, and alone it counts as one.
  if (IsEmpty(GetLeft(*tree))) return true;
  const bool leftLeaf = IsEmpty(GetLeft(*GetLeft(*tree)));
  const bool rightLeaf = IsEmpty(GetLeft(*GetRight(*tree)));
  if (!leftLeaf && !rightLeaf) return false;
  // Goes on into the side that may hold an operator. 6+5-2 passes: its right side is an operand,
  // and so are both sides of 6+5. 8*5+(7+7) fails at the root, with an operator on each side.
  return Lopsided(leftLeaf ? GetRight(*tree) : GetLeft(*tree));
}

// Looks at every subterm and not just at the root, so an overflow on the way counts even if the
// final value fits again.
bool ValueTrouble(const TBinBaum* tree) {
  const auto values = ValuesInPreorder(tree);
  return std::any_of(values.begin(), values.end(),
                     [](const SubtermValue& v) { return v.overflowed || v.divisionByZero; });
}

bool HasLetter(const TBinBaum* tree) {
  // The written text is searched within the same expression, while the writer's result still
  // exists.
  return PreorderText(tree).View().find_first_of("abcdefghijklmnopqrstuvwxyz") !=
         std::string_view::npos;
}

// What the tasks of one level must keep to: the range of operator counts, the allowed characters
// and the least tree height. Height counts nodes from root to leaf, so one operator with its two
// operands has height 2.
struct LevelProperties {
  int level;
  int fewest;
  int most;
  const char* operators;
  const char* operands;
  int lowestHeight;
};

// A tree of height 4 has room for at most 7 operators, so the 9 or more of level 5 need height 5.
// Only level 5 has 0 among its operands.
const LevelProperties kLevelProperties[] = {
    {1, 1, 2, "+-", "123456789", 2},
    {2, 2, 4, "+-*/", "123456789", 3},
    {3, 4, 6, "+-*/^", "123456789abcdxyz", 3},
    {4, 6, 9, "+-*/^", "123456789abcdxyz", 4},
    {5, 9, 14, "+-*/^", "0123456789abcdxyz", 5},
};

void PrintTo(const LevelProperties& c, std::ostream* out) { *out << "level " << c.level; }

class EveryLevelKeepsItsProperties : public ::testing::TestWithParam<LevelProperties> {};

TEST_P(EveryLevelKeepsItsProperties, InManyTasks) {
  const LevelProperties& p = GetParam();
  int parenthesised = 0;
  int withLetters = 0;
  int lopsided = 0;
  std::set<int> counts;
  const std::vector<Exercise> tasks = ManyTasks(p.level, std::nullopt);
  for (const Exercise& task : tasks) {
    const TBinBaum* tree = task.tree.get();
    SCOPED_TRACE(task.term);
    EXPECT_EQ(task.level, p.level);
    const int operators = Operators(tree);
    counts.insert(operators);
    EXPECT_GE(operators, p.fewest);
    EXPECT_LE(operators, p.most);
    EXPECT_TRUE(WellFormed(tree, p.operators, p.operands));
    EXPECT_GE(TreeHeight(tree), p.lowestHeight);
    EXPECT_EQ(task.term.find(' '), std::string::npos);
    // Level 5 is left out because there overflow and division by 0 are wanted; the test of its
    // value tasks requires one of them.
    if (p.level < 5) {
      EXPECT_FALSE(ValueTrouble(tree)) << "no overflow, no division by 0";
    }
    // Taken from the tree's infix text and not from task.term, which may be preorder or postorder
    // and then never has parentheses.
    if (InfixText(tree).find('(') != std::string::npos) ++parenthesised;
    if (HasLetter(tree)) ++withLetters;
    if (Lopsided(tree)) ++lopsided;
  }
  // All counts lie within the range, so as many different ones as the range is wide means that
  // none is missing: 3 for level 2, with 2, 3 and 4 operators.
  EXPECT_EQ(static_cast<int>(counts.size()), p.most - p.fewest + 1) << "every count occurs";
  const int n = static_cast<int>(tasks.size());
  if (p.level == 1) {
    // A sum on the right would be written with parentheses, as in 8*5+(7+7), so a second operator
    // at this level has to stand on the left, as in 6+5-2.
    EXPECT_EQ(parenthesised, 0);
  }
  if (p.level == 2) {
    // Of 400 tasks more than 140 and fewer than 260. The product comes before the division because
    // 35 / 100 alone would be 0 in integers.
    EXPECT_GT(parenthesised, n * 35 / 100) << "about half need parentheses";
    EXPECT_LT(parenthesised, n * 65 / 100);
  }
  if (p.level <= 2) {
    EXPECT_EQ(withLetters, 0);
  }
  if (p.level >= 3) {
    // More than 80 of the 400 tasks.
    EXPECT_GT(withLetters, n / 5) << "some letters as operands";
  }
  if (p.level >= 4) {
    EXPECT_GT(lopsided, n / 5) << "lopsided trees included";
  }
}

INSTANTIATE_TEST_SUITE_P(Exercise, EveryLevelKeepsItsProperties,
                         ::testing::ValuesIn(kLevelProperties), [](const auto& info) {
                           return "level_" + std::to_string(info.param.level);
                         });

TEST(Exercise, ValueTasksAtLevelFiveLeaveSixteenBitsOrDivideByZero) {
  int overflow = 0;
  int division = 0;
  for (const Exercise& task : ManyTasks(5, ExerciseKind::Auswerten)) {
    const auto values = ValuesInPreorder(task.tree.get());
    const bool overflows = std::any_of(values.begin(), values.end(),
                                       [](const SubtermValue& v) { return v.overflowed; });
    const bool divides = std::any_of(values.begin(), values.end(),
                                     [](const SubtermValue& v) { return v.divisionByZero; });
    EXPECT_TRUE(overflows || divides) << task.term;
    // A bool adds 0 or 1, and a task that both overflows and divides by 0 is counted in each sum.
    overflow += overflows;
    division += divides;
  }
  // Each of the two has to occur in more than a tenth of the 400 tasks, so that neither crowds out
  // the other.
  EXPECT_GT(overflow, 40);
  EXPECT_GT(division, 40);
}

// The function of this name in exercise.cpp is local to that file. As there, Asked::Value must not
// be passed in.
Notation NotationOf(Asked asked) { return static_cast<Notation>(static_cast<int>(asked)); }

std::string WriterText(const TBinBaum* tree, Notation notation) {
  return std::string(WriterOf(notation)(tree).View());
}

// The term reads back into the task's tree, and the solution is what the
// writers and the evaluator give for it.
TEST(Exercise, TermsAndSolutionsAreTheWritersAndTheEvaluators) {
  for (int level = LowestLevel; level <= HighestLevel; ++level) {
    for (const Exercise& task : ManyTasks(level, std::nullopt, 200)) {
      SCOPED_TRACE(ExerciseJson(task));
      const TBinBaum* tree = task.tree.get();
      const ReadResult read = ReadWith(ReaderOf(task.notation), task.term);
      // Equal shape and an empty rest together mean that the reader used up the whole term and
      // rebuilt the tree, so an infix term has all the parentheses it needs.
      EXPECT_EQ(read.shape, Shape(tree));
      EXPECT_EQ(read.rest, "");
      const std::string expectedTerm =
          task.notation == Notation::Inorder ? InfixText(tree) : WriterText(tree, task.notation);
      EXPECT_EQ(task.term, expectedTerm);
      switch (task.kind) {
        case ExerciseKind::Auswerten:
          EXPECT_EQ(task.asked, Asked::Value);
          EXPECT_EQ(task.solution, std::to_string(Evaluate(tree)));
          break;
        case ExerciseKind::Reihenfolge:
          // The writer's text even for inorder, where the kinds below expect InfixText's
          // parentheses.
          EXPECT_EQ(task.solution, WriterText(tree, NotationOf(task.asked)));
          // If both were the same, the given term could already be the answer.
          EXPECT_NE(task.notation, NotationOf(task.asked));
          break;
        case ExerciseKind::Umschreiben:
        case ExerciseKind::Ablesen:
          // Ends the test here for a value, because NotationOf in the next lines has no notation
          // for it.
          ASSERT_NE(task.asked, Asked::Value);
          EXPECT_NE(task.notation, NotationOf(task.asked));
          EXPECT_EQ(task.solution, task.asked == Asked::Inorder
                                       ? InfixText(tree)
                                       : WriterText(tree, NotationOf(task.asked)));
          break;
      }
    }
  }
}

TEST(Exercise, AMixedSeriesMixesAllKindsAndAKindStaysItself) {
  std::set<ExerciseKind> kinds;
  // Holding views is enough: AskedName returns string literals, which outlive the series.
  std::set<std::string_view> asked;
  for (const Exercise& task : MakeSeries({3, std::nullopt, 5}, 60)) {
    kinds.insert(task.kind);
    asked.insert(AskedName(task.asked));
  }
  EXPECT_EQ(kinds.size(), 4u);
  // All four, the value included, which only Auswerten asks for; so 60 mixed tasks must also bring
  // each notation as the answer.
  EXPECT_EQ(asked.size(), 4u);
  for (const ExerciseKind kind : {ExerciseKind::Umschreiben, ExerciseKind::Ablesen,
                                  ExerciseKind::Auswerten, ExerciseKind::Reihenfolge}) {
    for (const Exercise& task : MakeSeries({3, kind, 5}, 30)) EXPECT_EQ(task.kind, kind);
  }
}

// Notation and asked form are given by their names, which serve both for finding the task and for
// naming the test.
struct SentenceCase {
  ExerciseKind kind;
  const char* notation;
  const char* asked;
  const char* sentence;
};

const SentenceCase kSentences[] = {
    {ExerciseKind::Umschreiben, "preorder", "postorder",
     "Schreibe den Präfixterm in Postorder-Notation."},
    {ExerciseKind::Umschreiben, "postorder", "inorder",
     "Schreibe den Postfixterm in Inorder-Notation, mit den nötigen Klammern."},
    {ExerciseKind::Ablesen, "inorder", "preorder",
     "Schreibe den gezeichneten Baum in Preorder-Notation."},
    {ExerciseKind::Auswerten, "inorder", "value",
     "Berechne den Wert des Infixterms, wie Zelkor in 16 Bit rechnet."},
    {ExerciseKind::Reihenfolge, "preorder", "inorder",
     "Nenne die Knoten des gezeichneten Baums in Inorder-Reihenfolge."},
};

void PrintTo(const SentenceCase& c, std::ostream* out) { *out << c.sentence; }

class TheTaskSentenceSaysWhatIsAsked : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(TheTaskSentenceSaysWhatIsAsked, OfTheKind) {
  const SentenceCase& c = GetParam();
  bool found = false;
  // Which pairs of notations a series brings is up to its draws, so 40 tasks are searched for the
  // wanted one.
  for (const Exercise& task : MakeSeries({2, c.kind, 11}, 40)) {
    if (NotationName(task.notation) != c.notation || AskedName(task.asked) != c.asked) continue;
    EXPECT_EQ(task.task, c.sentence);
    found = true;
  }
  // Without this a pair that never came up would pass with no sentence compared.
  EXPECT_TRUE(found) << c.sentence;
}

INSTANTIATE_TEST_SUITE_P(Exercise, TheTaskSentenceSaysWhatIsAsked, ::testing::ValuesIn(kSentences),
                         [](const auto& info) {
                           // The index keeps the names apart even if two kinds share the same pair
                           // of notations.
                           return CaseName(info.index, std::string(info.param.notation) + "_to_" +
                                                           info.param.asked);
                         });

TEST(Exercise, JsonEscapesQuotesBackslashesAndControls) {
  Exercise task = MakeExercise({1, ExerciseKind::Auswerten, 1}, 1);
  // Put in afterwards, because the generated sentences contain none of these characters.
  task.task = "a\"b\\c\nd";
  EXPECT_NE(ExerciseJson(task).find(R"("task":"a\"b\\c\u000ad")"), std::string::npos);
}

}  // namespace
