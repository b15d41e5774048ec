#!/usr/bin/env bash
# Measures the window's start-up on a verse file of one huge line with
# /usr/bin/time -v: the time to show it and the peak memory, against the
# peak on the sample file plus four times the file. A measurement, not a
# test: run it by hand after `bash scripts/test.sh` has built build/.
# SHOW may name another build's ShowVerseFile to compare.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
show=$(realpath "${SHOW:-"$root/build/bench/ShowVerseFile"}")
generate=$(realpath "${GENERATE:-"$root/build/bench/GenerateInput"}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

peak() { sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time"; }

cp "$root/sample/arabic.txt" "$work/sample.txt"
/usr/bin/time -v "$show" "$work/sample.txt" > "$work/out" 2> "$work/time"
sample=$(peak)
printf '%-36s %10s B  peak %8s KB  %s\n' "window: the sample file" "$(stat -c %s "$work/sample.txt")" "$sample" \
  "$(cat "$work/out")"
for megabytes in 5 20 50; do
  "$generate" line "${megabytes}000000" > "$work/line.txt"
  /usr/bin/time -v "$show" "$work/line.txt" > "$work/out" 2> "$work/time" || true
  size=$(stat -c %s "$work/line.txt")
  printf '%-36s %10s B  peak %8s KB (%5s x (sample + 4 file))  %s  exit %s\n' "window: one line of $megabytes MB" "$size" \
    "$(peak)" "$(awk -v p="$(peak)" -v s="$sample" -v i="$size" 'BEGIN { printf "%.2f", p / (s + 4 * i / 1024) }')" \
    "$(cat "$work/out")" "$(sed -n 's/.*Exit status: //p' "$work/time")"
done
