#!/usr/bin/env bash
# A screenshot tour of the game: every screen and popup a new player meets, at 1280x720 and 1440x720,
# in English, German and Spanish, written to DIR/<language>-<size>/NN_name.png. Look at all of them.
#   bash scripts/tour.sh DIR [BUILD_DIR]
set -uo pipefail
out=${1:?usage: scripts/tour.sh DIR [BUILD_DIR]}
here=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-$here/build/werror}
game=$build/app/lanternbrook
store=$build/tools/lanternbrook-store
[ -x "$game" ] && [ -x "$store" ] || { echo "tour: build the game first (cmake --build --preset werror)" >&2; exit 2; }
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
failures=0

# A dialogue line takes two taps: one shows the whole line, one goes on.
line='tap 640 650
wait 0.3
tap 640 650
wait 1'

for language in en de es; do
  for size in 1280x720 1440x720; do
    dir="$out/$language-$size"
    rm -rf "$dir"; mkdir -p "$dir"
    save="$dir/save.db"
    "$store" --store "$save" set settings_language --type string "$language" >/dev/null
    cat > "$dir/tour.txt" <<SCRIPT
frames 30
wait 1
screenshot $dir/01_consent.png
tap-object ConsentBox
tap-object ConfirmButton
wait 1.5
screenshot $dir/02_title.png
tap-object PlayButton
wait 1.5
screenshot $dir/03_chapter_start.png
tap 640 650
wait 2
screenshot $dir/04_fade.png
wait 4.5
screenshot $dir/05_story.png
$line
$line
$line
wait 1.5
screenshot $dir/06_map.png
tap-object QuestBookButton
wait 1.5
screenshot $dir/07_quest_book.png
tap-object CloseButton
wait 1
tap-object SettingsButton
wait 1.5
screenshot $dir/08_settings.png
key Escape
wait 1
tap-object DreamBoardButton
wait 1
screenshot $dir/09_board_loading.png
wait 3
screenshot $dir/10_board_tutorial.png
quit
SCRIPT
    if ! "$game" --headless --window "$size" --store "$save" --script "$dir/tour.txt" --now 2026-06-01T20:00:00 --seed 7 \
        >"$dir/tour.log" 2>&1; then
      echo "tour: $language $size: $(grep -m1 error "$dir/tour.log")" >&2
      failures=$((failures + 1))
    fi
  done
done
echo "tour: screenshots in $out"
exit $((failures > 0))
