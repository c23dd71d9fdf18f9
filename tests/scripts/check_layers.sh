#!/usr/bin/env bash
# The layer check passes on the game's own tree, and fails, naming the file and the header, on a tree
# with an include planted that points up a layer.
#   usage: check_layers.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=$2
check="$source_dir/scripts/check-layers.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }

bash "$check" "$source_dir" >/dev/null || fail "the game's own tree has an upward include: $(bash "$check" "$source_dir" 2>&1 | head -5)"

rm -rf "$work"
mkdir -p "$work/tree/engine/scene" "$work/tree/framework/ui" "$work/tree/game/merge"
printf '#include "engine/core/Log.h"\n' >"$work/tree/engine/scene/Scene.cpp"
printf '#include "engine/scene/Scene.h"\n' >"$work/tree/framework/ui/Panel.h"
printf '#include "framework/ui/Panel.h"\n#include "engine/scene/Scene.h"\n' >"$work/tree/game/merge/Tile.cpp"
bash "$check" "$work/tree" >/dev/null || fail "a tree whose includes all point down was refused"

cases=(
  "engine/scene/Scene.cpp|#include \"framework/ui/Panel.h\"|engine includes framework/ui/Panel.h"
  "engine/scene/Scene.cpp|  #  include <game/merge/Tile.h>|engine includes game/merge/Tile.h"
  "framework/ui/Panel.h|#include \"game/merge/Tile.h\"|framework includes game/merge/Tile.h"
  "game/merge/Tile.cpp|#include \"app/GameApp.h\"|game includes app/GameApp.h"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file include expected <<<"$entry"
  cp -r "$work/tree" "$work/planted"
  printf '%s\n' "$include" >>"$work/planted/$file"
  if output=$(bash "$check" "$work/planted" 2>&1); then
    fail "the planted include in $file passed"
  fi
  grep -qF ": $expected" <<<"$(grep -F "$file:" <<<"$output")" || fail "no line naming $file and its header: $output"
  rm -rf "$work/planted"
done
echo "layer check: ok"
