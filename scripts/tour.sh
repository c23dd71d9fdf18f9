#!/usr/bin/env bash
# A screenshot tour of the game: every screen and popup a player meets, at 1280x720 and 1440x720, in
# English, German and Spanish, written to DIR/<language>-<size>/. Look at all of them.
#   bash scripts/tour.sh DIR [BUILD_DIR]
# TOUR_LANGUAGES="en" and TOUR_SIZES="1280x720" narrow a run while working on one screen.
#
# Four runs for each language and size, each a player's session driven by name (tap-object,
# drag-object), never by screen points:
#   1_first   a fresh save: consent, title, the first chapter's start, its fade and dialogue, the map,
#             the quest book, the settings, the board's loading screen and its guided first visit (the
#             tutorial hole, the order done popup), the first quest and its complete popup, and the
#             popup that asks for more dream points when a quest costs more than the purse holds.
#   2_garden  the end of the first chapter: the garden before, the last quest opening it (fades, a
#             dialogue over a background), the quest and chapter complete popups, the second
#             chapter's start, the garden after.
#   3_square  the end of the second chapter, the festival square before and after, the third chapter.
#   4_finale  the end of the story, and a board that reaches its next level (the level up popup).
# The later runs start from saves the player bot (--autoplay) makes by playing the first one, two or
# three chapters, put back to just before the quest that completes the chapter.
set -uo pipefail
out=${1:?usage: scripts/tour.sh DIR [BUILD_DIR]}
here=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-$here/build/werror}
game=$build/app/lanternbrook
store=$build/tools/lanternbrook-store
steps=$here/scripts/tour_steps.py
[ -x "$game" ] && [ -x "$store" ] || { echo "tour: build the game first (cmake --build --preset werror)" >&2; exit 2; }
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
mkdir -p "$out"
out=$(cd "$out" && pwd)
failures=0
now=2026-06-01T20:00:00

# Where the map's camera looks for each room (the middle of its cover), at its widest view.
camera() { printf '{"position":{"x":%s,"y":%s},"orthographicSize":5}' "$1" "$2"; }
garden_view=$(camera 1 6.5)
square_view=$(camera 11 -4)

# --- the saves the later runs start from ---------------------------------------------------------
saves="$out/.saves"
rm -rf "$saves"; mkdir -p "$saves"
for chapters in 1 2 3; do
  cp -r "$here/content" "$saves/content-$chapters"
  python3 - "$saves/content-$chapters/story/story.json" "$chapters" <<'TRIM'
import json, sys
path, count = sys.argv[1], int(sys.argv[2])
story = json.load(open(path, encoding="utf-8"))
story["chapters"] = story["chapters"][:count]
json.dump(story, open(path, "w", encoding="utf-8"), ensure_ascii=False, indent=1)
TRIM
  if ! "$game" --autoplay --content "$saves/content-$chapters" --store "$saves/story-$chapters.db" --seed 11 --now "$now" \
      >"$saves/bot-$chapters.log" 2>&1; then
    echo "tour: the bot could not play $chapters chapter(s): $(tail -2 "$saves/bot-$chapters.log")" >&2
    exit 1
  fi
done

run() { # dir name: runs DIR/NAME.txt on DIR/NAME.db
  local dir=$1 name=$2 size=$3
  if ! "$game" --headless --window "$size" --store "$dir/$name.db" --script "$dir/$name.txt" --now "$now" --seed 7 \
      >"$dir/$name.log" 2>&1; then
    echo "tour: $(basename "$dir") $name: $(grep -m1 -E 'error|line [0-9]+:' "$dir/$name.log" || tail -1 "$dir/$name.log")" >&2
    failures=$((failures + 1))
  fi
}


for language in ${TOUR_LANGUAGES:-en de es}; do
  for size in ${TOUR_SIZES:-1280x720 1440x720}; do
    dir="$out/$language-$size"
    rm -rf "$dir"; mkdir -p "$dir"
    shots="$dir"

    # 1. A fresh save, from the consent to the first quest and the dream points it lacks for the next.
    "$store" --store "$dir/1_first.db" set settings_language --type string "$language" >/dev/null
    cat > "$dir/1_first.txt" <<SCRIPT
