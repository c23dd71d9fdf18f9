#!/usr/bin/env bash
# The screenshot tour (scripts/tour.sh) still walks the whole game: one language at one size, every
# run of it ending well and every screen it names written.
. "$(dirname "$0")/lib.sh"
build=$(cd "$(dirname "$game")/.." && pwd)
TOUR_LANGUAGES=en TOUR_SIZES=1280x720 bash "$source/scripts/tour.sh" "$work/tour" "$build" >"$work/tour.log" 2>&1 ||
  fail "the tour: $(tail -5 "$work/tour.log")"
shots="$work/tour/en-1280x720"
for screen in 01_consent 02_title 03_chapter_start 07_map 08_quest_book 09_settings 10_board_loading \
    11_board_tutorial_hole 13_board_order_done 15_map_hint 17_quest_c1_rubble_03_quest_complete \
    19_insufficient_dream_points 2_garden_1_garden_before 2_garden_4_garden_after 3_square_1_square_before \
    3_square_4_square_after 5_level_up_2_popup; do
  [ -s "$shots/$screen.png" ] || fail "no screenshot $screen"
done
ls "$shots"/*chapter_complete.png >/dev/null 2>&1 || fail "no chapter complete screenshot"
ls "$shots"/*_fade.png >/dev/null 2>&1 || fail "no fade screenshot"
finish "tour: $(ls "$shots"/*.png | wc -l) screenshots"
