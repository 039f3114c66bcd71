#!/usr/bin/env bash
# The browser version of Zelkor.
#   tools/web.sh build [DIR]   builds the page into DIR (default build/web)
#   tools/web.sh [DIR]         builds it and serves it on http://127.0.0.1:8000/
#   tools/web.sh speed         builds it and measures it: file sizes, start-up in
#                              headless Chromium, a read command in WebAssembly
#                              beside the native one
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/packages.sh"

mode=serve
case "${1:-}" in
  build | speed)
    mode=$1
    shift
    ;;
esac
out=${1:-$root/build/web}
mkdir -p "$out"
out=$(cd "$out" && pwd)

"$root/tools/ensure-packages.sh" "${WEB_PACKAGES[@]}"

# Debian's emscripten runs on the machine's own node, which finds acorn only
# here. Its system cache holds the prebuilt libraries but is not writable for
# users (emscripten locks it on every run), so each build gets a cache of its
# own that lends the system's libraries.
export NODE_PATH=/usr/share/nodejs
system_cache=/usr/share/emscripten/cache
export EM_CACHE=${EM_CACHE:-$out-cache}
mkdir -p "$EM_CACHE"
[ -e "$EM_CACHE/sysroot" ] || ln -s "$system_cache/sysroot" "$EM_CACHE/sysroot"
cp "$system_cache/sysroot_install.stamp" "$EM_CACHE/"

# The core exactly as the desktop program compiles it: every source of
# model/, notation/, drawing/ and practice/ but their tests.
mapfile -t core < <(cd "$root" && ls model/*.cpp notation/*.cpp drawing/*.cpp practice/*.cpp | grep -v '_test\.cpp$')
warnings=(-Wall -Wextra)
[ "${ZELKOR_WEB_WERROR:-0}" = 1 ] && warnings+=(-Werror)

(cd "$root" && em++ -std=c++20 -O3 "${warnings[@]}" -I. "${core[@]}" web/zelkor_web.cpp \
  --bind -sMODULARIZE=1 -sEXPORT_ES6=1 -sEXPORT_NAME=createZelkor -sENVIRONMENT=web \
  -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH=1 -sDYNAMIC_EXECUTION=0 -o "$out/zelkor.js")

cp "$root"/web/page/* "$out/"
mkdir -p "$out/fonts"
cp /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf "$out/fonts/"
# The font's licence, the SIL Open Font License, travels with it.
cp /usr/share/doc/fonts-liberation2/copyright "$out/fonts/LICENSE.txt"

if [ "$mode" = speed ]; then
  "$root/tools/ensure-packages.sh" "${TEST_PACKAGES[@]}"
  bench=$out-speed
  mkdir -p "$bench"
  # The same read command, natively as the desktop program is built and as
  # WebAssembly, run by node's V8, the engine of Chromium. The wasm is built
  # into the script: this emscripten would fetch() a file path on node 18+.
  (cd "$root" && g++ -std=c++20 -O3 -I. "${core[@]}" bench/read_command_speed.cpp \
    -o "$bench/read_command_speed")
  (cd "$root" && em++ -std=c++20 -O3 -I. "${core[@]}" bench/read_command_speed.cpp \
    -sENVIRONMENT=node -sSINGLE_FILE=1 -o "$bench/read_command_speed.js")
  echo "One read command, native (g++ -O3):"
  "$bench/read_command_speed"
  echo "One read command, WebAssembly (em++ -O3, node $(node --version)):"
  node "$bench/read_command_speed.js"
  cp "$root/web/package.json" "$root/web/package-lock.json" "$bench/"
  (cd "$bench" && npm ci --no-audit --no-fund --silent)
  NODE_PATH=$bench/node_modules ZELKOR_WEB_ROOT=$out node "$root/bench/web_speed.cjs"
fi

if [ "$mode" = serve ]; then
  echo "Zelkor: http://127.0.0.1:8000/ (Ctrl+C ends)"
  exec python3 -m http.server 8000 --bind 127.0.0.1 --directory "$out"
fi
