#!/usr/bin/env bash
# Runs the fuzz target for the given number of seconds, or until stopped.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
tools/ensure-packages.sh "${TEST_PACKAGES[@]}"
tools/ensure-packages.sh "$(clang_runtime_package)"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DZELKOR_SANITIZE=ON -DZELKOR_FUZZ=ON
cmake --build build/sanitize --target reader_fuzzer
work=build/sanitize/fuzz/work
mkdir -p "$work/corpus"
exec build/sanitize/fuzz/reader_fuzzer -max_len=255 -timeout=10 -rss_limit_mb=2048 \
  -max_total_time="${1:-0}" -artifact_prefix="$work/" "$work/corpus" fuzz/corpus
