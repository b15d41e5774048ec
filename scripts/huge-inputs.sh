#!/usr/bin/env bash
# Measures nuvrek-report on huge inputs with /usr/bin/time -v: wall time and
# peak memory against the input's size. A measurement, not a test: run it by
# hand after `bash scripts/test.sh` has built build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
report="$root/build/cli/nuvrek-report"
generate="$root/build/bench/GenerateInput"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$generate" verses 100000000 > "$work/verses.txt"
"$generate" verses 50000000 > "$work/selection.txt"
"$generate" line 1048576 > "$work/line.txt"
"$generate" digits 10000000 > "$work/digits.txt"
printf '\xE1' > "$work/lam.txt"

measure() {
  local name=$1 input=$2
  shift 2
  /usr/bin/time -v "$@" < "$input" > "$work/out" 2> "$work/time" || true
  printf '%-44s in %10s B  out %10s B  %8s s  peak %8s KB  exit %s\n' "$name" \
    "$(stat -c %s "$input")" "$(stat -c %s "$work/out")" \
    "$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time")" \
    "$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")" \
    "$(sed -n 's/.*Exit status: //p' "$work/time")"
}

measure "word-count: 100 MB verse file, one letter" "$work/lam.txt" "$report" word-count --verses "$work/verses.txt"
measure "word-frequency: 50 MB selection" "$work/selection.txt" "$report" word-frequency
measure "word-count: 1 MB line as the verse file" "$work/lam.txt" "$report" word-count --verses "$work/line.txt"
measure "nuvrek: 1 MB line" "$work/line.txt" "$report" nuvrek
measure "letters: 1 MB line" "$work/line.txt" "$report" letters
measure "word-frequency: 1 MB line" "$work/line.txt" "$report" word-frequency
measure "divide: 10,000,000 digits" "$work/digits.txt" "$report" divide
measure "pelvun: 10,000,000 digits, one item" "$work/digits.txt" "$report" pelvun
