#!/usr/bin/env bash
# Grows the kept corpus of one fuzz target: runs the target for SECONDS
# (default 3600) from its kept corpus under tests/fuzz/corpus, merges what it
# found into that corpus (minimised with -merge=1) and adds a line to the
# corpus's record (tests/fuzz/corpus/TARGET.record): the runs, the seconds and
# the machine. A crash or a broken invariant fails the campaign and changes
# neither; the input that did it is left in build-fuzz/findings/.
#
#   scripts/fuzz-campaign.sh TARGET [SECONDS]   a campaign
#   scripts/fuzz-campaign.sh --totals           the runs each kept corpus holds
#
# It runs at the lowest priority, one fuzzing process at a time, with the
# limits scripts/fuzz.sh uses. NUVREK_FUZZ_MACHINE names the machine in the
# record (default: the processor and its number of cores). NUVREK_FUZZ_NO_BUILD=1
# skips the build, for campaigns started side by side on one build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
corpora="$root/tests/fuzz/corpus"
# shellcheck source=scripts/fuzz-limits.sh
source "$root/scripts/fuzz-limits.sh"

if [[ ${1:-} == --totals ]]; then
  printf '%-28s %14s %10s %7s %10s\n' target runs seconds files bytes
  for record in "$corpora"/*.record; do
    target=$(basename "$record" .record)
    awk -F'\t' -v target="$target" -v files="$(find "$corpora/$target" -type f | wc -l)" \
      -v bytes="$(find "$corpora/$target" -type f -printf '%s\n' | awk '{s += $1} END {print s + 0}')" \
      '!/^#/ && $1 != "date" {runs += $2; seconds += $3}
       END {printf "%-28s %14d %10d %7d %10d\n", target, runs, seconds, files, bytes}' "$record"
  done
  exit 0
fi

target=${1:?usage: fuzz-campaign.sh TARGET [SECONDS] | --totals}
seconds=${2:-3600}
[[ $seconds =~ ^[0-9]+$ ]] || { echo "fuzz-campaign.sh: SECONDS must be a whole number" >&2; exit 2; }

if [[ ${NUVREK_FUZZ_NO_BUILD:-0} != 1 ]]; then
  (cd "$root" && cmake --preset fuzz >/dev/null && nice -n 19 cmake --build --preset fuzz -j 3 --target "$target")
fi
binary="$build/tests/fuzz/$target"
[[ -x $binary ]] || { echo "fuzz-campaign.sh: no fuzz target $target in $build" >&2; exit 2; }

kept="$corpora/$target"
read -ra limits <<<"$(fuzz_target_limits "$target")"
limits=("${fuzz_limits[@]}" "${limits[@]}")
record="$corpora/$target.record"
machine=${NUVREK_FUZZ_MACHINE:-"$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), $(nproc) cores"}
mkdir -p "$kept" "$build/findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/found" "$work/merged"

log="$build/findings/$target.campaign.log"
echo "== $target: ${seconds}s from $(find "$kept" -type f | wc -l) kept inputs (log: $log)"
started=$(date +%s)
if ! (cd "$build/findings" && ASAN_OPTIONS=detect_leaks=1 nice -n 19 "$binary" "${limits[@]}" \
      -max_total_time="$seconds" -print_final_stats=1 "$work/found" "$kept" >"$log" 2>&1); then
  echo "FAILED: $target (log: $log)"
  tail -n 40 "$log"
  exit 1
fi
elapsed=$(($(date +%s) - started))
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
[[ -n $runs ]] || { echo "fuzz-campaign.sh: $target printed no run count" >&2; exit 1; }

# The kept inputs first, so that the merge keeps them where the new ones add
# nothing they do not already cover.
if ! (cd "$build/findings" && nice -n 19 "$binary" -merge=1 "${limits[@]}" \
      "$work/merged" "$kept" "$work/found" >>"$log" 2>&1); then
  echo "FAILED: merging $target (log: $log)"
  tail -n 40 "$log"
  exit 1
fi
# The inputs written by hand stay, under their names, whether or not the
# merge (which names what it keeps by its SHA-1) kept them: they show what
# the target reads.
for input in "$kept"/*; do
  [[ -f $input && ! ${input##*/} =~ ^[0-9a-f]{40}$ ]] || continue
  hash=$(sha1sum "$input" | cut -d' ' -f1)
  rm -f "$work/merged/$hash"
  cp "$input" "$work/merged/"
done
rm -rf "$kept"
mkdir "$kept"
cp "$work/merged"/* "$kept"/ 2>/dev/null || true
files=$(find "$kept" -type f | wc -l)
bytes=$(find "$kept" -type f -printf '%s\n' | awk '{s += $1} END {print s + 0}')

if [[ ! -f $record ]]; then
  {
    echo "# The campaigns that grew tests/fuzz/corpus/$target, one a line: libFuzzer's runs,"
    echo "# the seconds they took, the machine, and the kept corpus after the merge."
    printf 'date\truns\tseconds\tmachine\tfiles\tbytes\n'
  } >"$record"
fi
printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$(date -u +%Y-%m-%dT%H:%MZ)" "$runs" "$elapsed" "$machine" "$files" "$bytes" \
  >>"$record"
echo "== $target: $runs runs in ${elapsed}s; kept corpus $files inputs, $bytes bytes"
