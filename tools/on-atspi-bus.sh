#!/usr/bin/env bash
# Runs a command as on a desktop with a screen reader: on a D-Bus session of
# its own, where the AT-SPI bus starts on demand, and with Qt's accessibility
# switched on as a screen reader would switch it on. Run it on an X server:
#   xvfb-run -a tools/on-x-desktop.sh tools/on-atspi-bus.sh PROGRAM [ARGS...]
# Exits 77 (skipped) where the session bus or the AT-SPI bus is not installed.
set -euo pipefail

if ! command -v dbus-run-session >/dev/null 2>&1; then
  echo "needs dbus-run-session (Debian dbus-daemon)" >&2
  exit 77
fi
if ! [ -x /usr/libexec/at-spi-bus-launcher ] && ! command -v at-spi-bus-launcher >/dev/null 2>&1; then
  echo "needs the AT-SPI bus (Debian at-spi2-core)" >&2
  exit 77
fi
# The bus launcher keeps its socket in the runtime directory.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# A desktop session starts the AT-SPI bus as it logs in, and Qt waits for it
# rather than starting it: asking for its address starts it here.
# Not exec: the trap above must still clean up.
dbus-run-session -- bash -c '
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null || { echo "the AT-SPI bus does not start" >&2; exit 1; }
  exec "$@"' on-atspi-bus "$@"
