#!/usr/bin/env bash
# The village's decorations, headless, in the developer scene of their own: with --dev, key 1 opens
# the choose-option popup for the courtyard bench; the player taps the third look (the cosy sofa),
# confirms, and the popup closes. A second run with the same save rebuilds the village from the
# decoration journal and shows the chosen look. Without --dev the key does nothing.
. "$(dirname "$0")/lib.sh"
save="$work/save/save.db"

cat > "$work/choose.txt" <<SCRIPT
frames 10
expect-object Rustic
expect-no-object DecoChooseOption
key 1
wait 1
expect-object DecoChooseOption
expect-text "Which look do you like best?"
expect-object DecoSlot0
expect-object DecoSlot2
screenshot $work/opened.png
tap-object DecoSlot2
wait 0.2
expect-object Cosy
expect-no-object Rustic
screenshot $work/picked.png
tap-object SubmitButton
wait 1.5
expect-no-object DecoChooseOption
expect-object Cosy
screenshot $work/chosen.png
quit
SCRIPT
"$game" --headless --dev --scene village --store "$save" --script "$work/choose.txt" \
  >"$work/choose.log" 2>&1 || fail "the first run: $(tail -5 "$work/choose.log")"

cat > "$work/restart.txt" <<SCRIPT
frames 10
expect-object Cosy
expect-no-object Rustic
screenshot $work/restarted.png
quit
SCRIPT
"$game" --headless --scene village --store "$save" --script "$work/restart.txt" --dump-store \
  >"$work/dump.json" 2>"$work/restart.log" || fail "the restart: $(tail -5 "$work/restart.log")"

python3 - "$work/dump.json" <<'CHECK' || fail "the stored journal: $(head -c 2000 "$work/dump.json")"
import json, sys
store = json.load(open(sys.argv[1]))
journal = json.loads(store["decorationjournal"]["value"])
items = journal["items"]
assert len(items) == 1, items
item = items[0]
assert (item["decorationId"], item["decorationAssetId"], item["operationType"], item["variantId"]) == \
    ("courtyard_bench", "Bench", 1, 2), item
CHECK

# Players have no developer keys: the key opens nothing.
cat > "$work/player.txt" <<SCRIPT
frames 10
key 1
wait 1
expect-no-object DecoChooseOption
quit
SCRIPT
"$game" --headless --scene village --store :memory: --script "$work/player.txt" \
  >"$work/player.log" 2>&1 || fail "without --dev: $(tail -5 "$work/player.log")"

finish "decorations: ok"
