#!/usr/bin/env bash
# The story in the real game, headless: a fresh save goes through the consent gate and the title
# into the story; the first chapter's start popup shows, its intro (two fades
# sharing one popup and three dialogue lines) is tapped through, and play returns home. A quest is
# bought and played and its complete popup fills the chapter's bar to 50%. A second run quits in the
# middle of the next quest: the third finds the dream points and the quest as before it, plays the
# quest to the end, sees the bar reach 100%, closes the chapter and is greeted by the next one.
. "$(dirname "$0")/lib.sh"
save="$work/save/save.db"

# The engine's flow is checked on a short first chapter of its own (the intro, the rubble and the
# lantern, with the world's steps as they were first written), so the shipped story's length does
# not change what this test taps through; the second chapter keeps only its intro's first line.
cp -r "$2/content" "$work/content"
cp "$(dirname "$0")/story_fixture/chapter1.json" "$work/content/story/chapter1.json"
python3 - "$work/content/story" <<'TRIM'
import json, sys
folder = sys.argv[1]
chapter = json.load(open(f"{folder}/chapter2.json"))
for quest in chapter["quests"]:
    if quest["questId"] == "c2_intro":
        quest["steps"] = [s for s in quest["steps"] if s.get("locaKey") == "c2_intro_1"]
json.dump(chapter, open(f"{folder}/chapter2.json", "w"), ensure_ascii=False)
TRIM
run() { # name, then the arguments
  local name=$1; shift
  "$game" --headless --content "$work/content" --store "$save" --now 2026-06-01T10:00:00 --seed 3 "$@" >"$work/$name.log" 2>&1 ||
    fail "$name: $(tail -5 "$work/$name.log")"
}
stored() { # key: the stored JSON text
  python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); print(next((e["value"] for e in d if e["key"]==sys.argv[2]), ""))' "$work/$1.json" "$2" 2>/dev/null ||
    python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); print(d.get(sys.argv[2], {}).get("value", "") if isinstance(d, dict) else "")' "$work/$1.json" "$2"
}
# A dialogue line: the first tap shows the whole line, the second moves on.
line='tap 640 650
wait 0.3
tap 640 650
wait 1'

cat > "$work/first.txt" <<SCRIPT
$start
# A new player goes from the title straight into the first chapter.
expect-mode quest
expect-object ChapterStartPopup
expect-text "The Dark Lanterns"
screenshot $work/chapter_start.png
tap 640 650
wait 2
expect-object QuestFadePopup
expect-text "Night falls over Lanternbrook, and not one lantern is lit..."
screenshot $work/fade.png
wait 3
expect-object QuestStoryPopup
screenshot $work/story.png
$line
$line
wait 0.5
$line
wait 0.5
expect-mode main
expect-no-object QuestStoryPopup
start-quest no_such_quest
wait 0.2
expect-mode main
start-quest c1_rubble
wait 1
$line
# Pip clears the rubble, flowers are planted, the well is mended; then the bench's look is chosen.
wait 9
$line
wait 1.5
expect-object DecoChooseOption
tap-object SubmitButton
wait 1.5
expect-object QuestCompletePopup
wait 2.5
expect-text 50%
screenshot $work/quest_complete.png
tap 640 650
wait 1
expect-mode main
quit
SCRIPT
run first --script "$work/first.txt"
run first-dump --frames 1 --dump-store
cp "$work/first-dump.log" "$work/first.json"

# Quit in the middle of the second quest (its dialogue is on the screen).
cat > "$work/second.txt" <<SCRIPT
frames 30
wait 1
tap-text Play
wait 1
expect-mode main
start-quest c1_lantern
wait 1.5
expect-object QuestStoryPopup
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
start-quest c1_lantern
wait 1.5
$line
wait 1
expect-object QuestCompletePopup
wait 1.5
expect-text 100%
tap 640 650
wait 1.5
expect-object ChapterCompletePopup
expect-text "Chapter complete!"
screenshot $work/chapter_complete.png
tap 640 650
wait 1.5
expect-object ChapterStartPopup
expect-text "The Brook Garden"
screenshot $work/chapter2_start.png
tap 640 650
wait 1.5
$line
wait 0.5
expect-mode main
quit
SCRIPT
run third --script "$work/third.txt"
run third-dump --frames 1 --dump-store
cp "$work/third-dump.log" "$work/third.json"

python3 - "$work" <<'CHECK' || fail "the stored story: see $work/*.json"
import json, sys
work = sys.argv[1]
def load(name):
    raw = json.load(open(f"{work}/{name}.json"))
    entries = raw if isinstance(raw, list) else [dict(key=k, **v) if isinstance(v, dict) else {"key": k, "value": v} for k, v in raw.items()]
    return {e["key"]: e.get("value") for e in entries}
def states(store, key):
    return {s.get("questId", s.get("chapterId")): s for s in json.loads(store[key])["items"]}
def dream(store):
    return next(e["amount"] for e in json.loads(store["currency_state"])["items"] if e["currencyId"] == 2)
first, second, third = load("first"), load("second"), load("third")
q1 = states(first, "queststates")
assert q1["c1_intro"]["complete"] and q1["c1_rubble"]["complete"], q1
assert q1["c1_lantern"]["unlocked"] and not q1["c1_lantern"]["complete"], q1
assert dream(first) == 10, first["currency_state"]
# Quitting mid-quest stored neither the price nor the quest.
assert dream(second) == 10, second["currency_state"]
assert second["queststates"] == first["queststates"], second["queststates"]
q3 = states(third, "queststates")
c3 = states(third, "questchapterstates")
assert q3["c1_lantern"]["complete"] and q3["c2_intro"]["complete"], q3
assert c3["chapter1"]["complete"] and c3["chapter2"]["unlocked"] and not c3["chapter2"]["complete"], c3
assert dream(third) == 0, third["currency_state"]
# Quest starts and first completions reach the analytics service's progression tracker.
events = [json.loads(line) for line in open(f"{work}/save/outbox/analytics.jsonl")]
progress = [(e["progression"], e["status"]) for e in events if e.get("event") == "progression"]
for quest in ("quest_c1_intro", "quest_c1_rubble", "quest_c1_lantern"):
    assert (quest, 1) in progress and (quest, 2) in progress, progress
CHECK

finish "story: all checks passed"
