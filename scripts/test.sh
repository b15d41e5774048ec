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

build_and_test() {
  local folder=$1
  shift
  cmake -S "$root" -B "$root/$folder" -G Ninja "$@" >/dev/null
  cmake --build "$root/$folder" -j "$jobs"
  ctest --test-dir "$root/$folder" --output-on-failure -j "$jobs"
}

echo "== release build"
build_and_test build -DCMAKE_BUILD_TYPE=Release
echo "== install and package"
bash "$root/scripts/check-package.sh" "$root/build"
echo "== sanitizer build"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  build_and_test build-sanitize -DCMAKE_BUILD_TYPE=Debug -DNUVREK_SANITIZE=ON -DNUVREK_BUILD_BENCH=OFF
echo "== core and command line without the window"
build_and_test build-core -DCMAKE_BUILD_TYPE=Release -DNUVREK_BUILD_UI=OFF -DNUVREK_BUILD_BENCH=OFF
echo "== fuzzing every entry point (NUVREK_FUZZ_SECONDS=${NUVREK_FUZZ_SECONDS:-60} each)"
bash "$root/scripts/fuzz.sh"
