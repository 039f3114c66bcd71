#!/usr/bin/env bash
# Runs a command on the X server that $DISPLAY names (xvfb-run starts one) with
# the openbox window manager, as on a user's desktop, and the Qt tests there on
# the xcb platform:  xvfb-run -a tools/on-x-desktop.sh PROGRAM [ARGS...]
set -euo pipefail

runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime  # Qt wants one of its own, mode 0700
# A loaded machine may hand over the display before the server takes
# connections, and openbox gives up at once on a display it cannot open.
for _ in $(seq 100); do
  xprop -root >/dev/null 2>&1 && break
  sleep 0.1
done
openbox --sm-disable >"$runtime/openbox.log" 2>&1 &
openbox=$!
trap 'kill "$openbox" 2>/dev/null || true; wait "$openbox" 2>/dev/null || true; rm -rf "$runtime"' EXIT

# A window shown before the window manager runs is never managed; openbox
# announces itself on the root window once it does.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$openbox" 2>/dev/null || { cat "$runtime/openbox.log" >&2; exit 1; }
  sleep 0.1
done

ZELKOR_TEST_PLATFORM=xcb "$@"
