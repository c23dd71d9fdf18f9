#!/usr/bin/env bash
# What a window at rest costs: the game in a real window under a virtual display (Xvfb), opened on
# the dream board, left alone until it settled, then its CPU time over a while, as a share of one
# core. Prints "rest_cpu_percent=N" and exits 0; needs xvfb-run (Debian package xvfb).
#   usage: bench/rest_cpu.sh [GAME_BINARY] [SETTLE_SECONDS] [MEASURE_SECONDS]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$here/build/werror/app/lanternbrook}
settle=${2:-8}
measure=${3:-10}
command -v xvfb-run >/dev/null || { echo "rest_cpu: needs xvfb-run (apt-get install xvfb)" >&2; exit 2; }
[ -x "$game" ] || { echo "rest_cpu: no game binary at $game" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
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
