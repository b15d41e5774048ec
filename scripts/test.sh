#!/usr/bin/env bash
# Sets up, checks that the sources are formatted and that no folder includes
# a layer above its own, builds and runs every test:
# once in a release build (whose sources clang-tidy then checks), the window's
# once more on a virtual X display under a real window manager, once under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the core and command
# line once more without the window, to prove that they need no widget;
# checks the install and the Debian package; then every fuzz target for a
# short time (scripts/fuzz.sh); and last builds the study page and runs its
# tests in a headless browser (scripts/web.sh, scripts/web-test.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# Each configuration is a preset of CMakePresets.json.
build_and_test() {
  local preset=$1
  (cd "$root" && cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" -j "$jobs" &&
     ctest --preset "$preset" -j "$jobs")
}

echo "== formatting"
bash "$root/scripts/check-format.sh"
echo "== layers"
bash "$root/scripts/check-layers.sh"
echo "== release build"
build_and_test release
echo "== clang-tidy"
bash "$root/scripts/tidy.sh" "$root/build"
echo "== install and package"
bash "$root/scripts/check-package.sh" "$root/build"

# Starts Xvfb on a free display and openbox on it, waits until both answer,
# runs the command there, and stops both again.
under_window_manager() {
  local display_file server manager status=0
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  server=$!
  for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n 1 "$display_file")"
  rm -f "$display_file"
  openbox >/dev/null 2>&1 &
  manager=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
  QT_QPA_PLATFORM=xcb NUVREK_EXPECT_WINDOW_MANAGER=1 "$@" || status=$?
  kill "$manager" "$server" 2>/dev/null || true
  wait "$manager" "$server" 2>/dev/null || true
  unset DISPLAY
  return $status
}

echo "== the window's tests on X under a window manager"
# One test at a time: the window manager gives the focus to one window.
under_window_manager ctest --test-dir "$root/build/tests/ui" --output-on-failure -j 1
echo "== sanitizer build"
build_and_test sanitize
echo "== core and command line without the window"
build_and_test core-only
echo "== fuzzing every entry point (NUVREK_FUZZ_SECONDS=${NUVREK_FUZZ_SECONDS:-60} each)"
bash "$root/scripts/fuzz.sh"
echo "== the study page in WebAssembly, in a headless browser"
NUVREK_JOBS=$jobs bash "$root/scripts/web.sh" --test
