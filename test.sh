#!/usr/bin/env bash
# Builds Zelkor twice and runs every test in both builds: a normal build with
# g++ that also builds the web page and runs its browser tests in headless
# Chromium, then a clang build with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer that also holds the bounded fuzz run. Warnings
# are errors here, not in a user's build.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh
tools/ensure-packages.sh "${TEST_PACKAGES[@]}"
tools/ensure-packages.sh "$(clang_runtime_package)"

jobs=$(nproc)

# The benchmarks are built, not run, so that they keep building.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DZELKOR_BENCH=ON -DZELKOR_WEB=ON
cmake --build build/release -j "$jobs"
# The Debian package of this build, which the tests then check and start.
(cd build/release && cpack -G DEB)
ctest --test-dir build/release --output-on-failure -j "$jobs"

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DZELKOR_SANITIZE=ON -DZELKOR_FUZZ=ON
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize --output-on-failure -j "$jobs"
