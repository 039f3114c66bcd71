#!/usr/bin/env bash
# Times a read command from the input dialog's OK until its picture is in the
# X server, for the largest term and a small one, next to the floor (one
# QPainter drawing the same texts and lines and one blit), under Xvfb with
# openbox. Prints the median of ten runs of each.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
tools/ensure-packages.sh "${TEST_PACKAGES[@]}"
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZELKOR_BENCH=ON -DZELKOR_GUI=ON
cmake --build build/bench --target paint_bench
xvfb-run -a -s "-screen 0 1920x1080x24" tools/on-x-desktop.sh \
  build/bench/bench/paint_bench --benchmark_repetitions="${RUNS:-20}" \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_min_time=0.2 \
  | grep -E '^(Benchmark|-|.*_median)'
