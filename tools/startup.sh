#!/usr/bin/env bash
# Times Zelkor from start to its first painted window next to an empty Qt main
# window built the same way, under a real X server (Xvfb) when one can be had.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
tools/ensure-packages.sh "${TEST_PACKAGES[@]}" hyperfine xvfb xauth
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZELKOR_BENCH=ON -DZELKOR_GUI=ON
cmake --build build/bench --target zelkor_first_paint empty_first_paint
timed=(hyperfine --warmup 5 --runs "${RUNS:-40}" -N
       build/bench/bench/empty_first_paint build/bench/bench/zelkor_first_paint)
if [ -n "${DISPLAY:-}" ]; then
  "${timed[@]}"
else
  xvfb-run -a -s "-screen 0 1920x1080x24" "${timed[@]}"
fi
