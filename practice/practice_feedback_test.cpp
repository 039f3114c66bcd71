/*
 * Checks the places, rules and JSON of the practice feedback on a single tree, (1+2)*3. Task
 * builds that exercise with a varying question, kind and solution. The parameterised test covers
 * the three orders; the others compare JSON, taking the checks from CheckAnswer.
 */
#include "practice/practice_feedback.h"

#include <gtest/gtest.h>

#include <ostream>

#include "notation/postorder_reader.h"
#include "testsupport/case_names.h"

namespace {

// (1+2)*3, whose nodes in preorder are * + 1 2 3.
Exercise Task(Asked asked, ExerciseKind kind, std::string solution) {
  Exercise exercise;
  exercise.kind = kind;
  exercise.asked = asked;
  exercise.notation = Notation::Postorder;
  exercise.term = "(1+2)*3";
  exercise.solution = std::move(solution);
  // The same term as `exercise.term`, in postorder; the two must be changed together, along with
  // the places expected below.
  TermText text("12+3*");
  exercise.tree = ReadPostorder(text);
  return exercise;
}

struct OrderCase {
  Asked asked;
  std::vector<int> places;
};

// With * + 1 2 3 at places 0 to 4, inorder reads 1 + 2 * 3 and so gives 2 1 3 0 4.
const OrderCase kOrders[] = {
    {Asked::Preorder, {0, 1, 2, 3, 4}},
    {Asked::Inorder, {2, 1, 3, 0, 4}},
    {Asked::Postorder, {2, 3, 1, 4, 0}},
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes.
void PrintTo(const OrderCase& c, std::ostream* out) { *out << AskedName(c.asked); }

class TheNodesInTheOrderAskedByTheirPlaceInPreorder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(TheNodesInTheOrderAskedByTheirPlaceInPreorder, ForTheOrder) {
  const auto& [asked, places] = GetParam();
  EXPECT_EQ(AskedNodeOrder(Task(asked, ExerciseKind::Reihenfolge, "")), places) << AskedName(asked);
}

INSTANTIATE_TEST_SUITE_P(PracticeFeedback, TheNodesInTheOrderAskedByTheirPlaceInPreorder,
                         ::testing::ValuesIn(kOrders), [](const auto& info) {
                           // GoogleTest wants unique names of letters, digits and underscores; the
                           // index makes them unique.
                           return std::to_string(info.index) + "_" +
                                  std::string(AskedName(info.param.asked));
                         });

TEST(PracticeFeedback, TheTaskAsJsonAndTheOrderRules) {
  EXPECT_EQ(PracticeTaskJson(Task(Asked::Inorder, ExerciseKind::Reihenfolge, "")),
            "{\"order\":[2,1,3,0,4],\"rule\":\"Inorder: erst der linke Teilbaum, dann die "
            "Wurzel, dann ihr rechter Teilbaum.\"}");
  EXPECT_EQ(PracticeTaskJson(Task(Asked::Value, ExerciseKind::Auswerten, "9")),
            "{\"order\":[],\"rule\":\"\"}");
  const Exercise task = Task(Asked::Preorder, ExerciseKind::Reihenfolge, "");
  EXPECT_EQ(PreorderPlace(task.tree.get(), task.tree.get()), 0);
  EXPECT_EQ(PreorderPlace(task.tree.get(), nullptr), -1);
  EXPECT_EQ(OrderRule(Notation::Preorder),
            "Preorder: erst die Wurzel, dann ihr linker Teilbaum, dann ihr rechter Teilbaum.");
}

TEST(PracticeFeedback, TheCheckAsJsonNamesNodesByTheirPlaces) {
  const Exercise swapped = Task(Asked::Postorder, ExerciseKind::Umschreiben, "12+3*");
  const std::string wrong = AnswerCheckJson(swapped, CheckAnswer(swapped, "21+3*"));
  // Looks for parts, so the wording of the explanation stays open. Swapping 1 and 2 fails at once:
  // the 1, at place 2, should come next, and places 2 and 3 of the answer's tree differ.
  for (const char* part :
       {"{\"right\":false,\"explanation\":[\"", "\"wrongPosition\":1,", "\"rightBeginning\":\"\"",
        "\"expectedNext\":2,", "\"answerTree\":\"*+213\"", "\"differingNodes\":[2,3],",
        "\"valueSteps\":[]}"})
    EXPECT_NE(wrong.find(part), std::string::npos) << part << " in " << wrong;

  const std::string right = AnswerCheckJson(swapped, CheckAnswer(swapped, "12+3*"));
  // A right answer has no sentences, so the whole line can be compared, including the defaults and
  // the member order.
  EXPECT_EQ(right,
            "{\"right\":true,\"explanation\":[],\"wrongPosition\":0,\"rightBeginning\":\"\","
            "\"expectedNext\":-1,\"answerTree\":\"\",\"differingNodes\":[],\"valueSteps\":[]}");

  const Exercise value = Task(Asked::Value, ExerciseKind::Auswerten, "9");
  const std::string steps = AnswerCheckJson(value, CheckAnswer(value, "8"));
  // The inner sum comes before the product that uses it. The closing brackets in the pattern make
  // sure that no further step follows.
  EXPECT_NE(steps.find("\"valueSteps\":[{\"node\":1,\"term\":\"1+2\",\"label\":\"3\"},"
                       "{\"node\":0,\"term\":\"(1+2)*3\",\"label\":\"9\"}]}"),
            std::string::npos)
      << steps;
}

}  // namespace
