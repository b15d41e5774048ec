#!/usr/bin/env bash
# Measures nuvrek-report as whole processes, side by side in one run:
#  - hash flooding: each table's report on input crafted against the hash it
#    used before it was seeded, and on random input of the same shape;
#  - one pass: word-count (of alef) and word-frequency on two texts of 62,360
#    verses, against mawk's word pass and tr | sort | uniq -c: the drawn
#    corpus ten times as long, and ten copies of the marked text (the shape
#    of the text the users have: vowel marks, 18,636 distinct words a copy);
#  - the mirror series of 100,000 items and the remainder of 10,000,000 digits.
# A measurement, not a test: run it by hand after a release build in build/.
# REPORT (default build/cli/nuvrek-report) may name another build's program,
# such as an older one, to compare. The one-pass ratios are the medians of
# PAIRS (default 9) runs of the two commands in turn, which a load that
# changes during the run sways less than two separate series; run the
# script on quiet cores (taskset -c 6,7 bash scripts/speed.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
report=$(realpath "${1:-"$root/build/cli/nuvrek-report"}")
generate=$(realpath "${GENERATE:-"$root/build/bench/GenerateInput"}")
runs=${RUNS:-20}
pairs=${PAIRS:-9}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$generate" flood-words 80000 > flood-words.txt
"$generate" random-words 80000 > random-words.txt
"$generate" flood-verses 40000 > flood-verses.txt
"$generate" random-verses 40000 > random-verses.txt
"$generate" flood-values 40000 > flood-values.txt
"$generate" random-values 40000 > random-values.txt
"$generate" tenfold 10 > ten.txt
"$generate" marked 10 > marked-ten.txt
printf '\xC7' > alef.txt
# 100,000 items of the mirror series, ten to a line, and 10,000,000 digits.
awk 'BEGIN { srand(20); for (i = 0; i < 100000; i++) printf "%d%s", (i == 0 ? 100 : i == 99999 ? 200100 : 100 + int(rand() * 200000)), (i % 10 == 9 ? "\r\n" : " ") }' > items.txt
"$generate" digits 10000000 > digits.txt

# name, stdin, command...: wall and CPU seconds and peak memory of one run.
measure() {
  local name=$1 input=$2
  shift 2
  /usr/bin/time -f '%e %U %S %M %x' -o time.txt "$@" < "$input" > /dev/null 2> /dev/null || true
  # A failed command gets a line of its own before the figures.
  read -r wall user system peak status < <(tail -n 1 time.txt)
  printf '%-40s %7s s wall %7s s cpu %8s KB peak  exit %s\n' "$name" "$wall" \
    "$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }')" "$peak" "$status"
}

echo "== hash flooding: crafted against the old hashes, random of the same shape"
measure "word-frequency, 80,000 crafted words" flood-words.txt "$report" word-frequency
measure "word-frequency, 80,000 random words" random-words.txt "$report" word-frequency
measure "word-count, 40,000 crafted words" alef.txt "$report" word-count --verses flood-verses.txt
measure "word-count, 40,000 random words" alef.txt "$report" word-count --verses random-verses.txt
measure "word-table, 40,000 crafted words" alef.txt "$report" word-table --verses flood-verses.txt
measure "word-table, 40,000 random words" alef.txt "$report" word-table --verses random-verses.txt
measure "pelvun, 40,000 crafted values" flood-values.txt "$report" pelvun
measure "pelvun, 40,000 random values" random-values.txt "$report" pelvun

echo "== one pass: the drawn corpus ten times as long ($(wc -l < ten.txt) lines, $(wc -c < ten.txt) bytes)"
echo "   and ten copies of the marked text ($(wc -l < marked-ten.txt) lines, $(wc -c < marked-ten.txt) bytes)"
hyperfine --warmup 3 --runs "$runs" --export-markdown one-pass.md \
  -n "word-count, drawn" "$report word-count --verses ten.txt < alef.txt" \
  -n "mawk, drawn" "mawk '{n+=NF}' ten.txt" \
  -n "word-frequency, drawn" "$report word-frequency < ten.txt" \
  -n "sort-uniq, drawn" "tr -s ' \r\n' '\n\n\n' < ten.txt | sort | uniq -c" \
  -n "word-count, marked" "$report word-count --verses marked-ten.txt < alef.txt" \
  -n "mawk, marked" "mawk '{n+=NF}' marked-ten.txt" \
  -n "word-frequency, marked" "$report word-frequency < marked-ten.txt" \
  -n "sort-uniq, marked" "tr -s ' \r\n' '\n\n\n' < marked-ten.txt | sort | uniq -c" \
  -n pelvun "$report pelvun < items.txt" \
  -n divide "$report divide < digits.txt" >/dev/null
cat one-pass.md

# Seconds one run of a command takes, as the shell runs it, output dropped.
seconds() {
  local start=$EPOCHREALTIME
  eval "$1" > /dev/null 2>&1 || true
  awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.6f\n", b - a }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# name, command, baseline: `pairs` runs of the command each followed by one
# of the baseline, after a warm-up; the median of each and of the ratios.
paired() {
  local name=$1 command=$2 baseline=$3 i a b
  seconds "$command" > /dev/null
  seconds "$baseline" > /dev/null
  : > pairs.txt
  for ((i = 0; i < pairs; i++)); do
    a=$(seconds "$command")
    b=$(seconds "$baseline")
    echo "$a $b" >> pairs.txt
  done
  printf '%-34s %6.1f ms against %6.1f ms   ratio %s\n' "$name" \
    "$(awk '{ print $1 * 1000 }' pairs.txt | median)" "$(awk '{ print $2 * 1000 }' pairs.txt | median)" \
    "$(awk '{ printf "%.2f\n", $1 / $2 }' pairs.txt | median)"
}
echo "== one pass, medians of $pairs pairs"
for text in ten marked-ten; do
  shape=$([ "$text" = ten ] && echo drawn || echo marked)
  paired "word-count / mawk, $shape" "$report word-count --verses $text.txt < alef.txt" "mawk '{n+=NF}' $text.txt"
  paired "word-frequency / sort-uniq, $shape" "$report word-frequency < $text.txt" \
    "tr -s ' \r\n' '\n\n\n' < $text.txt | sort | uniq -c"
done
