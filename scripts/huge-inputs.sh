#!/usr/bin/env bash
# Measures nuvrek-report on huge inputs with /usr/bin/time -v: wall time and
# peak memory against the input's size. A measurement, not a test: run it by
# hand after `bash scripts/test.sh` has built build/. REPORT, the first
# argument, may name another build's nuvrek-report to compare.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
report=$(realpath "${1:-"$root/build/cli/nuvrek-report"}")
generate=$(realpath "${GENERATE:-"$root/build/bench/GenerateInput"}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$generate" verses 100000000 > "$work/verses.txt"
"$generate" verses 50000000 > "$work/selection.txt"
"$generate" verses 120000000 > "$work/fifteen-million-words.txt"
tr -d '\r' < "$work/selection.txt" > "$work/lf-only.txt"
head -c 50000000 /dev/zero | tr '\0' '\307' > "$work/alef.txt"
head -c 50000000 /dev/zero | tr '\0' '\n' > "$work/empty-lines.txt"
head -c 10000000 /dev/zero | tr '\0' '\n' > "$work/ten-mb-empty-lines.txt"
"$generate" distinct 50000000 > "$work/distinct-words.txt"
"$generate" line 1048576 > "$work/line.txt"
"$generate" digits 10000000 > "$work/digits.txt"
printf '\xE1' > "$work/lam.txt"
printf '\xC7' > "$work/alef-letter.txt"
# 200 lines of 4,096 alefs, 820 KB: a row per letter, each match a word of 4,096.
for _ in $(seq 200); do head -c 4096 /dev/zero | tr '\0' '\307'; printf '\r\n'; done > "$work/alef-lines.txt"

measure() {
  local name=$1 input=$2
  shift 2
  /usr/bin/time -v "$@" < "$input" > "$work/out" 2> "$work/time" || true
  local out peak
  out=$(stat -c %s "$work/out")
  peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
  # The peak against the output: the value report is to stay under 1.5.
  printf '%-44s in %10s B  out %10s B  %8s s  peak %8s KB (%5s x out)  exit %s\n' "$name" \
    "$(stat -c %s "$input")" "$out" \
    "$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time")" \
    "$peak" "$(awk -v p="$peak" -v o="$out" 'BEGIN { if (o > 0) printf "%.2f", p * 1024 / o; else print "-" }')" \
    "$(sed -n 's/.*Exit status: //p' "$work/time")"
}

measure "word-count: 100 MB verse file, one letter" "$work/lam.txt" "$report" word-count --verses "$work/verses.txt"
measure "word-frequency: 50 MB selection" "$work/selection.txt" "$report" word-frequency
measure "word-frequency: 15 million words" "$work/fifteen-million-words.txt" "$report" word-frequency
measure "word-count: 50 MB verse file, LF only" "$work/lam.txt" "$report" word-count --verses "$work/lf-only.txt"
measure "word-count: 50 MB of empty LF lines" "$work/lam.txt" "$report" word-count --verses "$work/empty-lines.txt"
measure "nuvrek: 50 MB selection" "$work/selection.txt" "$report" nuvrek
measure "nuvrek: 50 MB of alef" "$work/alef.txt" "$report" nuvrek
measure "word-count: 1 MB line as the verse file" "$work/lam.txt" "$report" word-count --verses "$work/line.txt"
measure "nuvrek: 1 MB line" "$work/line.txt" "$report" nuvrek
measure "letters: 1 MB line" "$work/line.txt" "$report" letters
measure "word-frequency: 1 MB line" "$work/line.txt" "$report" word-frequency
measure "divide: 10,000,000 digits" "$work/digits.txt" "$report" divide
measure "pelvun: 10,000,000 digits, one item" "$work/digits.txt" "$report" pelvun
measure "concordance: 100 MB verse file, lam" "$work/lam.txt" "$report" concordance --verses "$work/verses.txt"
measure "concordance: the same, sorted by the words before" "$work/lam.txt" "$report" concordance --verses "$work/verses.txt" --sort before
measure "concordance: 820 KB of 4,096-alef lines" "$work/alef-letter.txt" "$report" concordance --verses "$work/alef-lines.txt"
measure "concordance: the same, sorted by the words before" "$work/alef-letter.txt" "$report" concordance --verses "$work/alef-lines.txt" --sort before


# The study tables are to peak under four times the verse file plus their
# output: name, verse file, selection, arguments.
table() {
  local name=$1 verses=$2 selection=$3
  shift 3
  /usr/bin/time -v "$report" "$@" --verses "$verses" < "$selection" > "$work/out" 2> "$work/time" || true
  local in out peak
  in=$(stat -c %s "$verses")
  out=$(stat -c %s "$work/out")
  peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
  printf '%-44s file %10s B  out %10s B  %8s s  peak %8s KB (%5s x (4 file + out))  exit %s\n' "$name" "$in" "$out" \
    "$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time")" "$peak" \
    "$(awk -v p="$peak" -v i="$in" -v o="$out" 'BEGIN { printf "%.2f", p * 1024 / (4 * i + o) }')" \
    "$(sed -n 's/.*Exit status: //p' "$work/time")"
}
for verses in ten-mb-empty-lines distinct-words; do
  table "verse-table: $verses" "$work/$verses.txt" /dev/null verse-table
  table "verse-table --by chapter: $verses" "$work/$verses.txt" /dev/null verse-table --by chapter
  table "word-table: $verses" "$work/$verses.txt" /dev/null word-table
  table "word-table --totals: $verses" "$work/$verses.txt" /dev/null word-table --totals
  table "letter-table: $verses" "$work/$verses.txt" /dev/null letter-table
  table "concordance of alef: $verses" "$work/$verses.txt" "$work/alef-letter.txt" concordance
done

# The window on a verse file of one huge line.
bash "$root/scripts/huge-window.sh"
