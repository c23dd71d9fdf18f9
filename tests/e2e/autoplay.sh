#!/usr/bin/env bash
# The player bot plays a fresh save to the end of the story, headless, with two seeds, and prints
# its summary line. On a copy of the content where a quest can never unlock, it gives up after half
# an hour of game time without progress, says what it was waiting for and exits 1.
. "$(dirname "$0")/lib.sh"
summary='^autoplay: story complete: [0-9]+ chapters, [0-9]+ quests, [0-9]+ merges, [0-9]+ orders, [0-9]+ simulated minutes, [0-9]+ minutes waiting$'

for seed in 11 29; do
  "$game" --autoplay --store "$work/save-$seed.db" --seed "$seed" --now 2026-06-01T10:00:00 \
    >"$work/play-$seed.log" 2>"$work/play-$seed.err"
  code=$?
  [ "$code" -eq 0 ] || fail "seed $seed: exit $code: $(tail -3 "$work/play-$seed.log") $(tail -3 "$work/play-$seed.err")"
  grep -Eq "$summary" "$work/play-$seed.log" || fail "seed $seed: no summary line: $(cat "$work/play-$seed.log")"
  chapters=$(python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))["chapters"]))' "$source/content/story/story.json")
  grep -Eq "story complete: $chapters chapters" "$work/play-$seed.log" ||
    fail "seed $seed: not every chapter complete: $(cat "$work/play-$seed.log")"
done

# A quest that waits for itself can never unlock: its chapter never completes.
cp -r "$source/content" "$work/content"
python3 - "$work/content/story/chapter1.json" <<'BREAK'
import json, sys
path = sys.argv[1]
chapter = json.load(open(path))
last = [q for q in chapter["quests"] if q.get("questType", "Normal") == "Normal"][-1]
last["questUnlockCondition"] = "UnlockOnComplete"
last["unlockOnComplete"] = [last["questId"]]
json.dump(chapter, open(path, "w"), ensure_ascii=False, indent=1)
BREAK
"$game" --autoplay --content "$work/content" --store :memory: --seed 5 --now 2026-06-01T10:00:00 \
  >"$work/stuck.log" 2>"$work/stuck.err"
code=$?
[ "$code" -eq 1 ] || fail "the unreachable quest: exit $code, not 1: $(tail -3 "$work/stuck.log")"
grep -q "^autoplay: stuck after [0-9]* simulated minutes: waiting for a quest to open" "$work/stuck.log" ||
  fail "the unreachable quest: no report of what the bot waited for: $(cat "$work/stuck.log")"

finish "autoplay: all checks passed"
