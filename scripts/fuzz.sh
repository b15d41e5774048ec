#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for NUVREK_FUZZ_SECONDS
# (default 60), starting from its kept corpus under tests/fuzz/corpus (grown
# by scripts/fuzz-campaign.sh), NUVREK_FUZZ_JOBS targets at a time (default
# 2, the cores CI has). A crash, a leak or a broken invariant fails the run;
# the input that did it is left in build-fuzz/findings/. What a run finds is
# not kept: the corpus grows by campaigns alone, whose runs are recorded.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${NUVREK_FUZZ_SECONDS:-60}
jobs=${NUVREK_FUZZ_JOBS:-2}
build="$root/build-fuzz"
# shellcheck source=scripts/fuzz-limits.sh
source "$root/scripts/fuzz-limits.sh"

(cd "$root" && cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j "$(nproc)")

# One target's run; its outcome is left in findings/TARGET.status.
fuzz_one() {
  local target=$1 work limits
  work=$(mktemp -d)
  read -ra limits <<<"$(fuzz_target_limits "$target")"
  if (cd "$build/findings" && ASAN_OPTIONS=detect_leaks=1 QT_QPA_PLATFORM=offscreen "$build/tests/fuzz/$target" \
      "${fuzz_limits[@]}" "${limits[@]}" -max_total_time="$seconds" -print_final_stats=1 \
      "$work" "$root/tests/fuzz/corpus/$target" >"$build/findings/$target.log" 2>&1); then
    echo passed >"$build/findings/$target.status"
  else
    echo failed >"$build/findings/$target.status"
  fi
  rm -rf "$work"
}

# The build writes the names of the targets it made.
targets=$(cat "$build/fuzz-targets.txt")
mkdir -p "$build/findings"
echo "== fuzzing $(wc -w <<<"$targets") targets for ${seconds}s each, $jobs at a time"
running=0
for target in $targets; do
  if ((running >= jobs)); then
    wait -n || true
    running=$((running - 1))
  fi
  rm -f "$build/findings/$target.status"
  fuzz_one "$target" &
  running=$((running + 1))
done
wait

failed=0
for target in $targets; do
  if [[ $(cat "$build/findings/$target.status" 2>/dev/null) == passed ]]; then
    echo "$target: $(sed -n 's/^stat::number_of_executed_units: *//p' "$build/findings/$target.log") runs"
  else
    echo "FAILED: $target (log: $build/findings/$target.log)"
    tail -n 40 "$build/findings/$target.log"
    failed=1
  fi
done
exit $failed
