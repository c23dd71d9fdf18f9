#!/usr/bin/env bash
# The way from the quest book to the board when a quest costs more than the purse holds, in the real
# game, headless: the book is open, the quest's price is tapped, the popup asks for more dream points,
# and its Dream button leads through the loading screen to the board, however the player taps: once,
# as the popup slides in, twice in a row, while the loading screen shows, or going back during the
# loading and opening the board again. Every run must end on the board with the loading screen gone.
. "$(dirname "$0")/lib.sh"
save="$work/base.db"
# A player well into the first chapter: the board's guided visit done, 5 dream points, the first
# quest (10) too dear.
finish_tutorial "$save"
"$storetool" --store "$save" set currency_state --type string \
  '{"items":[{"currencyId":1,"amount":100},{"currencyId":2,"amount":5}]}' >/dev/null || fail "setting the purse"
"$storetool" --store "$save" set questchapterstates --type string '{"items":[{"chapterId":"chapter1","unlocked":true}]}' >/dev/null
"$storetool" --store "$save" set queststates --type string \
  '{"items":[{"questId":"c1_intro","unlocked":true,"complete":true},{"questId":"c1_rubble","unlocked":true}]}' >/dev/null
"$storetool" --store "$save" set legal.tos --type int 1 >/dev/null
"$storetool" --store "$save" set legal.privacy --type int 1 >/dev/null
dream='tap-object InsufficientDreamPointsPopup/Wrapper/DreamButton'
variant() { # name, then the lines after the popup came
  local name=$1 lines=$2
  cp "$save" "$work/$name.db"
  cat > "$work/$name.txt" <<SCRIPT
frames 30
wait 1
tap-object PlayButton
wait-for-object MainScreen
wait 2
tap-object QuestBookButton
wait 2
tap-object QuestItem_c1_rubble/QuestStartButton
wait-for-object InsufficientDreamPointsPopup
$lines
wait 8
expect-mode merge
expect-object MergeScreen
expect-no-object MergeLoading
expect-no-object QuestBook
expect-no-object InsufficientDreamPointsPopup
expect-store currency_state {"items":[{"currencyId":1,"amount":100},{"currencyId":2,"amount":5}]}
SCRIPT
  "$game" --headless --store "$work/$name.db" --script "$work/$name.txt" --now 2026-06-01T10:00:00 --seed 4 \
    >"$work/$name.log" 2>&1 || fail "$name: $(grep -m1 'line [0-9]*:' "$work/$name.log" || tail -2 "$work/$name.log")"
}
variant once "wait 1
$dream"
variant sliding_in "frames 2
$dream"
variant twice "wait 1
$dream
$dream"
variant taps_while_loading "wait 1
$dream
frames 3
tap 640 360
wait 1
tap 640 360"
variant back_and_again "wait 1
$dream
wait 0.5
key Escape
wait 1
expect-mode main
tap-object DreamBoardButton"
finish "insufficient dream points to the board: ok"
