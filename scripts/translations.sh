#!/usr/bin/env bash
# The window's translations (translations/nuvrek_*.ts) against its sources.
#   bash scripts/translations.sh update [LUPDATE]  takes in every new or changed window text
#   bash scripts/translations.sh check [LUPDATE]   fails on a text left untranslated or a file out of date
# Both run lupdate over ui/ the same way, with no source locations kept in the
# files, so that a moved line changes nothing and merges stay small.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-}
lupdate=${2:-${LUPDATE:-}}
if [ -z "$lupdate" ]; then
  for candidate in "$(command -v lupdate6 || true)" /usr/lib/qt6/bin/lupdate "$(command -v lupdate || true)"; do
    [ -n "$candidate" ] && [ -x "$candidate" ] && { lupdate=$candidate; break; }
  done
fi
[ -n "$lupdate" ] || { echo "translations: no lupdate (Debian: apt-get install qt6-l10n-tools)" >&2; exit 2; }

# lupdate reads the headers through the includes, named from the source root.
run_lupdate() { (cd "$root" && "$lupdate" -silent -I . -locations none -no-obsolete ui -ts "$1"); }

case "$mode" in
  update)
    for ts in "$root"/translations/nuvrek_*.ts; do
      run_lupdate "$ts"
      echo "updated ${ts#"$root"/}"
    done
    ;;
  check)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    failed=0
    for ts in "$root"/translations/nuvrek_*.ts; do
      name=${ts#"$root"/}
      # Every entry translated, none kept for a text the window no longer has.
      left=$(awk '
        /<name>/ { context = $0; gsub(/.*<name>|<\/name>.*/, "", context) }
        /<source>/ { source = $0; gsub(/.*<source>|<\/source>.*/, "", source) }
        /<translation type="(unfinished|vanished|obsolete)"|<translation\/>|<translation><\/translation>/ {
          kind = "untranslated"
          if ($0 ~ /vanished|obsolete/) kind = "no longer in the sources"
          printf "  %s: \"%s\" (%s)\n", context, source, kind
        }' "$ts")
      if [ -n "$left" ]; then
        echo "$name: entries to finish or remove; translate each in the file (or in Qt Linguist):" >&2
        echo "$left" >&2
        failed=1
      fi
      # The file holds exactly what lupdate finds in the sources now.
      cp "$ts" "$work/current.ts"
      run_lupdate "$work/current.ts"
      if ! cmp -s "$ts" "$work/current.ts"; then
        echo "$name is out of date with the sources: run 'bash scripts/translations.sh update'," \
             "translate the new entries, and commit the file. The difference:" >&2
        diff -u "$ts" "$work/current.ts" >&2 || true
        failed=1
      fi
    done
    [ "$failed" -eq 0 ] && echo "translations: every entry translated, every file up to date"
    exit "$failed"
    ;;
  *)
    echo "usage: bash scripts/translations.sh update|check [LUPDATE]" >&2
    exit 2
    ;;
esac
