#!/usr/bin/env bash
# What a window at rest costs: the game in a real window under a virtual display (Xvfb), opened on
# the dream board of a returning player (its guided first visit, which keeps things moving, is
# finished), left alone until it settled, then its CPU time over a while, as a share of one core.
# Prints "rest_cpu_percent=N" and exits 0; needs xvfb-run (Debian package xvfb) and python3.
#   usage: bench/rest_cpu.sh [GAME_BINARY] [SETTLE_SECONDS] [MEASURE_SECONDS]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$here/build/werror/app/lanternbrook}
settle=${2:-8}
measure=${3:-10}
command -v xvfb-run >/dev/null || { echo "rest_cpu: needs xvfb-run (apt-get install xvfb)" >&2; exit 2; }
[ -x "$game" ] || { echo "rest_cpu: no game binary at $game" >&2; exit 2; }
storetool=${STORE_TOOL:-$(dirname "$game")/../tools/lanternbrook-store}
[ -x "$storetool" ] || { echo "rest_cpu: no save inspector at $storetool (set STORE_TOOL)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# A returning player's board: made by a first short run, then stored with the tutorial finished.
SDL_VIDEODRIVER=dummy "$game" --headless --content "$here/content" --scene merge_board --store "$work/save.db" \
    --frames 200 >/dev/null 2>&1 || { echo "rest_cpu: could not make the board" >&2; exit 2; }
record=$("$storetool" --store "$work/save.db" get merge_game_state |
    python3 -c 'import json, sys; r = json.load(sys.stdin); r["tutorialStage"] = 2; print(json.dumps(r))')
"$storetool" --store "$work/save.db" set merge_game_state "$record" --type string >/dev/null
xvfb-run -a -s "-screen 0 1280x720x24" "$game" --content "$here/content" --store "$work/save.db" \
    --start-mode merge --window 1280x720 >"$work/game.log" 2>&1 &
runner=$!
# xvfb-run starts the game as its child; find it by its parent chain, never by name.
pid=""
for _ in $(seq 1 100); do
    pid=$(pgrep -P "$runner" -f "$game" || true)
    [ -n "$pid" ] && break
    sleep 0.1
done
[ -n "$pid" ] || { echo "rest_cpu: the game did not start" >&2; cat "$work/game.log" >&2; kill "$runner" 2>/dev/null; exit 2; }
sleep "$settle"
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$measure"
after=$(ticks)
kill "$pid" 2>/dev/null || true
wait "$runner" 2>/dev/null || true
awk -v a="$before" -v b="$after" -v hz="$hz" -v s="$measure" 'BEGIN { printf "rest_cpu_percent=%.1f\n", (b - a) / hz / s * 100 }'
