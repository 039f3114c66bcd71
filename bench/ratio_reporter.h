#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// The console's table, and then each program's median over its floor's, for
// benchmarks named `programPrefix` + case and `floorPrefix` + the same case:
//   Ratio/inorder 128 ones: 3.52 / 3.61 = 0.98
// A run that failed, or a case without both sides, makes PrintRatios report
// failure, so that a script never passes off a partial table as a result.
class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  // In colour only on a terminal, so that a script's log stays plain text.
  TRatioReporter(std::string programPrefix, std::string floorPrefix)
      : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular),
        programPrefix_(std::move(programPrefix)),
        floorPrefix_(std::move(floorPrefix)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) {
        std::fprintf(stderr, "%s: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
        failed_ = true;
      }
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (!run.error_occurred && (median || single))
        medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Prints the ratios; false if anything failed or a side is missing.
  bool PrintRatios() const {
    bool complete = !failed_ && !medians_.empty();
    for (const auto& [name, median] : medians_) {
      const bool isProgram = name.starts_with(programPrefix_);
      const std::string rest = name.substr(isProgram ? programPrefix_.size() : floorPrefix_.size());
      const auto other = medians_.find((isProgram ? floorPrefix_ : programPrefix_) + rest);
      if (other == medians_.end() || other->second <= 0) {
        std::fprintf(stderr, "%s has no counterpart\n", name.c_str());
        complete = false;
        continue;
      }
      if (isProgram)
        std::printf("Ratio/%s: %.4g / %.4g = %.2f\n", rest.c_str(), median, other->second,
                    median / other->second);
    }
    std::fflush(stdout);
    return complete;
  }

 private:
  std::string programPrefix_;
  std::string floorPrefix_;
  std::map<std::string, double> medians_;
  bool failed_ = false;
};
