# Sourced first by every end-to-end script, right after its header comment:
#   . "$(dirname "$0")/lib.sh"
# CMake runs each script as  SCRIPT GAME SOURCE_DIR STORE_TOOL WORK_DIR  (tests/e2e/CMakeLists.txt).
# This sets $game, $source, $storetool and $work from those, starts with an empty work folder, and
# gives the scripts one way to report:
#   fail MESSAGE   counts a failed check and says what went wrong; the script goes on.
#   finish MESSAGE ends the script: MESSAGE and exit 0 when every check passed, else the count and 1.
#   text_has TEXT GREP-ARGS...  whether TEXT has a line that grep matches. Use it rather than
#                  `printf ... | grep -q`: grep -q leaves at its first match, and under pipefail the
#                  writer's broken pipe would fail the check when the machine is busy.
set -uo pipefail
game=$1 source=$2 storetool=$3 work=$4
rm -rf "$work"; mkdir -p "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
text_has() { local text=$1; shift; grep -q "$@" <<< "$text"; }
finish() {
  if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "$*"
  exit 0
}

# $start: a fresh save's first seconds: the consent gate is accepted and Play is pressed on the title.
start='frames 30
wait 1
tap-object ConsentBox
tap-text Accept
wait 1.5
tap-text Play
wait 1'

# $intro: what a new player does after pressing Play on the title: the first chapter's start popup is tapped away, its intro (fades, the camera gliding to the
# well while Tobin walks over and grumbles, three lines of dialogue, each tapped twice: once to show
# the whole line, once to go on) is played through, and the player is home on the map.
intro='expect-mode quest
expect-object ChapterStartPopup
tap 640 650
wait 6.5
expect-object QuestStoryPopup
tap 640 650
wait 0.3
tap 640 650
wait 1
tap 640 650
wait 0.3
tap 640 650
wait 1.5
tap 640 650
wait 0.3
tap 640 650
wait 1.5
expect-mode main
expect-object MainScreen'

# For the scripts that play the dream board freely (the guided first visit has its own script,
# merge_tutorial.sh):
#   finish_tutorial SAVE: makes the starter board's record in SAVE with a first short run, then
#   stores it with the tutorial finished.
finish_tutorial() {
  "$game" --headless --scene merge_board --store "$1" --frames 200 --now 2026-06-01T09:59:00 >/dev/null 2>&1 \
    || fail "making the starter board"
  local record
  record=$("$storetool" --store "$1" get merge_game_state |
    python3 -c 'import json, sys; r = json.load(sys.stdin); r["tutorialStage"] = 2; print(json.dumps(r))') \
    || fail "reading the starter board"
  "$storetool" --store "$1" set merge_game_state "$record" --type string >/dev/null || fail "storing the finished tutorial"
}
