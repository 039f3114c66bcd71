// One read command (read, draw on a paint box that records into memory, the
// three writers, evaluate) on the three largest inputs, timed without Google
// Benchmark so that the same source runs natively and as WebAssembly and the
// two can be set side by side (tools/web.sh speed). Prints the median of 15
// rounds of each, in microseconds a command.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/memory_paint_box.h"
#include "drawing/tree_drawing.h"
#include "model/term_text.h"
#include "notation/inorder_reader.h"
#include "notation/postorder_reader.h"
#include "notation/preorder_reader.h"
#include "notation/term_evaluator.h"
#include "notation/term_writers.h"

namespace {

using Reader = std::unique_ptr<TBinBaum> (*)(TermText&);

struct Input {
  const char* name;
  std::string text;
  Reader reader;
};

std::string Ones(int count) {
  std::string ones = "1";
  for (int i = 1; i < count; ++i) ones += "+1";
  return ones;
}

// A random term of `operators` operators and one operand more, in preorder,
// its parts drawn in a fixed order so that every compiler makes the same.
std::string RandomPreorderTerm(std::mt19937& random, int operators) {
  static const std::string operandChars = "0123456789abcxyz";
  static const std::string operatorChars = "+-*/^";
  if (operators == 0) return std::string(1, operandChars[random() % operandChars.size()]);
  const int left = static_cast<int>(random() % operators);
  const char op = operatorChars[random() % operatorChars.size()];
  const std::string leftText = RandomPreorderTerm(random, left);
  return op + leftText + RandomPreorderTerm(random, operators - 1 - left);
}

double MicrosecondsPerCommand(const Input& input, int commands, std::size_t& sink) {
  TMemoryPaintBox box;
  const TermText text(input.text);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < commands; ++i) {
    TermText consumed = text;
    const auto tree = input.reader(consumed);
    DrawTree(tree.get(), box);
    sink += PreorderText(tree.get()).Length() + InorderText(tree.get()).Length() +
            PostorderText(tree.get()).Length() + static_cast<std::size_t>(Evaluate(tree.get())) +
            box.Size();
  }
  const std::chrono::duration<double, std::micro> elapsed =
      std::chrono::steady_clock::now() - start;
  return elapsed.count() / commands;
}

}  // namespace

int main() {
  std::mt19937 random(255);
  const std::vector<Input> inputs = {
      {"128 ones", Ones(128), ReadInorder},
      {"254 pluses", std::string(254, '+') + "1", ReadPreorder},
      {"random term", RandomPreorderTerm(random, 127), ReadPreorder},
  };
  std::size_t sink = 0;
  for (const Input& input : inputs) {
    std::vector<double> rounds;
    for (int round = 0; round < 15; ++round)
      rounds.push_back(MicrosecondsPerCommand(input, 2000, sink));
    std::sort(rounds.begin(), rounds.end());
    std::printf("%-12s %8.1f us\n", input.name, rounds[rounds.size() / 2]);
  }
  // Keeps the work from being optimised away.
  return sink == 1 ? 1 : 0;
}
