#!/usr/bin/env bash
# Formats the C++ sources with the project's .clang-format (clang-format 14, Debian 12's).
#   usage: scripts/format.sh [--check] [FILE...]
# Without files it takes every .cpp and .h in the tree that git knows of or that is new and not
# ignored. With --check nothing is written: it lists each file the formatter would change and exits
# 1 if there is one, 0 when all are formatted. Exit 2: clang-format is missing or a file cannot be
# read.
set -euo pipefail
cd "$(dirname "$0")/.."

check=false
if [ "${1:-}" = "--check" ]; then
  check=true
  shift
fi
case "${1:-}" in
  -h|--help) sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
  -*) echo "format: unknown option '$1' (try --help)" >&2; exit 2 ;;
esac

# The output differs between clang-format versions, so the one the style was made with is preferred.
formatter=""
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null 2>&1; then formatter=$candidate; break; fi
done
if [ -z "$formatter" ]; then
  echo "format: clang-format is not installed (apt-get install clang-format)" >&2
  exit 2
fi
version=$("$formatter" --version | sed -nE 's/.*version ([0-9]+).*/\1/p')
if [ "$version" != "14" ]; then
  echo "format: warning: $formatter is version ${version:-unknown}; the style is made for 14" >&2
fi

files=()
if [ $# -gt 0 ]; then
  files=("$@")
else
  while IFS= read -r -d '' file; do
    [ -f "$file" ] && files+=("$file")
  done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')
fi
[ ${#files[@]} -gt 0 ] || exit 0
for file in "${files[@]}"; do
  if [ ! -r "$file" ]; then
    echo "format: cannot read '$file'" >&2
    exit 2
  fi
done

jobs=$(nproc 2>/dev/null || echo 2)
if [ "$jobs" -gt 4 ]; then jobs=4; fi

if [ "$check" = false ]; then
  if ! printf '%s\0' "${files[@]}" | xargs -0 -n 32 -P "$jobs" "$formatter" --style=file -i; then
    echo "format: $formatter failed on a file (see above)" >&2
    exit 2
  fi
  exit 0
fi

# Each worker prints the files of its share that would change; a failed run of the formatter on a
# file counts as a change, so a file it cannot parse is never reported as formatted.
export formatter
unformatted=$(printf '%s\0' "${files[@]}" | xargs -0 -n 32 -P "$jobs" sh -c '
  formatted=$(mktemp)
  for file; do
    if ! "$formatter" --style=file "$file" > "$formatted" || ! cmp -s "$formatted" "$file"; then
      echo "$file"
    fi
  done
  rm -f "$formatted"' check | sort)
if [ -n "$unformatted" ]; then
  echo "$unformatted"
  echo "format: $(echo "$unformatted" | wc -l) file(s) not formatted; run scripts/format.sh" >&2
  exit 1
fi
