#!/usr/bin/env bash
# Fails when a source file is not as .clang-format lays it out; the fix is
# `git ls-files '*.cpp' '*.h' '*.inl' | xargs clang-format -i`.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' '*.inl' | xargs -0 clang-format --dry-run --Werror
