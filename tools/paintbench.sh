#!/usr/bin/env bash
# Times a read command from the input dialog's OK until its picture is in the
# X server, for the largest terms and a small one, next to the floor (one
# QPainter drawing the same texts and lines and one blit), interleaved in one
# run under Xvfb with openbox. Prints the medians of RUNS runs of each, and
# Zelkor's median over the floor's for each term. Fails, printing no table,
# when either side does not show a term with exactly one paint.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
tools/ensure-packages.sh "${TEST_PACKAGES[@]}"
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZELKOR_BENCH=ON -DZELKOR_GUI=ON >/dev/null
cmake --build build/bench --target paint_bench >/dev/null
xvfb-run -a -s "-screen 0 1920x1080x24" tools/on-x-desktop.sh \
  build/bench/bench/paint_bench --benchmark_repetitions="${RUNS:-20}" \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_min_time=0.2 \
  | grep -E '^(Benchmark|-|.*_median|Ratio)'
