#!/usr/bin/env bash
# Runs a command as a program runs on a desktop with a screen reader: on an X
# display (Xvfb unless one is given), on a session bus of its own with the
# accessibility bus and its registry, the toolkit's accessibility on.
#
# Usage: on-accessibility-bus.sh COMMAND [ARGUMENT...]
# Exits 77 (a skipped test) when no session bus, accessibility bus or X
# display can be had here, saying which; else as the command exits.
set -euo pipefail
skip() {
  echo "SKIPPED: $*"
  exit 77
}

command -v dbus-run-session >/dev/null || skip "dbus-run-session is missing (Debian package dbus)"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi-bus-launcher is missing (Debian package at-spi2-core)"
[ -x /usr/libexec/at-spi2-registryd ] || skip "at-spi2-registryd is missing (Debian package at-spi2-core)"
# pyatspi is Debian's, for Debian's own Python: not any other on the PATH.
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || skip "pyatspi is missing (Debian package python3-pyatspi)"
dbus-run-session -- true 2>/dev/null || skip "dbus-run-session cannot start a session bus here"

work=$(mktemp -d)
server=""
cleanup() {
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own unless one is given (scripts/test.sh runs the window's
# tests once on an X display of its own under a window manager).
if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || skip "no X display and no Xvfb"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  server=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || skip "Xvfb did not start"
  export DISPLAY=":$(head -n 1 "$work/display")"
fi

cat >"$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
# Inside the session bus: the accessibility bus and its registry, then the command.
set -uo pipefail
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
asked() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; }
for _ in $(seq 50); do asked && break; sleep 0.1; done
if ! asked; then
  kill "$launcher" 2>/dev/null
  echo "SKIPPED: the accessibility bus did not start"
  exit 77
fi
/usr/libexec/at-spi2-registryd >/dev/null 2>&1 &
registry=$!
# What the toolkit's bridge to the bus and the bus libraries keep until the
# program ends is not ours to free: under the sanitizers, leaks go unchecked
# here (the same code runs leak-checked without a bus in the other tests).
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NUVREK_ACCESSIBILITY_BUS=1 "$@"
status=$?
kill "$registry" "$launcher" 2>/dev/null
exit $status
SESSION

# (dbus-daemon says it cannot raise its limit of open files when not root
# enough: that is no fault.)
dbus-run-session -- bash "$work/session.sh" "$@" 2> >(grep -v "Failed to set fd limit" >&2)
