#!/usr/bin/env bash
# The peak memory (the largest resident set, as the kernel counts it) of
# zelkor on the inputs that once made it grow: 1 000 000 lines and 50 MB of
# empty lines through --print, one line of 100 MB, and worksheets of 20 000
# and 40 000 of the largest terms. It takes about two minutes.
# It is a figure to read, not a test; the tests only check that it stays
# under 100 MB (app/fault_injection_test.sh, group memory).
#   tools/peak-memory.sh [ZELKOR]   (default: a Release build in build/bench)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ge 1 ]; then
  zelkor=$1
else
  source tools/packages.sh
  tools/ensure-packages.sh "${RUN_PACKAGES[@]}" python3
  cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZELKOR_GUI=ON >/dev/null
  cmake --build build/bench --target zelkor >/dev/null
  zelkor=build/bench/app/zelkor
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the command with standard input from $1 and prints its peak in MB.
peak() {
  local input=$1
  shift
  python3 -c 'import resource, subprocess, sys
with open(sys.argv[1], "rb") as input:
    subprocess.run(sys.argv[2:], stdin=input, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=True)
print("%.1f" % (resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024))' "$input" "$@"
}

# The largest text a pupil can type: 128 ones joined by +, a tree of 255
# nodes and 128 levels.
largest=$(awk 'BEGIN { s = "1"; for (i = 1; i < 128; i++) s = s "+1"; print s }')
lines() { awk -v n="$1" -v s="$2" 'BEGIN { for (i = 0; i < n; i++) print s }'; }
lines 1000000 '(1+2)*3-4/5^6' >"$work/lines"
lines 50000000 '' >"$work/empty"
{ head -c 100000000 /dev/zero | tr '\0' 1; echo; } >"$work/long"
lines 20000 "$largest" >"$work/terms20000"
lines 40000 "$largest" >"$work/terms40000"
: >"$work/nothing"

row() {
  local what=$1
  shift
  printf '%-56s %8s\n' "$what" "$(peak "$@")"
}
printf '%-56s %8s\n' "call" "peak MB"
row "--print value, one term on the command line" "$work/nothing" "$zelkor" --inorder 1 --print value
row "--print preorder,value, 1 000 000 lines" "$work/lines" "$zelkor" --inorder - --print preorder,value
row "--print value, 50 000 000 empty lines" "$work/empty" "$zelkor" --inorder - --print value
row "--print value, one line of 100 MB" "$work/long" "$zelkor" --inorder - --print value
row "--worksheet, 20 000 largest terms" "$work/terms20000" \
  "$zelkor" --inorder - --worksheet "$work/blatt.pdf"
row "--worksheet, 40 000 largest terms" "$work/terms40000" \
  "$zelkor" --inorder - --worksheet "$work/blatt.pdf"
