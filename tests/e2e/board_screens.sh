#!/usr/bin/env bash
# The dream board, its popups and the settings at the four screen shapes the game is checked on
# (4:3, 16:9, 2:1 and 2.2:1), headless, with a screenshot of each: the loading screen, a board with
# an order ready, the order popup, the level-up popup, the countdown after the order, the question
# before quitting, the home screen, and both tabs of the settings. The run checks what each screen must say; the
# screenshots (in the work folder, one folder per size) are there to be looked at.
. "$(dirname "$0")/lib.sh"

# A player past the guided first visit, one experience point short of level 2, with two level-2
# flowers on the board for the first order and the starter pair of sprouts on tiles 24 and 25.
python3 - "$source/content/merge/StarterBoard.json" >"$work/board.json" <<'BOARD' || fail "could not build the board record"
import json, sys
starter = json.load(open(sys.argv[1]))["instantiatedResources"]
tiles = []
for entry in starter:
    tile = {"resourceName": entry.get("resourceName", ""), "level": entry.get("level", 1),
            "isShadowed": bool(entry.get("isShadowed", False)), "sourceLifeTime": -1,
            "resourcesInHold": 0, "sourceStorageCount": 0}
    tiles.append(tile)
for index in (10, 40):
    assert tiles[index]["resourceName"] == "", index
    tiles[index].update({"resourceName": "Flowers", "level": 2})
print(json.dumps({"level": 1, "xp": 9, "resourceDataObjects": tiles, "slotLevels": [1, 1, 1],
                  "tutorialStage": 2, "supplyStorageCount": 3}))
BOARD

for size in 1024x768 1280x720 1440x720 2400x1080; do
  shots="$work/$size"
  mkdir -p "$shots"
  save="$shots/save.db"
  "$storetool" --store "$save" set merge_game_state --type string "$(cat "$work/board.json")" >/dev/null ||
    fail "$size: could not write the board record"

  cat > "$shots/board.txt" <<SCRIPT
frames 40
expect-object MergeLoading
screenshot $shots/loading.png
frames 110
expect-object MergeScreen
expect-text ×2
screenshot $shots/board.png
tap-object OrderSlot0
wait 0.3
expect-no-object MergeQuestCompleted
wait 2.5
expect-object MergeQuestCompleted
expect-text "Tap to continue"
screenshot $shots/order_popup.png
tap-text "Tap to continue"
wait 1
expect-no-object MergeQuestCompleted
drag-object "Tile 24" "Tile 25"
wait 2
expect-object MergeLevelUp
expect-text "Level 2"
screenshot $shots/levelup_popup.png
tap-text "Tap to continue"
wait 1
expect-no-object MergeLevelUp
screenshot $shots/countdown.png
key Escape
wait 1
expect-text "Leave Lanternbrook?"
screenshot $shots/quit.png
key Escape
wait 1
expect-no-object QuitConfirm
quit
SCRIPT
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --scene merge_board --store "$save" --window "$size" \
    --script "$shots/board.txt" --now 2026-06-01T10:00:00 --seed 3 >"$shots/board.log" 2>&1 ||
    fail "$size, the board: $(tail -3 "$shots/board.log")"

  cat > "$shots/settings.txt" <<SCRIPT
$start
$intro
screenshot $shots/home.png
tap-object SettingsButton
wait 1.5
expect-text Settings
screenshot $shots/settings_common.png
tap-object TabLanguages
wait 0.5
tap-object Option_de
wait 0.5
expect-text Einstellungen
screenshot $shots/settings_languages.png
key Escape
wait 1
expect-no-object SettingsPopup
quit
SCRIPT
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --store "$shots/settings.db" --window "$size" \
    --script "$shots/settings.txt" --now 2026-06-01T10:00:00 --seed 3 >"$shots/settings.log" 2>&1 ||
    fail "$size, the settings: $(tail -3 "$shots/settings.log")"

  # Every screenshot is a PNG of the window's size.
  python3 - "$shots" "$size" <<'CHECK' || fail "$size: the screenshots"
import os, struct, sys
folder, size = sys.argv[1], sys.argv[2]
width, height = (int(part) for part in size.split("x"))
names = ["loading", "board", "order_popup", "levelup_popup", "countdown", "quit", "home", "settings_common", "settings_languages"]
for name in names:
    with open(os.path.join(folder, name + ".png"), "rb") as png:
        head = png.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", name
    assert struct.unpack(">II", head[16:24]) == (width, height), (name, struct.unpack(">II", head[16:24]))
CHECK
done

finish "board screens at four sizes: ok"
