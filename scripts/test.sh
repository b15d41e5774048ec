#!/usr/bin/env bash
# Sets up, builds and runs every test: once in a release build, once under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the core and command
# line once more without the window, to prove that they need no widget; checks
# the install and the Debian package; then every fuzz target for a short time
# (scripts/fuzz.sh).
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

echo "== release build"
build_and_test release
echo "== install and package"
bash "$root/scripts/check-package.sh" "$root/build"
echo "== sanitizer build"
build_and_test sanitize
echo "== core and command line without the window"
build_and_test core-only
echo "== fuzzing every entry point (NUVREK_FUZZ_SECONDS=${NUVREK_FUZZ_SECONDS:-60} each)"
bash "$root/scripts/fuzz.sh"
