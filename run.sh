#!/usr/bin/env bash
# Builds Zelkor and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh
tools/ensure-packages.sh "${RUN_PACKAGES[@]}"
cmake -S . -B build/app -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/app
exec build/app/app/zelkor
