#!/usr/bin/env bash
# Formats every C and C++ file git knows of with the tree's .clang-format.
#   scripts/format.sh          rewrite the files in place
#   scripts/format.sh --check  list the files out of format and fail, changing nothing
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.c' '*.cpp' '*.h' | while read -r f; do [ -f "$f" ] && echo "$f"; done)
if [ "${1:-}" != "--check" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi

# One clang-format run over all the files; it names each file it would change.
mapfile -t out < <(clang-format --dry-run "${files[@]}" 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if [ ${#out[@]} -gt 0 ]; then
  echo "format: ${#out[@]} file(s) out of format:"
  printf '  %s\n' "${out[@]}"
  echo "format: run scripts/format.sh to fix them"
  exit 1
fi
echo "format: every file in format"
