#!/usr/bin/env bash
# The back key during the board's guided first visit, in the real game from a fresh save, headless.
# In the middle of a guided step it leaves the visit as it is and asks whether to quit: staying (by
# the button or by the back key again) goes on with the same step, and the board is not left. At the
# step that shows the way home, the back key goes home like the home button; the next visit begins
# with the second half.
. "$(dirname "$0")/lib.sh"
cat > "$work/play.txt" <<SCRIPT
$start
$intro
tap-text Dream
wait 6
expect-object TutorialHole
tap-text "Tap to continue"
wait 2
drag-object "Tile 24" "Tile 25"
wait 6
# The order is being explained.
key Escape
wait 1
expect-mode merge
expect-object QuitConfirm
expect-object TutorialHole
tap-object StayButton
wait 1
expect-no-object QuitConfirm
tap-text "Tap to continue"
wait 6
drag-object "Tile 34" "Tile 35"
wait 4
key Escape
wait 1
expect-object QuitConfirm
key Escape
wait 1
expect-no-object QuitConfirm
expect-mode merge
tap-object TutorialHole
wait 3
tap-text Collect
wait 5
tap-text "Tap to continue"
wait 4
# The hole is on the home button now.
key Escape
wait 1
expect-mode main
expect-no-object QuitConfirm
tap-text Dream
wait 3
expect-object TutorialHole
wait 4
expect-text "Tap to continue"
quit
SCRIPT
"$game" --headless --store "$work/save.db" --script "$work/play.txt" --now 2026-06-01T10:00:00 --seed 5 --dump-store \
  >"$work/dump.json" 2>"$work/play.log" || fail "the run: $(grep -m1 'line [0-9]*:' "$work/play.log" || tail -3 "$work/play.log")"
python3 - "$work/dump.json" <<'CHECK' || fail "the stored board: $(head -c 800 "$work/dump.json")"
import json, sys
store = json.load(open(sys.argv[1]))
board = json.loads(store["merge_game_state"]["value"])
# The first half was played through once: its merges and its order, then the second half began.
assert board["tutorialStage"] == 1, board["tutorialStage"]
assert board["resourceDataObjects"][24]["resourceName"] == "", board["resourceDataObjects"][24]
assert board["slotLevels"][0] == 2, board["slotLevels"]
CHECK
finish "back key in the guided visit: ok"
