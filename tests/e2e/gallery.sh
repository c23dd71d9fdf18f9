#!/usr/bin/env bash
# The UI gallery, played through: a locked button unlocks with the check box and opens a popup,
# popups stack, tabs switch pages, the typewriter writes a whole line, and the gallery looks right
# at 16:9 and 2:1.
set -uo pipefail
game=$1 work=$4
rm -rf "$work"; mkdir -p "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cat > "$work/play.txt" <<'SCRIPT'
frames 5
tap-text Continue
wait 1.5
expect-no-object gallery_reward
tap-object RulesCheck
frames 2
tap-text Continue
wait 1.6
expect-object gallery_reward
tap-text "One more"
wait 1.2
expect-object gallery_note
# The note's own Close button (the reward popup's one lies under the note).
tap 788 538
wait 1.0
expect-no-object gallery_note
expect-object gallery_reward
tap-text Close
wait 1.0
expect-no-object gallery_reward
tap-text "🌷 Items"
frames 2
expect-object ItemsPage
expect-no-object StoryPage
tap-text "📖 Story"
frames 2
expect-object StoryPage
tap-text Play
wait 4
expect-text "You pressed Play! The button pops and then says it is done."
SCRIPT

output=$("$game" --scene gallery --headless --store :memory: --script "$work/play.txt" 2>&1)
status=$?
[ "$status" -eq 0 ] || fail "gallery script: exit code $status: $output"

for size in 1280x720 1440x720; do
  "$game" --scene gallery --headless --store :memory: --window "$size" --frames 90 \
    --screenshot "$work/gallery-$size.png" >/dev/null 2>&1 || fail "gallery screenshot at $size failed"
  [ -s "$work/gallery-$size.png" ] || fail "no screenshot at $size"
done

[ "$failures" -eq 0 ] && echo "gallery: all checks passed"
exit "$failures"
