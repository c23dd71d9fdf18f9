#!/usr/bin/env bash
# The dream board on the real content, headless: two merges and one order on the starter board, then
# a restart five minutes later. The board, the order slot, the XP and the dream points must all be
# where the first run left them, and the supply must have filled up while the player was away.
. "$(dirname "$0")/lib.sh"

# The guided first visit has its own script; this save starts with it finished.
finish_tutorial "$work/save.db"

# Starter tiles 24, 25 hold a pair of sprouts, and 34, 35 another pair.
cat > "$work/play.txt" <<'SCRIPT'
frames 150
drag-object "Tile 24" "Tile 25"
wait 1
drag-object "Tile 34" "Tile 35"
wait 1.5
tap-object OrderSlot0
wait 2.5
tap-text Collect
wait 1.5
quit
SCRIPT

"$game" --headless --scene merge_board --store "$work/save.db" --script "$work/play.txt" \
  --now 2026-06-01T10:00:00 --seed 3 >"$work/play.log" 2>&1 || fail "the first run failed: $(tail -5 "$work/play.log")"

"$game" --headless --scene merge_board --store "$work/save.db" --frames 150 --dump-store \
  --now 2026-06-01T10:05:00 --seed 4 >"$work/dump.json" 2>"$work/restart.log" || fail "the restart failed"

python3 - "$work/dump.json" <<'CHECK' || fail "the saved board after the restart: $(cat "$work/dump.json")"
import json, sys
store = json.load(open(sys.argv[1]))
board = json.loads(store["merge_game_state"]["value"])
tiles = board["resourceDataObjects"]
assert len(tiles) == 60, len(tiles)
# Both pairs merged into herbs, and both herbs went into the first order.
for index in (24, 25, 34, 35):
    assert tiles[index]["resourceName"] == "", (index, tiles[index])
assert tiles[12] == {"resourceName": "Flowers", "level": 1, "isShadowed": True, "sourceLifeTime": -1,
                     "resourcesInHold": 0, "sourceStorageCount": 0}, tiles[12]
assert tiles[22]["resourceName"] == "Garden", tiles[22]
assert board["slotLevels"] == [2, 1, 1], board["slotLevels"]
assert board["level"] == 1 and board["xp"] == 2, (board["level"], board["xp"])
assert board["supplyStorageCount"] == 5, board["supplyStorageCount"]  # five minutes of recharge, capped
currencies = {entry["currencyId"]: entry["amount"] for entry in json.loads(store["currency_state"]["value"])["items"]}
assert currencies[2] == 25, currencies  # 20 to start with, 5 for the first order
assert currencies[1] == 100, currencies
CHECK

finish "merge board end to end: ok"
