#!/usr/bin/env bash
# The page's figures: builds the page (scripts/web.sh) and the native side of
# the comparison, makes a verse text of the real text's size, and prints the
# core's table building in WebAssembly under Node.js against the native build,
# the page's load, tables and filter keystroke in headless Chromium, and the
# site's compressed size (web/bench/bench.mjs).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/web.sh"
cmake --build "$root/build" -j "${NUVREK_JOBS:-3}" --target CommandRunBench GenerateInput
corpus=$(mktemp --suffix=.txt)
trap 'rm -f "$corpus"' EXIT
"$root/build/bench/GenerateInput" tenfold 1 >"$corpus"
node "$root/web/bench/bench.mjs" "$corpus"
