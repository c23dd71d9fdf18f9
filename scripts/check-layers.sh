#!/usr/bin/env bash
# Fails when a source file includes a header from a layer above its own. The layers, lowest first:
# engine, framework, game, app. engine/ never includes framework/, game/ or app/; framework/ never
# includes game/ or app/; game/ never includes app/. Tests, benchmarks and tools may include any layer.
#   usage: scripts/check-layers.sh [SOURCE_ROOT]   (default: the tree this script lives in)
# Prints one line per upward include ("file:line: layer includes header") and exits 1 if there is one.
set -euo pipefail
root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
if [ ! -d "$root" ]; then
  echo "check-layers: no such folder: $root" >&2
  exit 2
fi

# The layers a layer must not include, by folder.
declare -A above=(
  [engine]="framework|game|app"
  [framework]="game|app"
  [game]="app"
)

found=0
for layer in engine framework game; do
  [ -d "$root/$layer" ] || continue
  # An include of "<above>/..." in quotes or angle brackets, allowing spaces after the # and before
  # the path, in any C++ source or header of the layer.
  pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<](${above[$layer]})/"
  while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    header=$(printf '%s' "${rest#*:}" | sed -E 's/.*include[[:space:]]*["<]([^">]*)[">].*/\1/')
    echo "${file#"$root"/}:$line: $layer includes $header"
    found=1
  done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.inl' "$pattern" "$root/$layer" || true)
done

if [ "$found" -ne 0 ]; then
  echo "check-layers: includes point up a layer (engine < framework < game < app)" >&2
  exit 1
fi
echo "check-layers: every include points down"
