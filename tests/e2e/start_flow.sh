#!/usr/bin/env bash
# The start of the game, end to end and headless: a fresh save goes through loading, the consent
# gate (tick, confirm) and the title screen to the map; a second run with the same save goes straight
# to the title. Reminders are scheduled for the next day, the first batch is replaced by the second,
# and the service SDKs start only after consent.
. "$(dirname "$0")/lib.sh"
scripts="$source/tests/e2e/start_flow"
save="$work/save/save.db"

"$game" --headless --store "$save" --now 2026-06-01T23:59:00 --script "$scripts/first_start.txt" \
  >"$work/first.log" 2>&1 || fail "first start: $(tail -3 "$work/first.log")"
[ "$("$storetool" --store "$save" get legal.tos 2>/dev/null)" = "1" ] || fail "legal.tos not stored"
python3 - "$work/save" <<'PY' || fail "after the first start: reminders or outbox wrong"
import json, sys, pathlib
folder = pathlib.Path(sys.argv[1])
scheduled = json.loads((folder / "notifications.json").read_text())["scheduled"]
# Entering the title at 23:59 on Monday: tomorrow is Tuesday.
assert [n["fireTime"] for n in scheduled] == ["2026-06-02T18:00:00", "2026-06-03T10:00:00"], scheduled
assert scheduled[0]["title"] == "The lanterns miss you", scheduled
events = [json.loads(l)["event"] for l in (folder / "outbox" / "analytics.jsonl").read_text().splitlines()]
assert events == ["initialize"], events
PY

"$game" --headless --store "$save" --now 2026-06-02T08:30:00 --script "$scripts/second_start.txt" \
  >"$work/second.log" 2>&1 || fail "second start: $(tail -3 "$work/second.log")"
python3 - "$work/save" <<'PY' || fail "after the second start: the first batch was not replaced"
import json, sys, pathlib
folder = pathlib.Path(sys.argv[1])
scheduled = json.loads((folder / "notifications.json").read_text())["scheduled"]
assert [(n["id"], n["fireTime"]) for n in scheduled] == [(3, "2026-06-03T18:00:00"), (4, "2026-06-04T10:00:00")], scheduled
PY
[ "$("$storetool" --store "$save" get loginNotificationIds 2>/dev/null)" = "[3,4]" ] || fail "stored reminder ids"

finish "start flow: all checks passed"
