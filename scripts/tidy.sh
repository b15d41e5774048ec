#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source of the
# programs and their libraries, in the build folder BUILD (default build/,
# which must be configured: it holds compile_commands.json). Any finding fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
jobs=${NUVREK_TIDY_JOBS:-$(nproc)}
# Tests and benchmarks are left out: their frameworks' macros are not ours to
# restructure, and what they check is held by their own runs.
run-clang-tidy -p "$build" -j "$jobs" -quiet "^$root/(core|codec|tables|cli|ui|allocator)/"
