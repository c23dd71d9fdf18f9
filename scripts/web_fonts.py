#!/usr/bin/python3
"""Makes the fonts of the browser build: the DejaVu Sans faces the game draws its text with and the
colour emoji font, each cut down to the characters the game can show, so the page downloads a small
part of them.

The characters are read from every text the game shows: the strings in content/ (loca catalogues,
prefabs, scenes, "emoji:" sprite names) and the string literals in the C++ sources. The text faces
also keep the Latin, punctuation and symbol blocks whole, for names and numbers that only appear
while playing. The emoji font keeps exactly the emoji found, with the sequences (skin tones, joined
emoji, keycaps) made of them.

Runs with Debian's python3 and python3-fonttools:
    /usr/bin/python3 scripts/web_fonts.py OUT_DIR
"""

import json
import logging
import re
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

ROOT = Path(__file__).resolve().parent.parent
DEJAVU = Path("/usr/share/fonts/truetype/dejavu")
EMOJI = Path("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")
# The faces the game uses: only the default face "DejaVu Sans", in its four styles (bold and italic
# come from markup and label settings). File names stay Debian's: the browser build finds a face by
# its file name.
TEXT_FACES = ["DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"]
# Blocks a text face keeps whole: Latin with its accents, punctuation, currency, letter-like
# symbols, number forms, arrows, mathematical operators, technical and geometric shapes, symbols
# and dingbats.
TEXT_BLOCKS = [(0x20, 0x24F), (0x2000, 0x206F), (0x20A0, 0x20CF), (0x2100, 0x218F), (0x2190, 0x23FF),
               (0x25A0, 0x27BF), (0xFFFD, 0xFFFD)]
# Sequence parts the emoji font keeps whenever it keeps any emoji.
EMOJI_JOINERS = [0x200D, 0xFE0E, 0xFE0F, 0x20E3]

SOURCE_FOLDERS = ["engine", "framework", "game", "app"]
ESCAPE = re.compile(r"\\U([0-9A-Fa-f]{8})|\\u([0-9A-Fa-f]{4})")
STRING = re.compile(r'"(?:[^"\\\n]|\\.)*"')


def strings_in_json(value, found):
    if isinstance(value, str):
        found.update(ord(c) for c in value)
    elif isinstance(value, dict):
        for key, item in value.items():
            strings_in_json(key, found)
            strings_in_json(item, found)
    elif isinstance(value, list):
        for item in value:
            strings_in_json(item, found)


def characters_used():
    found = set()
    for path in sorted((ROOT / "content").rglob("*")):
        if not path.is_file():
            continue
        text = path.read_text(encoding="utf-8", errors="ignore")
        if path.suffix == ".json":
            try:
                strings_in_json(json.loads(text), found)
                continue
            except ValueError:
                pass
        found.update(ord(c) for c in text)
    for folder in SOURCE_FOLDERS:
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            for literal in STRING.findall(path.read_text(encoding="utf-8", errors="ignore")):
                found.update(ord(c) for c in literal)
                for long_form, short_form in ESCAPE.findall(literal):
                    found.add(int(long_form or short_form, 16))
    return found


def cut(source, target, unicodes, keep_hinting):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = keep_hinting
    options.drop_tables += ["DSIG"]
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)
    font.save(target)
    return len(font.getBestCmap())


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: web_fonts.py OUT_DIR")
    logging.getLogger("fontTools").setLevel(logging.ERROR)  # tables it drops are no concern here
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    used = characters_used()

    text_unicodes = set(used)
    for first, last in TEXT_BLOCKS:
        text_unicodes.update(range(first, last + 1))
    for face in TEXT_FACES:
        source = DEJAVU / face
        if not source.is_file():
            sys.exit(f"web_fonts.py: {source} is missing (Debian's fonts-dejavu-core and fonts-dejavu-extra)")
        kept = cut(source, out / face, text_unicodes, keep_hinting=False)
        print(f"   {face}: {kept} characters, {(out / face).stat().st_size // 1024} KB")

    if not EMOJI.is_file():
        sys.exit(f"web_fonts.py: {EMOJI} is missing (Debian's fonts-noto-color-emoji)")
    emoji_map = TTFont(EMOJI, lazy=True).getBestCmap()
    # Emoji are what the emoji font has and the text face does not draw as text: digits, '#' and '*'
    # only come along as keycap parts.
    emoji = {c for c in used if c in emoji_map and c > 0x7F and c not in (0x200D, 0xFE0E, 0xFE0F, 0x20E3)}
    if not emoji:
        sys.exit("web_fonts.py: found no emoji in the content and the sources")
    keycaps = {c for c in used if chr(c) in "0123456789#*"} if 0x20E3 in used else set()
    emoji_unicodes = emoji | keycaps | set(EMOJI_JOINERS)
    kept = cut(EMOJI, out / EMOJI.name, emoji_unicodes, keep_hinting=True)
    print(f"   {EMOJI.name}: {len(emoji)} emoji ({kept} characters), {(out / EMOJI.name).stat().st_size // 1024} KB")


if __name__ == "__main__":
    main()
