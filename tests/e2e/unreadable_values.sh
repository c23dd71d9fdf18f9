#!/usr/bin/env bash
# A stored value that the game cannot read, garbage text or a value of the wrong type, is never lost
# without a word: each owner warns, keeps a copy under "<key>.unreadable-<time>" and goes on with
# its default.
. "$(dirname "$0")/lib.sh"

# One run on a save prepared by `set KEY TYPE VALUE` lines; then every listed key must have its copy.
check_run() {
  local name=$1 value=$2 keys=$3 setup=$4; shift 4
  local save="$work/$name/save.db"
  mkdir -p "$work/$name"
  while read -r key type stored; do
    [ -n "$key" ] && "$storetool" --store "$save" set "$key" --type "$type" "$stored" >/dev/null
  done <<< "$setup"
  for key in $keys; do
    "$storetool" --store "$save" set "$key" --type "${value%%:*}" "${value#*:}" >/dev/null
  done
  "$game" --headless --store "$save" --now 2026-06-01T10:00:00 "$@" >"$work/$name.log" 2>&1 \
    || fail "$name: the game failed: $(tail -3 "$work/$name.log")"
  local listed; listed=$("$storetool" --store "$save" list)
  for key in $keys; do
    text_has "$listed" -F "$key.unreadable-20260601-" || fail "$name: no copy of $key kept: $listed"
    grep -qF "[warning] Unreadable stored value of '$key'" "$work/$name.log" || fail "$name: no warning names $key"
  done
}

records="currency_state queststates questchapterstates worldmaproomstates worldmapcamera_main characterstates
         decorationjournal tutorialstates"
check_run garbage-records 'string:{"items": [' "$records legal.tos settings_music" "" --frames 120
check_run typed-records 'int:7' "$records settings_language" "" --frames 120
# Past the consent gate the title screen takes back the reminders of the last visit.
confirmed="legal.tos int 1
legal.privacy int 1"
check_run garbage-reminders 'string:[1, "two"]' "loginNotificationIds" "$confirmed" --frames 240
check_run typed-reminders 'float:1.5' "loginNotificationIds" "$confirmed" --frames 240
# The board reads its record when it starts.
check_run garbage-board 'string:not json' "merge_game_state" "$confirmed" --frames 240 --start-mode merge
check_run typed-board 'int:3' "merge_game_state" "$confirmed" --frames 240 --start-mode merge

finish "unreadable values: all checks passed"
