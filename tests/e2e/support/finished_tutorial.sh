# Sourced by end-to-end scripts that play the dream board freely (the guided first visit has its
# own script, merge_tutorial.sh). Needs $game, $storetool and fail().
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
