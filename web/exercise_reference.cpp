// The native side of the browser test of the Aufgaben: the same requests as
// the WebAssembly build gets, answered by the desktop build of the core.
//
// Input, one request a line:
//   codes N                      N codes spread over every level and kind
//   series CODE COUNT            the series as JSON Lines
//   check CODE NUMBER HEXANSWER  the check of an answer (its UTF-8 in hex)
//   practice CODE NUMBER         what the practice panel needs of a task
//   practice-check CODE NUMBER HEXANSWER
//                                the check as the practice panel takes it
//   practice-wrong CODE NUMBER NAMED NODE
//                                a reihenfolge task's wrong click: after the
//                                first NAMED nodes asked, NODE (its place in
//                                preorder); the order check's sentences
// Output: the answer's lines, then a line "#end" after each request.
#include <iostream>
#include <sstream>
#include <string>

#include "practice/answer_check.h"
#include "practice/answer_text.h"
#include "practice/exercise.h"
#include "practice/order_mistake.h"
#include "practice/practice_feedback.h"

namespace {

std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

void Answer(const std::string& line) {
  std::istringstream request(line);
  std::string command;
  request >> command;
  if (command == "codes") {
    int count = 0;
    request >> count;
    for (int i = 0; i < count; ++i) {
      const std::optional<ExerciseKind> kind =
          i % 5 == 4 ? std::nullopt : std::optional(static_cast<ExerciseKind>(i % 5));
      const auto seed = static_cast<std::uint32_t>((i * 2654435761u) % SeedCount);
      std::cout << CodeText({i % 5 + 1, kind, seed}) << "\n";
    }
  } else if (command == "series") {
    std::string code;
    int count = 0;
    request >> code >> count;
    const auto series = ParseCode(code);
    if (series) {
      for (const Exercise& exercise : MakeSeries(*series, count))
        std::cout << ExerciseJson(exercise) << "\n";
    }
  } else if (command == "check") {
    std::string code;
    int number = 0;
    std::string hex;
    request >> code >> number >> hex;
    if (const auto series = ParseCode(code))
      std::cout << AnswerCheckText(CheckAnswer(MakeExercise(*series, number), FromHex(hex)));
  } else if (command == "practice" || command == "practice-check") {
    std::string code;
    int number = 0;
    std::string hex;
    request >> code >> number >> hex;
    if (const auto series = ParseCode(code)) {
      const Exercise exercise = MakeExercise(*series, number);
      std::cout << (command == "practice"
                        ? PracticeTaskJson(exercise)
                        : AnswerCheckJson(exercise, CheckAnswer(exercise, FromHex(hex))));
    }
  } else if (command == "practice-wrong") {
    std::string code;
    int number = 0;
    std::size_t named = 0;
    int node = 0;
    request >> code >> number >> named >> node;
    if (const auto series = ParseCode(code)) {
      const Exercise exercise = MakeExercise(*series, number);
      const std::vector<int> order = AskedNodeOrder(exercise);
      std::vector<const TBinBaum*> nodes;
      const auto walk = [&nodes](const auto& self, const TBinBaum* at) -> void {
        if (!at) return;
        nodes.push_back(at);
        self(self, GetLeft(*at));
        self(self, GetRight(*at));
      };
      walk(walk, exercise.tree.get());
      std::string named_text;
      for (std::size_t k = 0; k < named && k < order.size(); ++k)
        named_text += std::string(nodes[order[k]]->NodeText().View());
      named_text += std::string(nodes.at(node)->NodeText().View());
      if (const auto mistake = FindOrderMistake(exercise.tree.get(), AskedNotation(exercise.asked),
                                                AnswerCharacters(named_text))) {
        for (const std::string& sentence : mistake->sentences) std::cout << sentence << "\n";
      }
    }
  }
  std::cout << "#end\n";
}

}  // namespace

int main() {
  std::string line;
  while (std::getline(std::cin, line)) Answer(line);
  return 0;
}
