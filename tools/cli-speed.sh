#!/usr/bin/env bash
# Times `zelkor --print` on 10 000 lines in one call: exercises of up to 60
# characters, and the largest text a pupil can type (the inorder text of 128
# ones joined by +) on every line.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
tools/ensure-packages.sh "${RUN_PACKAGES[@]}" hyperfine
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZELKOR_BENCH=ON -DZELKOR_GUI=ON
cmake --build build/bench --target zelkor
work=build/bench/cli-speed
mkdir -p "$work"
awk 'BEGIN { srand(1); a = "0123456789az+-*/^()"
              for (i = 0; i < 10000; i++) { n = 1 + int(rand() * 60); s = ""
                for (j = 0; j < n; j++) s = s substr(a, 1 + int(rand() * length(a)), 1)
                print s } }' > "$work/exercises.txt"
awk 'BEGIN { s = "1"; for (i = 1; i < 128; i++) s = s "+1"
              for (i = 0; i < 10000; i++) print s }' > "$work/largest.txt"
zelkor=build/bench/app/zelkor
hyperfine --warmup 3 --runs "${RUNS:-30}" \
  "$zelkor --inorder - --print preorder,inorder,postorder,value < $work/exercises.txt" \
  "$zelkor --inorder - --print preorder,inorder,postorder,value < $work/largest.txt" \
  "$zelkor --inorder '(1+2)*3' --print value"
