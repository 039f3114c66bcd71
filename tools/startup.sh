#!/usr/bin/env bash
# Times Zelkor from start to its first painted window next to two floors built
# the same way: an empty Qt main window, and one with a menu bar of five menus
# (the least that shows what Zelkor shows at start), all in one hyperfine run
# under a real X server (Xvfb) when one can be had. Then each one's peak
# memory (the median of five runs), and with `callgrind` as the first
# argument also each one's instructions, counted by valgrind, which do not
# vary between runs; both with Zelkor's ratio to the five menus.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
source tools/packages.sh
tools/ensure-packages.sh "${TEST_PACKAGES[@]}" hyperfine xvfb xauth time valgrind
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZELKOR_BENCH=ON -DZELKOR_GUI=ON >/dev/null
cmake --build build/bench --target zelkor_first_paint empty_first_paint menus_first_paint >/dev/null
programs=(empty_first_paint menus_first_paint zelkor_first_paint)
paths=()
for program in "${programs[@]}"; do paths+=("build/bench/bench/$program"); done

table=$(mktemp)
hyperfine --warmup 5 --runs "${RUNS:-40}" -N --export-markdown "$table" "${paths[@]}" >/dev/null
cat "$table"
# The means, in the table's order: empty, five menus, Zelkor.
awk -F'|' '/first_paint/ { split($3, mean, " "); means[++n] = mean[1] }
  END { printf "\ntime ratio zelkor / five menus: %.2f\n", means[3] / means[2] }' "$table"
rm -f "$table"
echo
declare -A peak
for program in "${programs[@]}"; do
  peak[$program]=$(for _ in 1 2 3 4 5; do
    /usr/bin/time -f %M "build/bench/bench/$program" 2>&1 >/dev/null | tail -1
  done | sort -n | sed -n 3p)
  echo "peak memory $program: ${peak[$program]} KiB"
done
awk -v z="${peak[zelkor_first_paint]}" -v m="${peak[menus_first_paint]}" \
  'BEGIN { printf "peak memory ratio zelkor / five menus: %.2f\n", z / m }'
if [ "${1:-}" = callgrind ]; then
  declare -A instructions
  for program in "${programs[@]}"; do
    instructions[$program]=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null \
      "build/bench/bench/$program" 2>&1 | sed -n 's/.*Collected : //p')
    echo "instructions $program: ${instructions[$program]}"
  done
  awk -v z="${instructions[zelkor_first_paint]}" -v m="${instructions[menus_first_paint]}" \
    'BEGIN { printf "instructions ratio zelkor / five menus: %.3f\n", z / m }'
fi
