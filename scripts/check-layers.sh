#!/usr/bin/env bash
# Fails when a source of ours includes a header of a layer above its own:
# each folder may include its own headers and those of the folders under it
# (chance and text < letters < words < numbers < study in the core; the core under
# codec, tables, the command line and the window; the pane under the
# window). The link rules catch a wrong-way call; this catches an include
# that only uses a declaration or an inline function.
set -euo pipefail
cd "$(dirname "$0")/.."

# A folder (or file prefix), then the prefixes its includes may start with.
# The first rule whose folder starts a file's path is that file's.
rules=(
  "core/errors. core/errors.h"
  "core/chance/ core/chance/ core/errors.h"
  "core/text/ core/text/ core/errors.h"
  "core/letters/ core/letters/ core/text/ core/errors.h"
  "core/words/ core/words/ core/letters/ core/text/ core/errors.h"
  "core/numbers/ core/numbers/ core/words/ core/letters/ core/text/ core/errors.h"
  "core/study/ core/"
  "codec/ codec/ core/text/ core/errors.h"
  "tables/ tables/ codec/ core/"
  "cli/ cli/ tables/ codec/ core/"
  "ui/pane/ ui/pane/ ui/CodePage.h ui/TypedKeys.h ui/RefusedCharacters.h core/text/ core/errors.h"
  "ui/ ui/ tables/ codec/ core/"
  "allocator/ allocator/"
)

failed=0
while IFS= read -r file; do
  allowed=""
  for rule in "${rules[@]}"; do
    folder=${rule%% *}
    if [[ $file == "$folder"* ]]; then
      allowed=${rule#* }
      break
    fi
  done
  [ -n "$allowed" ] || continue
  while IFS= read -r included; do
    ok=0
    for prefix in $allowed; do
      [[ $included == "$prefix"* ]] && ok=1 && break
    done
    if [ $ok -eq 0 ]; then
      echo "$file includes $included, a layer above its own"
      failed=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(git ls-files '*.h' '*.cpp' '*.inl')
exit $failed
