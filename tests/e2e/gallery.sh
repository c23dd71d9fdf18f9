#!/usr/bin/env bash
# The UI gallery, played through: a locked button unlocks with the check box and opens a popup,
# popups stack, tabs switch pages, the typewriter writes a whole line, and the gallery looks right
# at 16:9 and 2:1. A popup opens and closes with the checks a script makes, and a wrong tap or an
# unknown command fails the run with exit code 2 and the line number.
. "$(dirname "$0")/lib.sh"

cat > "$work/play.txt" <<'SCRIPT'
frames 5
tap-text Continue
wait 1.5
expect-no-object gallery_reward
tap-object RulesCheck
frames 2
tap-text Continue
wait 1.6
expect-object gallery_reward
tap-text "One more"
wait 1.2
expect-object gallery_note
# The note's own Close button (the reward popup's one, of the same name, lies under the note).
tap-object gallery_note/Wrapper/CloseButton
wait 1.0
expect-no-object gallery_note
expect-object gallery_reward
tap-text Close
wait 1.0
expect-no-object gallery_reward
tap-text "🌷 Items"
frames 2
expect-object ItemsPage
expect-no-object StoryPage
tap-text "📖 Story"
frames 2
expect-object StoryPage
tap-text Play
wait 4
expect-text "You pressed Play! The button pops and then says it is done."
SCRIPT

output=$("$game" --scene gallery --headless --store :memory: --script "$work/play.txt" 2>&1)
status=$?
[ "$status" -eq 0 ] || fail "gallery script: exit code $status: $output"

# One popup, tapped through: it slides in, its text shows, its Close button takes it away again.
popup_script() {
  local close_tap=$1
  cat <<SCRIPT
frames 5
expect-no-text "A lantern for you!"
tap-text "Open a popup"
wait 1.5
expect-text "A lantern for you!"
screenshot $work/popup-open.png
$close_tap
wait 1.0
expect-no-text "A lantern for you!"
expect-text "Open a popup"
screenshot $work/popup-closed.png
SCRIPT
}

# Runs a script on the gallery and checks the exit code and, for failures, the message.
run_script() {
  local name=$1 expected_status=$2 expected_message=$3 script=$4
  printf '%s\n' "$script" > "$work/$name.txt"
  local output status
  output=$("$game" --scene gallery --headless --store :memory: --script "$work/$name.txt" 2>&1 >/dev/null)
  status=$?
  [ "$status" -eq "$expected_status" ] || fail "$name: exit code $status, expected $expected_status: $output"
  if [ -n "$expected_message" ]; then
    text_has "$output" -F -- "$expected_message" || fail "$name: message lacks '$expected_message': $output"
  fi
}

run_script popup 0 "" "$(popup_script "tap-text Close")"
# The pictures: 1280x720, and the popup's cream panel covers the indigo gap between the gallery's
# panels while it is open and no longer once it is closed.
python3 - "$work/popup-open.png" "$work/popup-closed.png" <<'PY' || fail "popup screenshots do not show the popup open and then closed"
import struct, sys, zlib

def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path + " is not a PNG"
    pos, chunks = 8, {}
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunks.setdefault(kind, b"")
        chunks[kind] += data[pos + 8:pos + 8 + length]
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    assert depth == 8 and colour in (2, 6) and interlace == 0, (depth, colour, interlace)
    channels = 4 if colour == 6 else 3
    raw, stride, rows, previous, at = zlib.decompress(chunks[b"IDAT"]), width * channels, [], bytearray(width * channels), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1: line[i] = (line[i] + left) & 255
            elif kind == 2: line[i] = (line[i] + up) & 255
            elif kind == 3: line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return width, height, lambda x, y: tuple(rows[y][x * channels:x * channels + 3])

def is_cream(rgb):
    return all(abs(a - b) <= 12 for a, b in zip(rgb, (0xFF, 0xF4, 0xE0)))

width, height, opened = read_png(sys.argv[1])
assert (width, height) == (1280, 720), (width, height)
_, _, closed = read_png(sys.argv[2])
assert is_cream(opened(430, 300)), opened(430, 300)
assert not is_cream(closed(430, 300)), closed(430, 300)
PY

# The round heart button is a plain push button: Pip answers it through the typewriter.
run_script heart-button 0 "" "$(printf 'frames 3\ntap-object HeartButton\nwait 3\nexpect-text "A heart? For me? Pip turns pink from ear to ear."\nquit')"

# A tap on the dimmed backdrop instead of Close leaves the popup open: the last check must fail, and
# say which line it was.
run_script wrong-tap 2 'line 9: expect-no-text "A lantern for you!" failed' "$(popup_script "tap 640 705")"
# A text that is nowhere on screen cannot be tapped.
run_script tap-nothing 2 'line 2:' "$(printf 'frames 2\ntap-text "Open no popup"\nquit')"
# A command the runner does not know stops the run before it starts, naming the line.
run_script unknown-command 2 'line 3: unknown command "fly"' "$(printf 'frames 2\n# a comment\nfly 3 4\nquit')"

for size in 1280x720 1440x720; do
  "$game" --scene gallery --headless --store :memory: --window "$size" --frames 90 \
    --screenshot "$work/gallery-$size.png" >/dev/null 2>&1 || fail "gallery screenshot at $size failed"
  [ -s "$work/gallery-$size.png" ] || fail "no screenshot at $size"
done

finish "gallery: all checks passed"
