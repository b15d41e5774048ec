#!/usr/bin/env bash
# Sets up, builds, and starts the program in the folder with the sample verse file.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release)
# The window reads arabic.txt from the working folder.
cd "$root/sample"
exec "$root/build/ui/nuvrek"
