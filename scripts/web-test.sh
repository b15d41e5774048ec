#!/usr/bin/env bash
# The page's tests, on the build of scripts/web.sh: every golden case of
# nuvrek-report through the WebAssembly module under Node.js, then the page in
# Debian's headless Chromium (playwright-core, no browser download): verse
# files opened, filters typed, rows sorted and exported and held to
# nuvrek-report's bytes, the reports, the UTF-8 reading, the Compare tab held
# to nuvrek-report compare, the page opened from disk (file://), the layout
# at desktop and phone width (chart labels apart, headings over columns), and
# screenshots of every tab at desktop and phone width (build-web/screenshots/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root/web"
node --test tests/golden.test.mjs tests/exports.test.mjs tests/page.test.mjs tests/compare.test.mjs tests/disk.test.mjs tests/layout.test.mjs
