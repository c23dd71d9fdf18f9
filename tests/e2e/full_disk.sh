#!/usr/bin/env bash
# A full disk is never taken for a save: at start the game stops with one line saying "disk full";
# during play it shows its banner, keeps playing and saving at the usual moments, and at exit a last
# failed save makes the exit code 2 with the cause; once there is room again the game saves as usual.
# The disk is a tiny tmpfs in a mount namespace of its own, so the test needs root (or CAP_SYS_ADMIN).
set -uo pipefail
game=$1 work=$4
rm -rf "$work"; mkdir -p "$work/disk"
if ! unshare --mount --propagation private true 2>/dev/null; then
  echo "full disk: skipped (cannot make a mount namespace here)"
  exit 0
fi
export game work
unshare --mount --propagation private bash -s <<'INNER'
set -uo pipefail
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# As in lib.sh: a here-string, not `printf | grep -q`, whose early exit breaks the writer's pipe.
text_has() { local text=$1; shift; grep -q "$@" <<< "$text"; }
disk="$work/disk"
mount -t tmpfs -o size=1m tmpfs "$disk" || { echo "full disk: skipped (no tmpfs)"; exit 0; }
save="$disk/save.db"
"$game" --headless --frames 10 --store "$save" >/dev/null 2>&1 || fail "a first run on the empty disk failed"
# Leaves the given number of KiB free on the disk.
fill_to() {
  rm -f "$disk/filler"
  local avail; avail=$(df --output=avail -B1 "$disk" | tail -1)
  local size=$((avail - $1 * 1024))
  [ "$size" -gt 0 ] && head -c "$size" /dev/zero > "$disk/filler"
}

# At start: nothing fits, not even the journal.
fill_to 0
output=$("$game" --headless --frames 10 --store "$save" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 2 ] || fail "full at start: exit code $status, expected 2"
[ "$(printf '%s\n' "$output" | grep -c '^error: ')" -eq 1 ] || fail "full at start: expected one error line: $output"
text_has "$output" '^error: .*disk full' || fail "full at start: the cause is not named: $output"

# During play: the save opens, but no commit fits.
fill_to 40
cat > "$work/play.txt" <<'SCRIPT'
frames 120
expect-text "Progress can't be saved right now. The game keeps trying."
frames 60
quit
SCRIPT
output=$("$game" --headless --store "$save" --script "$work/play.txt" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 2 ] || fail "full in play: exit code $status, expected 2"
text_has "$output" '^error: script' && fail "full in play: the banner was not shown: $output"
text_has "$output" '^error: progress could not be saved: disk full$' \
  || fail "full in play: the last failed save is not reported: $output"

# With room again the same save is used as ever.
rm -f "$disk/filler"
output=$("$game" --headless --frames 120 --store "$save" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 0 ] || fail "with room again: exit code $status: $output"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "full disk: all checks passed"
INNER
