#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for NUVREK_FUZZ_SECONDS
# (default 60), starting from its seed corpus under tests/fuzz/corpus. A crash,
# a leak or a broken invariant fails the run; the input that did it is left in
# build-fuzz/findings/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${NUVREK_FUZZ_SECONDS:-60}
build="$root/build-fuzz"

(cd "$root" && cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j "$(nproc)")

# The build writes the names of the targets it made.
targets=$(cat "$build/fuzz-targets.txt")
mkdir -p "$build/findings"
failed=0
for target in $targets; do
  work=$(mktemp -d)
  seeds="$root/tests/fuzz/corpus/$target"
  echo "== fuzzing $target for ${seconds}s"
  if ! (cd "$build/findings" && ASAN_OPTIONS=detect_leaks=1 "$build/tests/fuzz/$target" \
        -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=8192 -print_final_stats=1 \
        "$work" "$seeds" >"$build/findings/$target.log" 2>&1); then
    echo "FAILED: $target (log: $build/findings/$target.log)"
    tail -n 40 "$build/findings/$target.log"
    failed=1
  else
    grep -E '^stat::number_of_executed_units' "$build/findings/$target.log" || true
  fi
  rm -rf "$work"
done
exit $failed