frames 30
wait 1
screenshot $shots/01_consent.png
tap-object ConsentBox
tap-object ConfirmButton
wait 1.5
screenshot $shots/02_title.png
tap-object PlayButton
wait-for-object ChapterStartPopup
wait 1.5
screenshot $shots/03_chapter_start.png
tap-object ChapterStartPopup
$(python3 "$steps" steps "$here/content" "$language" "$shots/04_intro" c1_intro)
wait-for-object MainScreen
wait 3
screenshot $shots/07_map.png
tap-object QuestBookButton
wait 1.5
screenshot $shots/08_quest_book.png
tap-object CloseButton
wait 1
tap-object SettingsButton
wait 1.5
screenshot $shots/09_settings.png
key Escape
wait 1
tap-object DreamBoardButton
wait 0.5
screenshot $shots/10_board_loading.png
wait-for-object TutorialHole
wait-for-object TapToContinue
screenshot $shots/11_board_tutorial_hole.png
tap-object TapToContinue
wait 2
drag-object "Tile 24" "Tile 25"
wait-for-object TapToContinue
screenshot $shots/12_board_tutorial_order.png
tap-object TapToContinue
wait 6
drag-object "Tile 34" "Tile 35"
wait 4
tap-object TutorialHole
wait 3
screenshot $shots/13_board_order_done.png
tap-object MergeQuestCompleted/Wrapper/Collect
wait-for-no-object MergeQuestCompleted
wait-for-object TapToContinue
wait 0.5
tap-object TapToContinue
wait 4
screenshot $shots/14_board_tutorial_home.png
tap-object TutorialHole
wait-for-object MainScreen
wait 4
screenshot $shots/15_map_hint.png
tap-object QuestBookButton
wait 4
screenshot $shots/16_quest_book_hint.png
tap-object QuestItem_c1_rubble/QuestStartButton
$(python3 "$steps" play "$here/content" "$language" "$shots/17_quest" c1_rubble)
tap-object QuestBookButton
wait 2
screenshot $shots/18_quest_book_next.png
tap-object QuestItem_c1_well/QuestStartButton
wait-for-object InsufficientDreamPointsPopup
wait 1
screenshot $shots/19_insufficient_dream_points.png
tap-object InsufficientDreamPointsPopup/Wrapper/DreamButton
wait-for-object MergeScreen
wait-for-object TapToContinue
screenshot $shots/20_board_second_visit.png
quit
SCRIPT
    run "$dir" 1_first "$size"

    # 2 and 3. The end of the first and the second chapter: the room before, the quest, the room after.
    for chapter in 1 2; do
      name=$((chapter + 1))_$([ "$chapter" = 1 ] && echo garden || echo square)
      view=$([ "$chapter" = 1 ] && echo "$garden_view" || echo "$square_view")
      cp "$saves/story-$chapter.db" "$dir/$name.db"
      read -r quest room < <(python3 "$steps" rewind "$saves/content-$chapter" "$store" "$dir/$name.db" "$chapter" "$language")
      "$store" --store "$dir/$name.db" set worldmapcamera_main --type string "$view" >/dev/null
      cat > "$dir/$name.txt" <<SCRIPT
frames 30
wait 1
tap-object PlayButton
wait-for-object MainScreen
wait 3
screenshot $shots/${name}_1_${room}_before.png
tap-object QuestBookButton
wait 2
screenshot $shots/${name}_2_quest_book.png
tap-object QuestItem_$quest/QuestStartButton
$(python3 "$steps" play "$here/content" "$language" "$shots/${name}_3" "$quest")
quit
SCRIPT
      run "$dir" "$name" "$size"
      # The room after: the map as the next start shows it, looking at the room.
      "$store" --store "$dir/$name.db" set worldmapcamera_main --type string "$view" >/dev/null
      cat > "$dir/${name}_after.txt" <<SCRIPT
frames 30
wait 1
tap-object PlayButton
wait-for-object MainScreen
wait 3
screenshot $shots/${name}_4_${room}_after.png
quit
SCRIPT
      cp "$dir/$name.db" "$dir/${name}_after.db"
      run "$dir" "${name}_after" "$size"
    done

    # 4. The end of the story, then a board one merge short of its next level.
    cp "$saves/story-3.db" "$dir/4_finale.db"
    read -r quest room < <(python3 "$steps" rewind "$saves/content-3" "$store" "$dir/4_finale.db" 3 "$language")
    cat > "$dir/4_finale.txt" <<SCRIPT
frames 30
wait 1
tap-object PlayButton
wait-for-object MainScreen
wait 3
tap-object QuestBookButton
wait 2
screenshot $shots/4_finale_1_quest_book.png
tap-object QuestItem_$quest/QuestStartButton
$(python3 "$steps" play "$here/content" "$language" "$shots/4_finale_2" "$quest")
screenshot $shots/4_finale_3_map.png
tap-object QuestBookButton
wait 2
screenshot $shots/4_finale_4_quest_book_done.png
quit
SCRIPT
    run "$dir" 4_finale "$size"
    cp "$dir/4_finale.db" "$dir/5_level_up.db"
    mapfile -t pair < <(python3 "$steps" level-up "$here/content" "$store" "$dir/5_level_up.db")
    cat > "$dir/5_level_up.txt" <<SCRIPT
frames 30
wait 1
tap-object PlayButton
wait-for-object MainScreen
wait 1
tap-object DreamBoardButton
wait-for-object MergeScreen
wait 3
screenshot $shots/5_level_up_1_board.png
drag-object "${pair[0]}" "${pair[1]}"
wait-for-object MergeLevelUp
wait 1.5
screenshot $shots/5_level_up_2_popup.png
quit
SCRIPT
    run "$dir" 5_level_up "$size"
  done
done
echo "tour: screenshots in $out"
exit $((failures > 0))
