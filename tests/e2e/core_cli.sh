#!/usr/bin/env bash
# The command line's contract: broken content stops the game with one error line and exit code 2,
# a save folder is created when missing, an unusable one is refused, and --dump-store prints JSON.
. "$(dirname "$0")/lib.sh"

# A copy of the real content with one broken file each time.
broken_run() {
  local name=$1 file=$2 text=$3 expected=$4
  local content="$work/content-$name"
  cp -r "$source/content" "$content"
  mkdir -p "$(dirname "$content/$file")"
  printf '%s' "$text" > "$content/$file"
  local output status
  output=$("$game" --headless --frames 1 --store :memory: --content "$content" 2>&1 >/dev/null)
  status=$?
  [ "$status" -eq 2 ] || fail "$name: exit code $status, expected 2"
  [ "$(printf '%s\n' "$output" | grep -c '^error: ')" -eq 1 ] || fail "$name: expected one error line, got: $output"
  text_has "$output" -F -- "$expected" || fail "$name: message lacks '$expected': $output"
}

broken_run invalid-json scenes/game.scene.json '{"objects": [' 'scenes/game.scene.json: /objects/0: expected valid JSON'
broken_run unknown-type prefabs/x.prefab.json '{"root": {"name": "x", "components": [{"type": "Nope"}]}}' \
  'prefabs/x.prefab.json: /root/components/0/type: expected a known component type'
broken_run unknown-field prefabs/x.prefab.json '{"root": {"name": "x", "components": [{"type": "GameStateManager", "speed": 1}]}}' \
  '/root/components/0/speed: expected a field of GameStateManager'
broken_run unknown-id prefabs/x.prefab.json '{"root": {"name": "x", "components": [{"type": "GameModeManager", "onChange": [{"target": "@nobody", "method": "SwitchTo"}]}]}}' \
  '@nobody'
broken_run missing-asset prefabs/x.prefab.json '{"root": {"name": "x", "components": [{"type": "GameModeManager", "gameModePrefabs": ["modes/none.prefab.json"]}]}}' \
  'expected an existing asset ("modes/none.prefab.json" is missing)'

# A type name of a megabyte is shortened in the one error line.
long_name=$(head -c 1048576 /dev/zero | tr '\0' 'Q')
broken_run long-type-name prefabs/x.prefab.json "{\"root\": {\"name\": \"x\", \"components\": [{\"type\": \"$long_name\"}]}}" \
  'expected a known component type ("QQQ'
output=$("$game" --headless --frames 1 --store :memory: --content "$work/content-long-type-name" 2>&1 >/dev/null)
[ "${#output}" -lt 600 ] || fail "long type name: the error line has ${#output} characters"

# What the command line asks for must exist: a start mode, a content folder.
output=$("$game" --headless --frames 30 --store :memory: --start-mode nosuch 2>&1 >/dev/null)
status=$?
[ "$status" -eq 2 ] || fail "unknown start mode: exit code $status, expected 2"
text_has "$output" '^error: --start-mode: "nosuch" is not a game mode (the modes are .*merge' \
  || fail "unknown start mode: the known modes are not listed: $output"
output=$("$game" --headless --frames 1 --store :memory: --content "$work/no-such-folder" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 2 ] || fail "missing content folder: exit code $status, expected 2"
text_has "$output" -F "error: the content folder '$work/no-such-folder' does not exist" \
  || fail "missing content folder: the folder is not named: $output"

# A save folder that does not exist yet is created.
nested="$work/new/deeper/save.db"
"$game" --headless --frames 2 --store "$nested" >/dev/null 2>&1 || fail "run with a new save folder failed"
[ -f "$nested" ] || fail "save file not created at $nested"
[ "$(stat -c %a "$nested")" = "600" ] || fail "save file mode is $(stat -c %a "$nested"), expected 600"

# A save path below a regular file cannot be written, even as root.
touch "$work/plainfile"
output=$("$game" --headless --frames 1 --store "$work/plainfile/save.db" 2>&1)
status=$?
[ "$status" -eq 2 ] || fail "unwritable save: exit code $status, expected 2"
text_has "$output" 'error: ' || fail "unwritable save: no clear error: $output"

# A save path that is a symbolic link is refused, and what it points to is left alone.
printf 'precious' > "$work/victim"
chmod 644 "$work/victim"
ln -sf "$work/victim" "$work/linked.db"
output=$("$game" --headless --frames 1 --store "$work/linked.db" 2>&1)
status=$?
[ "$status" -eq 2 ] || fail "linked save: exit code $status, expected 2"
text_has "$output" "^error: .*symbolic link" || fail "linked save: no clear error: $output"
[ "$(stat -c %a "$work/victim")" = "644" ] && [ "$(cat "$work/victim")" = "precious" ] || fail "linked save: the target changed"

# --dump-store prints every key with its type and value as one JSON object.
"$storetool" --store "$nested" set greeting --type string hello >/dev/null || fail "store tool set"
"$storetool" --store "$nested" set coins --type int 42 >/dev/null || fail "store tool set int"
dump=$("$game" --headless --frames 1 --store "$nested" --dump-store 2>/dev/null)
printf '%s' "$dump" | python3 -c '
import json, sys
data = json.load(sys.stdin)
assert data["greeting"] == {"type": "string", "value": "hello"}, data
assert data["coins"] == {"type": "int", "value": 42}, data
' || fail "dump-store output: $dump"

# A save that is not a database is moved aside, never deleted, and the game starts afresh.
garbage="$work/garbage/save.db"
mkdir -p "$(dirname "$garbage")"
head -c 4096 /dev/urandom > "$garbage"
"$game" --headless --frames 1 --store "$garbage" >/dev/null 2>"$work/garbage.log" || fail "damaged save: game did not start"
text_has "$(ls "$work/garbage/")" 'save.db.corrupt-' || fail "damaged save was not moved aside"
grep -q '^\[error\]' "$work/garbage.log" || fail "damaged save: no error logged"

# A headless run opens no sound device, so the sound library and the many decoders it brings are
# never loaded: the loader's own report lists every library it starts.
libraries=$(LD_DEBUG=libs "$game" --headless --frames 1 --store :memory: 2>&1 >/dev/null | grep 'calling init:')
text_has "$libraries" 'libSDL2-2.0' || fail "no library report from the loader"
text_has "$libraries" 'SDL2_mixer' && fail "a headless run loaded SDL_mixer"

finish "core command line: all checks passed"
