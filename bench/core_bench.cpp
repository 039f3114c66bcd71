// The cost of each step of a read command on the largest texts a pupil can
// type, and of the whole command.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "bench/memory_paint_box.h"
#include "drawing/compact_layout.h"
#include "drawing/tree_drawing.h"
#include "drawing/tree_layout.h"
#include "notation/inorder_reader.h"
#include "notation/postorder_reader.h"
#include "notation/preorder_reader.h"
#include "notation/subterm_values.h"
#include "notation/term_evaluator.h"
#include "notation/term_writers.h"
#include "steps/reading_steps.h"
#include "steps/step_texts.h"

namespace {

using Reader = std::unique_ptr<TBinBaum> (*)(TermText&);

// A random term of `operators` operators and one operand more, in preorder.
std::string RandomPreorderTerm(std::mt19937& random, int operators) {
  static const std::string operandChars = "0123456789abcxyz";
  static const std::string operatorChars = "+-*/^";
  if (operators == 0) return std::string(1, operandChars[random() % operandChars.size()]);
  const int left = static_cast<int>(random() % operators);
  return operatorChars[random() % operatorChars.size()] + RandomPreorderTerm(random, left) +
         RandomPreorderTerm(random, operators - 1 - left);
}

std::string Ones(int count) {
  std::string ones = "1";
  for (int i = 1; i < count; ++i) ones += "+1";
  return ones;
}

struct Input {
  const char* name;
  std::string text;
  Reader reader;  // the notation the text is written in
};

const std::vector<Input>& Inputs() {
  static const std::vector<Input> inputs = [] {
    std::mt19937 random(255);
    return std::vector<Input>{
        {"inorder 128 ones", Ones(128), ReadInorder},
        {"preorder 254 pluses", std::string(254, '+') + "1", ReadPreorder},
        {"random preorder term", RandomPreorderTerm(random, 127), ReadPreorder},
    };
  }();
  return inputs;
}

void Read(benchmark::State& state, Reader reader) {
  const Input& input = Inputs()[state.range(0)];
  state.SetLabel(input.name);
  const TermText text(input.text);
  for (auto _ : state) {
    TermText consumed = text;
    auto tree = reader(consumed);
    benchmark::DoNotOptimize(tree.get());
  }
}

template <typename Work>
void OnTree(benchmark::State& state, Work work) {
  const Input& input = Inputs()[state.range(0)];
  state.SetLabel(input.name);
  TermText text(input.text);
  const auto tree = input.reader(text);
  for (auto _ : state) work(tree.get());
}

void BM_ReadPreorder(benchmark::State& state) { Read(state, ReadPreorder); }
void BM_ReadPostorder(benchmark::State& state) { Read(state, ReadPostorder); }
void BM_ReadInorder(benchmark::State& state) { Read(state, ReadInorder); }

void BM_PreorderText(benchmark::State& state) {
  OnTree(state, [](const TBinBaum* tree) { benchmark::DoNotOptimize(PreorderText(tree)); });
}
void BM_InorderText(benchmark::State& state) {
  OnTree(state, [](const TBinBaum* tree) { benchmark::DoNotOptimize(InorderText(tree)); });
}
void BM_PostorderText(benchmark::State& state) {
  OnTree(state, [](const TBinBaum* tree) { benchmark::DoNotOptimize(PostorderText(tree)); });
}
void BM_Evaluate(benchmark::State& state) {
  OnTree(state, [](const TBinBaum* tree) { benchmark::DoNotOptimize(Evaluate(tree)); });
}
void BM_DrawTree(benchmark::State& state) {
  TMemoryPaintBox box;
  OnTree(state, [&box](const TBinBaum* tree) { DrawTree(tree, box); });
}
void BM_LayOutTree(benchmark::State& state) {
  const TMemoryPaintBox box;
  OnTree(state, [&box](const TBinBaum* tree) { benchmark::DoNotOptimize(LayOutTree(tree, box)); });
}
// The compact arrangement: its columns, then the same walk.
void BM_DrawTreeCompact(benchmark::State& state) {
  TMemoryPaintBox box;
  OnTree(state, [&box](const TBinBaum* tree) { DrawTree(tree, box, TreeArrangement::Compact); });
}
void BM_CompactSurface(benchmark::State& state) {
  const TMemoryPaintBox box;
  OnTree(state,
         [&box](const TBinBaum* tree) { benchmark::DoNotOptimize(CompactSurface(tree, box)); });
}
void BM_ValuesInPreorder(benchmark::State& state) {
  OnTree(state, [](const TBinBaum* tree) { benchmark::DoNotOptimize(ValuesInPreorder(tree)); });
}

// Read, draw, then what the show and evaluate commands compute.
void ReadCommand(benchmark::State& state, const TermText& text, Reader reader) {
  TMemoryPaintBox box;
  for (auto _ : state) {
    TermText consumed = text;
    const auto tree = reader(consumed);
    DrawTree(tree.get(), box);
    benchmark::DoNotOptimize(PreorderText(tree.get()));
    benchmark::DoNotOptimize(InorderText(tree.get()));
    benchmark::DoNotOptimize(PostorderText(tree.get()));
    benchmark::DoNotOptimize(Evaluate(tree.get()));
  }
}

void BM_ReadCommand(benchmark::State& state) {
  const Input& input = Inputs()[state.range(0)];
  state.SetLabel(input.name);
  ReadCommand(state, TermText(input.text), input.reader);
}

// The whole command on the inorder text of n ones, so that the cost can be
// read off as the text grows.
void BM_ReadCommandByLength(benchmark::State& state) {
  const TermText text(Ones(static_cast<int>(state.range(0))));
  state.SetLabel(std::to_string(text.Length()) + " characters");
  ReadCommand(state, text, ReadInorder);
}

// Texts of 255 characters that make the most steps or the largest states:
// every character a Reduce, the deepest preorder tree, the longest postorder
// stack, the most parenthesis levels.
struct StepsInput {
  const char* name;
  std::string text;
  Notation notation;
};

const std::vector<StepsInput>& StepsInputs() {
  static const std::vector<StepsInput> inputs = {
      {"inorder 128 ones", Ones(128), Notation::Inorder},
      {"preorder 254 pluses", std::string(254, '+') + "1", Notation::Preorder},
      {"postorder 255 ones", std::string(255, '1'), Notation::Postorder},
      {"inorder 255 '('", std::string(255, '('), Notation::Inorder},
  };
  return inputs;
}

// All steps of a reading, as the step-by-step window builds them for a text.
void BM_ReadSteps(benchmark::State& state) {
  const StepsInput& input = StepsInputs()[state.range(0)];
  state.SetLabel(input.name);
  const TermText text(input.text);
  for (auto _ : state) benchmark::DoNotOptimize(ReadSteps(input.notation, text).Count());
}

// What showing one step needs: its state, every tree of it copied for
// DrawTree. Each iteration is the next step, round the reading, so the time
// is the mean over its steps.
void BM_StepTrees(benchmark::State& state) {
  const StepsInput& input = StepsInputs()[state.range(0)];
  state.SetLabel(input.name);
  const ReadingSteps steps = ReadSteps(input.notation, TermText(input.text));
  std::size_t step = 0;
  for (auto _ : state) {
    std::vector<std::unique_ptr<TBinBaum>> trees;
    for (const StepTree& tree : steps.Stack(step)) trees.push_back(ToTree(tree));
    for (const StepLevel& level : steps.Levels(step)) {
      for (const StepTree& tree : level.operands) trees.push_back(ToTree(tree));
      for (const StepTree& tree : level.operators) trees.push_back(ToTree(tree));
    }
    trees.push_back(ToTree(steps.PreorderTree(step)));
    benchmark::DoNotOptimize(trees.data());
    step = (step + 1) % steps.Count();
  }
}

// The command line's JSON Lines of all steps.
void BM_StepsJsonLines(benchmark::State& state) {
  const StepsInput& input = StepsInputs()[state.range(0)];
  state.SetLabel(input.name);
  const ReadingSteps steps = ReadSteps(input.notation, TermText(input.text));
  for (auto _ : state) benchmark::DoNotOptimize(StepsJsonLines(steps));
}

const bool registered = [] {
  // Each over the three inputs, so that their costs stand side by side.
  const std::pair<const char*, void (*)(benchmark::State&)> onInputs[] = {
      {"ReadPreorder", BM_ReadPreorder},
      {"ReadPostorder", BM_ReadPostorder},
      {"ReadInorder", BM_ReadInorder},
      {"PreorderText", BM_PreorderText},
      {"InorderText", BM_InorderText},
      {"PostorderText", BM_PostorderText},
      {"Evaluate", BM_Evaluate},
      {"DrawTree", BM_DrawTree},
      {"LayOutTree", BM_LayOutTree},
      {"ValuesInPreorder", BM_ValuesInPreorder},
      {"ReadCommand", BM_ReadCommand},
      {"DrawTreeCompact", BM_DrawTreeCompact},
      {"CompactSurface", BM_CompactSurface},
  };
  for (const auto& [name, function] : onInputs)
    benchmark::RegisterBenchmark(name, function)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
  const std::pair<const char*, void (*)(benchmark::State&)> onStepsInputs[] = {
      {"ReadSteps", BM_ReadSteps},
      {"StepTrees", BM_StepTrees},
      {"StepsJsonLines", BM_StepsJsonLines}};
  for (const auto& [name, function] : onStepsInputs)
    benchmark::RegisterBenchmark(name, function)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("ReadCommandByLength", BM_ReadCommandByLength)
      ->RangeMultiplier(2)
      ->Range(8, 128)
      ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
