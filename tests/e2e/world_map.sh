#!/usr/bin/env bash
# The village map in the real game, headless: a fresh save goes through the consent gate and the
# title to the map, pans it with a drag, zooms it with the mouse wheel, taps to walk Mira, opens the
# board and comes home (which saves). A second run with the same save comes home from the board
# straight away: what it saves must be the view and Mira's place of the first run, so both were put
# back on start. The first run must stay small in memory (the map is large; only what the camera
# sees is drawn), and broken navigation content stops the game at load with one line.
. "$(dirname "$0")/lib.sh"
save="$work/save/save.db"

# The guided first visit has its own script; this save starts with it finished.
finish_tutorial "$save"

cat > "$work/first.txt" <<SCRIPT
frames 30
wait 1
expect-mode legal
tap-object ConsentBox
tap-text Accept
wait 1.5
expect-mode login
tap-text Play
wait 1
$intro
expect-object WorldMap
expect-object MainScreen
expect-object Mira
expect-object Tobin
expect-object LanternHouse
expect-object DreamBoardButton
screenshot $work/map.png
# Pan: drag the map to the left, so the view moves right.
drag 900 420 700 400 0.4
wait 3
# Zoom in one notch of the wheel.
wheel 1
wait 0.5
# Tap the ground right of Mira: she walks there.
tap 760 470
wait 6
screenshot $work/walked.png
tap-text Dream
wait 0.5
expect-mode merge
expect-no-object WorldMap
wait 2.5
tap-object Home
wait 0.5
expect-mode main
expect-object WorldMap
expect-object MainScreen
quit
SCRIPT

cat > "$work/second.txt" <<SCRIPT
frames 30
wait 1
expect-mode login
tap-text Play
wait 1
expect-mode main
expect-object Mira
screenshot $work/restarted.png
tap-text Dream
wait 3
tap-object Home
wait 0.5
expect-mode main
quit
SCRIPT

# The first run, with its peak memory.
python3 - "$work/first.rss" "$game" --headless --store "$save" --script "$work/first.txt" --now 2026-06-01T10:00:00 \
  --seed 3 >"$work/first.log" 2>&1 <<'RUN' || fail "the first run: $(tail -5 "$work/first.log")"
import resource, subprocess, sys
code = subprocess.call(sys.argv[2:])
peak_kib = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
open(sys.argv[1], "w").write(str(peak_kib))
sys.exit(code)
RUN
peak=$(cat "$work/first.rss" 2>/dev/null || echo 0)
[ "$peak" -gt 0 ] && [ "$peak" -lt 1048576 ] || fail "the first run peaked at $peak KiB (more than 1 GiB)"
"$(dirname "$game")/../tools/lanternbrook-store" --store "$save" export "$work/first.json" >/dev/null 2>&1 ||
  fail "could not export the save after the first run"

"$game" --headless --store "$save" --script "$work/second.txt" --now 2026-06-01T10:05:00 --seed 4 \
  >"$work/second.log" 2>&1 || fail "the second run: $(tail -5 "$work/second.log")"
"$(dirname "$game")/../tools/lanternbrook-store" --store "$save" export "$work/second.json" >/dev/null 2>&1 ||
  fail "could not export the save after the second run"

python3 - "$work/first.json" "$work/second.json" <<'CHECK' || fail "the view or Mira's place did not survive the restart"
import json, math, sys
first, second = (json.load(open(path)) for path in sys.argv[1:3])
def value(save, key):
    entry = save[key]
    return json.loads(entry["value"] if isinstance(entry, dict) else entry)
view = value(first, "worldmapcamera_main")
# The intro hands over the story camera's view, zoomed in on the well (-7.5, -5.4) at size 3, the
# closest zoom, so the wheel cannot zoom in further; the drag moved the view right.
assert view["position"]["x"] > -5.0, view
assert abs(view["orthographicSize"] - 3.0) < 1e-3, view
mira = next(s for s in value(first, "characterstates")["items"] if s["characterId"] == "mira")
start = (-6.4, -3.6)  # Mira stands here on a fresh save
assert math.dist((mira["position"]["x"], mira["position"]["y"]), start) > 1.0, mira
assert [s["characterId"] for s in value(first, "characterstates")["items"]] == ["mira", "tobin", "pip", "hanna"]
# After the restart the same view and the same place were saved again.
again = value(second, "worldmapcamera_main")
for axis in ("x", "y"):
    assert abs(again["position"][axis] - view["position"][axis]) < 1e-3, (view, again)
assert abs(again["orthographicSize"] - view["orthographicSize"]) < 1e-3, (view, again)
mira_again = next(s for s in value(second, "characterstates")["items"] if s["characterId"] == "mira")
assert math.dist((mira_again["position"]["x"], mira_again["position"]["y"]),
                 (mira["position"]["x"], mira["position"]["y"])) < 1e-3, (mira, mira_again)
assert value(second, "worldmaproomstates") == {"items": []}
CHECK

# Broken navigation content: exit 2 with one line naming the file and the JSON path.
mkdir -p "$work/content"
cp -r "$source/content/." "$work/content/"
python3 - "$work/content/world_map/lanternbrook.nav.json" <<'BREAK'
import json, sys
path = sys.argv[1]
nav = json.load(open(path))
nav["obstacles"][2] = [[0, 0], [2, 2], [2, 0], [0, 2]]  # crosses itself
json.dump(nav, open(path, "w"))
BREAK
"$game" --headless --store :memory: --content "$work/content" --frames 30 >"$work/broken.log" 2>&1
code=$?
[ "$code" -eq 2 ] || fail "broken navigation: exit $code instead of 2"
grep -q "world_map/lanternbrook.nav.json: /obstacles/2: expected a simple polygon" "$work/broken.log" ||
  fail "broken navigation: $(head -3 "$work/broken.log")"
[ "$(wc -l <"$work/broken.log")" -eq 1 ] || fail "broken navigation: more than one line: $(head -5 "$work/broken.log")"

finish "world map: all checks passed (peak $peak KiB)"
