// The Aufgaben at the sizes a class uses them: a series of 1000 tasks, and
// 1000 answers checked, right and wrong ones alike.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "practice/answer_check.h"
#include "practice/exercise.h"

namespace {

constexpr int Tasks = 1000;

// The range is the level; 0 is a mixed series of every level, 200 each.
std::vector<Exercise> Series(int level) {
  if (level > 0) return MakeSeries({level, std::nullopt, 4711}, Tasks);
  std::vector<Exercise> series;
  for (int each = LowestLevel; each <= HighestLevel; ++each) {
    for (Exercise& task : MakeSeries({each, std::nullopt, 4711}, Tasks / 5))
      series.push_back(std::move(task));
  }
  return series;
}

void Generate1000Tasks(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::vector<Exercise> series = MakeSeries({level, std::nullopt, 4711}, Tasks);
    benchmark::DoNotOptimize(series.data());
  }
}
BENCHMARK(Generate1000Tasks)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// Every other answer right; the wrong ones differ in their last character,
// which makes the checker explain them in full.
void Check1000Answers(benchmark::State& state) {
  const std::vector<Exercise> series = Series(static_cast<int>(state.range(0)));
  std::vector<std::string> answers;
  for (std::size_t i = 0; i < series.size(); ++i) {
    std::string answer = series[i].solution;
    if (i % 2 == 1) answer.back() = answer.back() == '7' ? '8' : '7';
    answers.push_back(answer);
  }
  for (auto _ : state) {
    int right = 0;
    for (std::size_t i = 0; i < series.size(); ++i)
      right += CheckAnswer(series[i], answers[i]).right;
    benchmark::DoNotOptimize(right);
  }
}
BENCHMARK(Check1000Answers)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
