#!/usr/bin/env bash
# Times a read command from the input dialog's OK until its picture is in the
# X server, for the largest terms and a small one, next to the floor (one
# QPainter drawing the same texts and lines and one blit), interleaved in one
# run under Xvfb with openbox. Prints the medians of RUNS runs of each, and
# Zelkor's median over the floor's for each term. Fails, printing no table,
# when either side does not show a term with exactly one paint.
#   tools/paintbench.sh callgrind  counts instead the instructions of one
#   command in the program's own process (valgrind's callgrind), each side.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
tools/ensure-packages.sh "${TEST_PACKAGES[@]}"
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZELKOR_BENCH=ON -DZELKOR_GUI=ON >/dev/null
cmake --build build/bench --target paint_bench >/dev/null
on_x=(xvfb-run -a -s "-screen 0 1920x1080x24" tools/on-x-desktop.sh)
if [ "${1:-}" != callgrind ]; then
  "${on_x[@]}" build/bench/bench/paint_bench --benchmark_repetitions="${RUNS:-20}" \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_min_time=0.2 |
    grep -E '^(Benchmark|-|.*_median|Ratio)'
  exit
fi

tools/ensure-packages.sh valgrind
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Only the timed calls count, each a command or a drawing of the floor: the
# instructions collected inside them over the number of calls.
count() {  # side term function
  "${on_x[@]}" valgrind --tool=callgrind --callgrind-out-file="$work/out" "--toggle-collect=*$3*" \
    build/bench/bench/paint_bench --benchmark_filter="^$1/$2" --benchmark_min_time=0.2 \
    >"$work/log" 2>&1 || true
  local collected calls
  collected=$(sed -n 's/.*Collected : //p' "$work/log")
  calls=$(callgrind_annotate --inclusive=yes --tree=caller "$work/out" |
    grep -B1 "\*  .*$3" | grep -o '([0-9,]*x)' | tr -d '(),x' | head -1)
  echo $((collected / calls))
}
for term in "inorder 128 ones" "preorder 254 pluses" "random preorder term" "inorder (1+2)*3"; do
  pattern=$(printf '%s' "$term" | sed 's/[()*+]/\\&/g')
  zelkor=$(count Zelkor "$pattern" ZelkorCommand)
  floor=$(count Floor "$pattern" DrawOn)
  awk -v t="$term" -v z="$zelkor" -v f="$floor" \
    'BEGIN { printf "Instructions/%s: %d / %d = %.2f\n", t, z, f, z / f }'
done
