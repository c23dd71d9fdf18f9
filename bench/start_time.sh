#!/usr/bin/env bash
# How long the game takes from process start to its first frame of the game scene: the wall time of
# `--scene game --frames 1` (start, one frame, quit), as the median of several runs, headless and,
# where xvfb-run exists, in a window under a virtual display with the sound cache warm (the first
# window run makes the cache; it is not counted). Prints "start_ms_headless=N" and
# "start_ms_window=N".
#   usage: bench/start_time.sh [GAME_BINARY] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$here/build/werror/app/lanternbrook}
runs=${2:-15}
[ -x "$game" ] || { echo "start_time: no game binary at $game" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median_ms() {
    local times=()
    for _ in $(seq 1 "$runs"); do
        local start end
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        times+=($(( (end - start) / 1000 )))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", v[int((NR + 1) / 2)] / 1000 }'
}

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
echo "start_ms_headless=$(median_ms "$game" --headless --content "$here/content" --store "$work/headless.db" --scene game --frames 1)"
if command -v xvfb-run >/dev/null; then
    unset SDL_VIDEODRIVER
    # One virtual display for all runs, so its own start is not counted.
    Xvfb :97 -screen 0 1280x720x24 >/dev/null 2>&1 &
    display=$!
    trap 'kill "$display" 2>/dev/null; rm -rf "$work"' EXIT
    sleep 1
    export DISPLAY=:97
    "$game" --content "$here/content" --store "$work/window.db" --scene game --frames 1 >/dev/null 2>&1 # warms the sound cache
    echo "start_ms_window=$(median_ms "$game" --content "$here/content" --store "$work/window.db" --scene game --frames 1)"
fi
