#!/usr/bin/env bash
# Checks that every C++ source of the game compiles with the web target's compiler (em++, libc++):
# a syntax and type check of each .cpp in engine/, framework/, game/ and app/, no code generated and
# nothing linked. It finds the C++ library pieces the web build lacks before the full web build does.
#   usage:  bash scripts/web-syntax-check.sh [file.cpp ...]      (default: every source of the layers)
# The C library headers come from the web build's library prefix when it exists
# (~/.cache/lanternbrook-web, or LB_WEB_PREFIX), otherwise from Debian's own -dev packages, which are
# fine for a syntax check. Needs Debian's emscripten package (apt-get install emscripten).
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
cd "$source_dir"
command -v em++ >/dev/null || { echo "web-syntax-check: em++ not found (apt-get install emscripten)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

prefix=${LB_WEB_PREFIX:-}
if [ -z "$prefix" ] && [ -d "$HOME/.cache/lanternbrook-web" ]; then
  found=$(find "$HOME/.cache/lanternbrook-web" -maxdepth 4 -path '*/include/SDL2/SDL.h' -print -quit 2>/dev/null || true)
  [ -n "$found" ] && prefix=${found%/include/SDL2/SDL.h}
fi

# Only the headers the game includes are linked in from /usr/include, never the folder itself, so
# the host's C library headers cannot stand in for the web target's.
shim=$work/include
mkdir -p "$shim/real"
for header in nlohmann glm CLI; do ln -s "/usr/include/$header" "$shim/$header"; done
includes=(-I"$source_dir" -I"$shim")
if [ -n "$prefix" ]; then
  echo "web-syntax-check: C library headers from $prefix"
  includes+=(-I"$prefix/include" -I"$prefix/include/SDL2")
else
  echo "web-syntax-check: C library headers from Debian's -dev packages"
  ln -s /usr/include/SDL2 "$shim/SDL2"
  ln -s "/usr/include/$(gcc -print-multiarch 2>/dev/null || echo x86_64-linux-gnu)/SDL2" "$shim/real/SDL2"
  ln -s /usr/include/sqlite3.h "$shim/sqlite3.h"
  includes+=(-I"$shim/SDL2" -I"$shim/real")
fi

if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(find engine framework game app -name '*.cpp' | sort)
fi

flags=(-std=c++20 -fsyntax-only -Wall -Wextra -Wno-missing-field-initializers
       -DGLM_FORCE_XYZW_ONLY -DGLM_ENABLE_EXPERIMENTAL -DLB_SOURCE_DIR="\"$source_dir\"")
jobs=${JOBS:-4}
export work
printf '%s\n' "${files[@]}" | xargs -P "$jobs" -I{} sh -c '
  log="$work/$(echo "$1" | tr / _).log"
  if ! em++ "$@" > "$log" 2>&1; then touch "$log.failed"; fi
' sh {} "${flags[@]}" "${includes[@]}"

failed=0
for file in "${files[@]}"; do
  log="$work/$(echo "$file" | tr / _).log"
  if [ -f "$log.failed" ]; then
    failed=$((failed + 1))
    echo "== $file"
    grep -E "error:" "$log" | grep -v "^em++: error" | head -20
  fi
done
echo "web-syntax-check: ${#files[@]} files, $failed rejected by em++"
[ "$failed" -eq 0 ]
