#!/usr/bin/env bash
# Builds the benchmarks optimised and prints the median of ten runs of each.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
tools/ensure-packages.sh "${TEST_PACKAGES[@]}"
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZELKOR_BENCH=ON -DZELKOR_GUI=ON
cmake --build build/bench --target core_bench explore_bench practice_bench
for bench in core_bench explore_bench practice_bench; do
  build/bench/bench/$bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
    --benchmark_filter="${1:-.}" | grep -E '^(Benchmark|-|.*_median)' || true
done
