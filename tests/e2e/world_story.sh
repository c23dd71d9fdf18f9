#!/usr/bin/env bash
# The story in the world, end to end on the real map, headless. A fresh save goes through the consent
# gate and the title into the first chapter: its start popup, then the intro, in which the camera
# glides to the well, Tobin walks over and grumbles in a bubble while the dialogue runs, and the
# player is home. The game ends there. After the restart the player is home at once, opens the quest
# book, buys the rubble quest and watches it change the courtyard (the rubble rises away, flowers drop
# in, the well is mended) and picks the bench's look; the quest complete popup leads back to the map.
# A trip to the dream board and back, then the remaining dream points buy the next quest. A third
# start shows the courtyard as the quests left it.
. "$(dirname "$0")/lib.sh"
save="$work/save/save.db"
# The board's guided first visit has its own test; here the player has been shown the board.
finish_tutorial "$save"
# The map's steps are checked on the first chapter as the map first told it (the rubble quest clears
# the courtyard, mends the well and lets the player choose the bench; the lantern quest follows), so
# the shipped story's length does not change what this test taps through.
cp -r "$(dirname "$0")/../../content" "$work/content"
cp "$(dirname "$0")/story_fixture/chapter1.json" "$work/content/story/chapter1.json"
run() { # name, then the arguments
  local name=$1; shift
  "$game" --headless --content "$work/content" --store "$save" --now 2026-06-01T10:00:00 --seed 3 "$@" >"$work/$name.log" 2>&1 ||
    fail "$name: $(grep -m1 error "$work/$name.log" || tail -3 "$work/$name.log")"
}
line='tap 640 650
wait 0.3
tap 640 650
wait 1'

cat > "$work/first.txt" <<SCRIPT
$start
expect-mode quest
expect-no-object MainScreen
expect-object ChapterStartPopup
screenshot $work/1_chapter_start.png
tap 640 650
wait 5.5
expect-text "Who let this well fall apart?"
screenshot $work/2_intro_bubble.png
wait 1
expect-object QuestStoryPopup
$line
$line
$line
wait 0.5
expect-mode main
expect-object MainScreen
expect-object QuestBookButton
screenshot $work/3_home_after_intro.png
quit
SCRIPT
run first --script "$work/first.txt"

cat > "$work/second.txt" <<SCRIPT
frames 30
wait 1
tap-text Play
wait 1
expect-mode main
expect-object MainScreen
expect-object "RubblePile 1"
tap-object QuestBookButton
wait 2.5
expect-object QuestBook
expect-text "Next tasks"
expect-text "Clear the rubble"
screenshot $work/4_quest_book.png
tap-object QuestStartButton
wait 0.2
tap-object QuestStartButton
wait 1
expect-mode quest
$line
wait 0.5
expect-text "Heave ho! Off with the rubble!"
screenshot $work/5_rubble_quest.png
wait 2.5
screenshot $work/5b_rubble_rising.png
wait 6
expect-no-object "RubblePile 1"
expect-object CourtyardFlowers
expect-object Repaired
$line
wait 1.5
expect-object DecoChooseOption
expect-no-object CancelButton
tap-object DecoSlot2
wait 0.5
screenshot $work/6_choose_look.png
tap-object SubmitButton
wait 1.5
expect-object QuestCompletePopup
screenshot $work/7_quest_complete.png
tap 640 650
wait 1.5
expect-mode main
expect-object Cosy
screenshot $work/8_home_after_quest.png
tap-text Dream
wait 3
expect-mode merge
tap-object Home
wait 1
expect-mode main
tap-object QuestBookButton
wait 2.5
expect-text "Light the first lantern"
tap-object QuestStartButton
wait 1
expect-mode quest
quit
SCRIPT
run second --script "$work/second.txt"
run second-dump --frames 1 --dump-store
cp "$work/second-dump.log" "$work/second.json"

cat > "$work/third.txt" <<SCRIPT
frames 30
wait 1
tap-text Play
wait 1
expect-mode main
expect-no-object "RubblePile 1"
expect-no-object "RubblePile 2"
expect-object CourtyardFlowers
expect-object Repaired
expect-object Cosy
screenshot $work/9_restarted.png
quit
SCRIPT
run third --script "$work/third.txt"

python3 - "$work/second.json" <<'CHECK' || fail "the stored story and world: see $work/second.json"
import json, sys
raw = json.load(open(sys.argv[1]))
entries = raw if isinstance(raw, list) else [dict(key=k, **v) if isinstance(v, dict) else {"key": k, "value": v} for k, v in raw.items()]
store = {e["key"]: e.get("value") for e in entries}
quests = {s["questId"]: s for s in json.loads(store["queststates"])["items"]}
assert quests["c1_intro"]["complete"] and quests["c1_rubble"]["complete"], quests
dream = next(e["amount"] for e in json.loads(store["currency_state"])["items"] if e["currencyId"] == 2)
# Started with 20, the rubble quest cost 10 (once, for all the double tap); the lantern quest that
# was cut off by the end of the game was not paid.
assert dream == 10, dream
journal = [(i["decorationId"], i["operationType"], i["variantId"]) for i in json.loads(store["decorationjournal"])["items"]]
ids = [i[0] for i in journal]
assert "courtyard_rubble_1" in ids and "courtyard_rubble_2" in ids and "courtyard_flowers" in ids, journal
assert ("courtyard_bench", 1, 2) in journal, journal
CHECK

finish "world story: all checks passed"
