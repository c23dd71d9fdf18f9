#!/usr/bin/env bash
# The dream board inside the real game, headless: a fresh save goes through the consent gate and the
# title to the map, opens the board with the Dream button, merges the starter pair of sprouts
# by dragging one onto the other, and goes home with the board's home button. A second run with the
# same save finds the merge in the stored board; a third opens the board straight from the command
# line with --start-mode merge.
. "$(dirname "$0")/lib.sh"
save="$work/save/save.db"

# The guided first visit has its own script; this save starts with it finished.
finish_tutorial "$save"

# Tiles 24 and 25 hold two level-1 flowers.
cat > "$work/play.txt" <<SCRIPT
frames 30
wait 1
expect-mode legal
tap-object ConsentBox
tap-text Accept
wait 1.5
expect-mode login
tap-text Play
wait 1
$intro
expect-object CoinsPanel
expect-object DreamPointsPanel
expect-no-object MergeScreen
screenshot $work/home.png
tap-text Dream
wait 0.5
expect-mode merge
expect-object MergeLoading
expect-no-object MainScreen
expect-no-object WorldMap
wait 2
expect-object MergeScreen
expect-no-object MergeLoading
expect-text 0/10
screenshot $work/board.png
drag-object "Tile 24" "Tile 25"
wait 1
expect-text 1/10
screenshot $work/merged.png
tap-object Home
wait 0.5
expect-mode main
expect-object MainScreen
expect-object WorldMap
expect-no-object MergeScreen
expect-no-object MergeLoading
screenshot $work/home_again.png
quit
SCRIPT

"$game" --headless --store "$save" --script "$work/play.txt" --now 2026-06-01T10:00:00 --seed 3 \
  >"$work/play.log" 2>&1 || fail "the first run: $(tail -5 "$work/play.log")"

"$game" --headless --store "$save" --frames 30 --dump-store --now 2026-06-01T10:01:00 --seed 4 \
  >"$work/dump.json" 2>"$work/restart.log" || fail "the second run: $(tail -5 "$work/restart.log")"

python3 - "$work/dump.json" <<'CHECK' || fail "the stored board after the second run: $(head -c 2000 "$work/dump.json")"
import json, sys
store = json.load(open(sys.argv[1]))
board = json.loads(store["merge_game_state"]["value"])
tiles = board["resourceDataObjects"]
assert len(tiles) == 60, len(tiles)
# The flower from tile 24 went onto tile 25: one level-2 flower there, tile 24 empty.
assert tiles[24]["resourceName"] == "", tiles[24]
assert (tiles[25]["resourceName"], tiles[25]["level"], tiles[25]["isShadowed"]) == ("Flowers", 2, False), tiles[25]
assert board["level"] == 1 and board["xp"] == 1, (board["level"], board["xp"])
assert board["slotLevels"] == [1, 1, 1], board["slotLevels"]
assert store["legal.tos"]["value"] == 1, store["legal.tos"]
CHECK

# The developer option opens the board in the game scene (after the loading scene) without going
# through the title or the home screen.
cat > "$work/direct.txt" <<SCRIPT
frames 30
expect-mode merge
expect-object MergeLoading
wait 2.5
expect-object MergeScreen
expect-text 1/10
screenshot $work/direct.png
quit
SCRIPT
"$game" --headless --store "$save" --start-mode merge --script "$work/direct.txt" --now 2026-06-01T10:02:00 \
  >"$work/direct.log" 2>&1 || fail "--start-mode merge: $(tail -5 "$work/direct.log")"

finish "board in the game: ok"
