#!/usr/bin/env bash
# Checks that every tracked C++ file is as clang-format 14 lays it out by the
# project's .clang-format: lists each file it would change with the first lines that
# differ, and ends with a line counting the files that passed and failed.
# With --fix, rewrites those files in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh clang-format >/dev/null

fix=0
case "${1:-}" in
  "") ;;
  --fix) fix=1 ;;
  *) echo "usage: $0 [--fix]" >&2; exit 2 ;;
esac

# Another version lays some lines out differently, so only version 14 is asked.
formatter=""
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null && "$candidate" --version | grep -q 'version 14\.'; then
    formatter=$candidate
    break
  fi
done
if [ -z "$formatter" ]; then
  echo "format: clang-format 14 is not installed" >&2
  exit 1
fi
# Without the file, clang-format would quietly use a style of its own.
if [ ! -f .clang-format ]; then
  echo "format: .clang-format is missing" >&2
  exit 1
fi

formatted=$(mktemp)
trap 'rm -f "$formatted"' EXIT
passed=0
failed=0
while IFS= read -r -d '' file; do
  [ -f "$file" ] || continue
  if [ "$fix" -eq 1 ]; then
    "$formatter" --style=file -i "$file"
    continue
  fi
  "$formatter" --style=file "$file" >"$formatted"
  if cmp -s "$file" "$formatted"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "== $file"
    diff -u "$file" "$formatted" | sed -n '3,14p' || true
  fi
done < <(git ls-files -z -- '*.cpp' '*.cc' '*.cxx' '*.h' '*.hpp')

[ "$fix" -eq 1 ] && exit 0
echo "format: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
