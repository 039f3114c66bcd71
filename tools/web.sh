#!/usr/bin/env bash
# The browser version of Zelkor.
#   tools/web.sh build [DIR]   builds the page into DIR (default build/web)
#   tools/web.sh [DIR]         builds it and serves it on http://127.0.0.1:8000/
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/packages.sh"

mode=serve
if [ "${1:-}" = build ]; then
  mode=build
  shift
fi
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
# model/, notation/ and drawing/ but their tests.
mapfile -t core < <(cd "$root" && ls model/*.cpp notation/*.cpp drawing/*.cpp | grep -v '_test\.cpp$')
warnings=(-Wall -Wextra)
[ "${ZELKOR_WEB_WERROR:-0}" = 1 ] && warnings+=(-Werror)

(cd "$root" && em++ -std=c++20 -O2 "${warnings[@]}" -I. "${core[@]}" web/zelkor_web.cpp \
  --bind -sMODULARIZE=1 -sEXPORT_ES6=1 -sEXPORT_NAME=createZelkor -sENVIRONMENT=web \
  -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH=1 -sDYNAMIC_EXECUTION=0 -o "$out/zelkor.js")

cp "$root"/web/page/* "$out/"
mkdir -p "$out/fonts"
cp /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf "$out/fonts/"
# The font's licence, the SIL Open Font License, travels with it.
cp /usr/share/doc/fonts-liberation2/copyright "$out/fonts/LICENSE.txt"

if [ "$mode" = serve ]; then
  echo "Zelkor: http://127.0.0.1:8000/ (Ctrl+C ends)"
  exec python3 -m http.server 8000 --bind 127.0.0.1 --directory "$out"
fi
