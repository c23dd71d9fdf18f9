#!/usr/bin/env bash
# The guided first visits to the dream board, in the real game from a fresh save, headless, at 16:9
# and at 2:1. The script does what the tutorial asks and finds everything it presses by name: the
# tiles it names, the hole (tapped at its centre, so the hole must sit on the order card, the home
# button and the supply) and the continue hint by its text. The first half ends at home; the next
# visit plays the second half to the end; afterwards the board is free and the stage is stored, and
# the map shows its first hint.
. "$(dirname "$0")/lib.sh"

play() {
  local name=$1 window=$2 dir="$work/$1"
  mkdir -p "$dir"
  cat > "$dir/play.txt" <<SCRIPT
$start
$intro
tap-text Dream
wait 3
expect-object MergeScreen
expect-object TutorialHole
wait 3
screenshot $dir/1_welcome.png
tap-text "Tap to continue"
wait 2
screenshot $dir/2_merge.png
# Outside the hole nothing happens: the order card and the supply do not react.
tap-object OrderSlot0
tap-object Supply
drag-object "Tile 34" "Tile 35"
wait 1
drag-object "Tile 24" "Tile 25"
wait 6
screenshot $dir/3_order.png
tap-text "Tap to continue"
wait 6
screenshot $dir/4_create.png
drag-object "Tile 34" "Tile 35"
wait 4
screenshot $dir/5_deliver.png
tap-object TutorialHole
wait 3
tap-text Collect
wait 5
screenshot $dir/6_done.png
tap-text "Tap to continue"
wait 4
screenshot $dir/7_home.png
tap-object TutorialHole
wait 1
expect-mode main
tap-text Dream
wait 3
expect-object TutorialHole
wait 4
screenshot $dir/8_shadow.png
tap-text "Tap to continue"
wait 6
screenshot $dir/10_wake.png
drag-object "Tile 36" "Tile 12"
wait 3
screenshot $dir/11_supply.png
tap-object TutorialHole
wait 5
screenshot $dir/12_end.png
tap-text "Tap to continue"
wait 4
tap-text "Tap to start dreaming"
wait 1.5
expect-no-object TutorialHole
screenshot $dir/free.png
drag-object "Tile 44" "Tile 45"
wait 1.5
tap-object Home
wait 1
expect-mode main
# Back on the map the first map hint is up (there since the intro, kept off the board): the next
# quest is affordable, so it points at the quest book; in the book the first-quest hint takes over.
wait 4
expect-text "You have enough dream points. Open the quest book to start the next quest!"
expect-object HintFinger
screenshot $dir/13_map_hint.png
tap-object QuestBookButton
wait 4
expect-no-text "You have enough dream points. Open the quest book to start the next quest!"
expect-text "Your first quest! Tap its price to start it with your dream points."
screenshot $dir/14_book_hint.png
quit
SCRIPT
  "$game" --headless --window "$window" --store "$dir/save.db" --script "$dir/play.txt" --now 2026-06-01T10:00:00 \
    --seed 5 --dump-store >"$dir/dump.json" 2>"$dir/play.log" || { fail "$name: $(tail -3 "$dir/play.log")"; return; }
  python3 - "$dir/dump.json" <<'CHECK' || fail "$name: the stored board: $(head -c 1500 "$dir/dump.json")"
import json, sys
store = json.load(open(sys.argv[1]))
board = json.loads(store["merge_game_state"]["value"])
tiles = board["resourceDataObjects"]
assert board["tutorialStage"] == 2, board["tutorialStage"]
# The taught merges: the pair, the order's second herb, the wakened sprout, and one merge of the free board.
assert tiles[24]["resourceName"] == "" and tiles[34]["resourceName"] == "", (tiles[24], tiles[34])
assert (tiles[12]["resourceName"], tiles[12]["level"], tiles[12]["isShadowed"]) == ("Flowers", 2, False), tiles[12]
assert (tiles[45]["resourceName"], tiles[45]["level"]) == ("Fruit", 2), tiles[45]
assert board["slotLevels"][0] == 2, board["slotLevels"]
CHECK
}

play wide 1280x720
play wider 1440x720

finish "merge tutorial end to end: ok"
