#!/usr/bin/env bash
# Measures nuvrek-report as whole processes, side by side in one run:
#  - hash flooding: each table's report on input crafted against the hash it
#    used before it was seeded, and on random input of the same shape;
#  - one pass: word-count and word-frequency on the verse text's shape ten
#    times over, against mawk's word pass and tr | sort | uniq -c;
#  - the mirror series of 100,000 items and the remainder of 10,000,000 digits.
# A measurement, not a test: run it by hand after a release build in build/.
# REPORT (default build/cli/nuvrek-report) may name another build's program,
# such as an older one, to compare.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
report=$(realpath "${1:-"$root/build/cli/nuvrek-report"}")
generate=$(realpath "${GENERATE:-"$root/build/bench/GenerateInput"}")
runs=${RUNS:-20}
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

echo "== one pass: the verse text's shape ten times over ($(wc -l < ten.txt) lines, $(wc -c < ten.txt) bytes)"
hyperfine --warmup 3 --runs "$runs" --export-markdown one-pass.md \
  -n word-count "$report word-count --verses ten.txt < alef.txt" \
  -n mawk "mawk '{n+=NF}' ten.txt" \
  -n word-frequency "$report word-frequency < ten.txt" \
  -n sort-uniq "tr -s ' \r\n' '\n\n\n' < ten.txt | sort | uniq -c" \
  -n pelvun "$report pelvun < items.txt" \
  -n divide "$report divide < digits.txt" >/dev/null
cat one-pass.md
# Mean seconds of a named row of the table.
mean() { awk -F'|' -v name="\`$1\`" '$2 ~ name { gsub(/ /, "", $3); split($3, a, "±"); print a[1] }' one-pass.md; }
ratio() { awk -v a="$(mean "$1")" -v b="$(mean "$2")" 'BEGIN { printf "%.2f", a / b }'; }
echo "word-count / mawk:          $(ratio word-count mawk)"
echo "word-frequency / sort-uniq: $(ratio word-frequency sort-uniq)"
