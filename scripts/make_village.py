#!/usr/bin/env python3
"""Writes the village's decorations as content:

  content/decorations/Village.prefab.json      every decoration of the three areas, at its place
  content/decorations/templates/KIND.prefab.json   one template per kind that quests place
  content/decorations/DecorationAssets.json    the collection of those templates

Each decoration is made of detail pieces. A detail object stands at the piece's ground point, so it
sorts in depth by where it touches the map; its sprite is a child lifted by half its height, and a
punch squashes the piece from its base. Ground shadows draw beneath everything (sorting order -1).

Run it after changing the table below:  python3 scripts/make_village.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "decorations")

EMOJI_ASPECT = 128.0 / 136.0  # a Noto Color Emoji glyph box is 136 x 128 pixels


def emoji(glyph, dx, dy, width, lift=0.0, color=None):
    return {"sprite": f"emoji:{glyph}?size=128", "dx": dx, "dy": dy, "w": width, "h": width * EMOJI_ASPECT,
            "lift": lift, "color": color}


def shape(name, dx, dy, width, height, lift=0.0, order=0):
    return {"sprite": f"shape:{name}", "dx": dx, "dy": dy, "w": width, "h": height, "lift": lift, "order": order}


def shadow(width, dx=0.0, dy=0.0):
    return shape("ellipse?w=96&h=40&fill=%231E224066&soft=10", dx, dy, width, width * 0.36, -width * 0.18, -1)


def variant(name, thumbnail, pieces, selectable=True):
    return {"name": name, "thumbnail": thumbnail, "selectable": selectable, "pieces": pieces}


# Section: the looks of each kind

def rubble():
    return [variant("Pile", "emoji:🪨", [shadow(1.5), emoji("🪨", -0.35, 0.05, 0.8), emoji("🪵", 0.3, 0.1, 0.8),
                                          emoji("🪨", 0.05, -0.15, 0.6), emoji("🧱", 0.45, -0.2, 0.45)])]


def well():
    broken = [shadow(1.6), emoji("🪨", -0.45, 0.0, 0.7), emoji("🪨", 0.45, 0.0, 0.7), emoji("🪨", 0.0, -0.15, 0.75),
              emoji("🕸️", 0.0, 0.05, 0.55, 0.35)]
    repaired = [shadow(1.6), emoji("🪨", -0.45, 0.0, 0.7), emoji("🪨", 0.45, 0.0, 0.7), emoji("🪨", 0.0, -0.15, 0.75),
                shape("rect?w=16&h=96&fill=%238B5A2B", -0.5, 0.1, 0.1, 1.1), shape("rect?w=16&h=96&fill=%238B5A2B", 0.5, 0.1, 0.1, 1.1),
                emoji("🛖", 0.0, 0.12, 1.4, 0.85), emoji("🪣", 0.1, -0.05, 0.4, 0.5)]
    return [variant("Broken", "emoji:🕸️", broken), variant("Repaired", "emoji:🪣", repaired)]


def lantern_post():
    post = shape("rect?w=16&h=128&fill=%235A3E2B", 0.0, 0.0, 0.12, 1.5)
    dark = [shadow(0.8), post, emoji("🏮", 0.0, 0.02, 0.55, 1.25, "#8A8AA0")]
    lit = [shadow(0.8), shape("ellipse?w=96&h=96&fill=%23FFB34766&soft=28", 0.0, 0.03, 1.3, 1.3, 0.85), post,
           emoji("🏮", 0.0, 0.02, 0.55, 1.25)]
    return [variant("Dark", "emoji:🏮", dark, False), variant("Lit", "emoji:🏮", lit)]


def bench():
    rustic = [shadow(1.5), emoji("🪵", -0.35, 0.0, 0.75), emoji("🪵", 0.35, 0.0, 0.75),
              shape("rect?w=128&h=20&r=6&fill=%23A0522D", 0.0, -0.02, 1.3, 0.16, 0.45)]
    garden = [shadow(1.4), emoji("🪑", -0.3, 0.0, 0.8), emoji("🪑", 0.3, 0.0, 0.8), emoji("🌼", -0.7, -0.1, 0.4),
              emoji("🌼", 0.7, -0.1, 0.4)]
    cosy = [shadow(1.6), emoji("🛋️", 0.0, 0.0, 1.4), emoji("🧶", 0.55, -0.15, 0.35)]
    return [variant("Rustic", "emoji:🪵", rustic), variant("Garden", "emoji:🪑", garden), variant("Cosy", "emoji:🛋️", cosy)]


def flower_bed():
    soil = shape("ellipse?w=128&h=64&fill=%236B4A2F&soft=4", 0.0, 0.0, 1.5, 0.6, -0.3, -1)
    seedlings = [soil, emoji("🌱", -0.4, 0.05, 0.4), emoji("🌱", 0.0, 0.1, 0.4), emoji("🌱", 0.4, 0.05, 0.4),
                 emoji("🌱", -0.2, -0.1, 0.4), emoji("🌱", 0.2, -0.1, 0.4)]
    blooming = [soil, emoji("🌷", -0.4, 0.05, 0.5), emoji("🌼", 0.0, 0.1, 0.5), emoji("🌷", 0.4, 0.05, 0.5),
                emoji("🌹", -0.2, -0.1, 0.5), emoji("🌼", 0.2, -0.1, 0.5)]
    return [variant("Seedlings", "emoji:🌱", seedlings), variant("Blooming", "emoji:🌷", blooming)]


def bridge():
    broken = [shape("rect?w=128&h=24&r=6&fill=%238B5A2B", -0.6, 0.0, 0.7, 0.2, 0.05),
              shape("rect?w=128&h=24&r=6&fill=%238B5A2B", 0.65, 0.05, 0.6, 0.2, 0.05), emoji("🪵", 0.1, -0.3, 0.5)]
    wooden = [shadow(2.6), shape("rect?w=256&h=40&r=10&fill=%23A0522D&border=%236B3A1E&bw=4", 0.0, 0.0, 2.6, 0.35),
              emoji("🪵", -1.2, 0.05, 0.5, 0.2), emoji("🪵", 1.2, 0.05, 0.5, 0.2)]
    stone = [shadow(2.6), shape("rect?w=256&h=48&r=20&fill=%23A9A49A&border=%236E6A62&bw=4", 0.0, 0.0, 2.6, 0.42),
             emoji("🪨", -1.2, 0.05, 0.55, 0.2), emoji("🪨", 1.2, 0.05, 0.55, 0.2), emoji("🪨", 0.0, 0.04, 0.4, 0.35)]
    flower = [shadow(2.6), shape("rect?w=256&h=40&r=10&fill=%23C68B59&border=%23FFB347&bw=4", 0.0, 0.0, 2.6, 0.35),
              emoji("🌸", -1.1, 0.05, 0.45, 0.25), emoji("🌸", 1.1, 0.05, 0.45, 0.25), emoji("🌼", -0.5, 0.04, 0.35, 0.3),
              emoji("🌼", 0.5, 0.04, 0.35, 0.3)]
    return [variant("Broken", "emoji:🪵", broken, False), variant("Wooden", "emoji:🪵", wooden),
            variant("Stone", "emoji:🪨", stone), variant("Flowers", "emoji:🌸", flower)]


def scarecrow():
    def outfit(hat, body, extra):
        return [shadow(0.9), shape("rect?w=16&h=128&fill=%238B5A2B", 0.0, 0.0, 0.1, 1.3),
                shape("rect?w=128&h=14&fill=%238B5A2B", 0.0, 0.01, 1.0, 0.1, 0.85), emoji(body, 0.0, 0.02, 0.7, 0.45),
                emoji("🎃", 0.0, 0.03, 0.5, 1.1), emoji(hat, 0.0, 0.04, 0.5, 1.45)] + extra
    return [variant("Gentleman", "emoji:🎩", outfit("🎩", "🧥", [])),
            variant("Summer", "emoji:👒", outfit("👒", "👗", [emoji("🌻", 0.45, 0.0, 0.35, 0.6)])),
            variant("Pip's favourite", "emoji:🧦", outfit("🧢", "👕", [emoji("🧦", 0.45, 0.0, 0.35, 0.75),
                                                                        emoji("🧦", -0.45, 0.0, 0.35, 0.75)]))]


def market_stall():
    def stall(goods, awning):
        return [shadow(1.8), shape("rect?w=128&h=64&r=8&fill=%23A0522D&border=%236B3A1E&bw=3", 0.0, 0.0, 1.5, 0.6),
                shape("rect?w=12&h=128&fill=%236B3A1E", -0.7, 0.01, 0.08, 1.6), shape("rect?w=12&h=128&fill=%236B3A1E", 0.7, 0.01, 0.08, 1.6),
                shape(f"rect?w=128&h=32&r=8&fill={awning}&border=%23FFF4E0&bw=3", 0.0, 0.02, 1.7, 0.35, 1.45)] + [
                    emoji(glyph, -0.45 + 0.45 * i, -0.02, 0.45, 0.55) for i, glyph in enumerate(goods)]
    return [variant("Fruit", "emoji:🍎", stall(["🍎", "🍐", "🧺"], "%23E0574F")),
            variant("Bakery", "emoji:🥐", stall(["🥐", "🍞", "🥧"], "%232BB3A3")),
            variant("Flowers", "emoji:💐", stall(["💐", "🌻", "🌷"], "%23B57EDC"))]


def lantern_string():
    def string(glyph, glow):
        pieces = [shadow(0.6, -1.2), shadow(0.6, 1.2), shape("rect?w=12&h=128&fill=%235A3E2B", -1.2, 0.0, 0.1, 1.7),
                  shape("rect?w=12&h=128&fill=%235A3E2B", 1.2, 0.0, 0.1, 1.7),
                  shape("rect?w=256&h=6&fill=%233B2A20", 0.0, 0.01, 2.4, 0.05, 1.55)]
        for i in range(5):
            x = -0.9 + 0.45 * i
            sag = 0.12 * (1 - abs(i - 2) / 2.0)
            if glow:
                pieces.append(shape(f"ellipse?w=64&h=64&fill={glow}&soft=18", x, 0.02, 0.6, 0.6, 1.1 - sag))
            pieces.append(emoji(glyph, x, 0.03, 0.36, 1.25 - sag))
        return pieces
    return [variant("Paper", "emoji:🏮", string("🏮", "%23FF6B4A55")),
            variant("Bulbs", "emoji:💡", string("💡", "%23FFE08A55")),
            variant("Stars", "emoji:🌟", string("🌟", "%23FFF4E055"))]


def stage():
    floor = shape("diamond?w=256&h=128&fill=%23C68B59&border=%238B5A2B&bw=6", 0.0, 0.0, 2.6, 1.3, -0.65, -1)
    bare = [floor, emoji("🪵", -0.6, 0.1, 0.5), emoji("🪜", 0.7, 0.2, 0.6)]
    festive = [floor, emoji("🎪", 0.0, 0.35, 1.6), emoji("🎻", -0.6, -0.05, 0.45), emoji("🥁", 0.6, -0.05, 0.45),
               emoji("✨", 0.0, -0.2, 0.4, 0.6)]
    return [variant("Bare", "emoji:🪵", bare), variant("Festive", "emoji:🎪", festive)]


KINDS = {"RubblePile": rubble, "Well": well, "LanternPost": lantern_post, "Bench": bench, "FlowerBed": flower_bed,
         "Bridge": bridge, "Scarecrow": scarecrow, "MarketStall": market_stall, "LanternString": lantern_string,
         "Stage": stage}

# The kinds that quests place; each gets a template in the collection.
PLACED_KINDS = ["Bench", "FlowerBed", "MarketStall", "LanternString", "Stage"]

# Section: the village, area by area (world units; the map's depth rule sorts by y)

# Where each decoration stands on the village map: its foot (x, y) in map units, next to the waypoint
# where the story's characters stand to work on it (scripts/make_world_map.py).
VILLAGE = [
    ("Courtyard", [
        ("Well", "Well", "courtyard_well", -7.5, -5.4, 0),
        ("LanternPost", "LanternPost", "courtyard_lantern", -8.6, -2.6, 0),
        ("Bench", "Bench", "courtyard_bench", -4.0, -3.7, 0),
        ("RubblePile 1", "RubblePile", "courtyard_rubble_1", -5.5, -5.9, 0),
        ("RubblePile 2", "RubblePile", "courtyard_rubble_2", -6.7, -6.8, 0),
    ]),
    ("BrookGarden", [
        ("Bridge", "Bridge", "garden_bridge", -5.0, 0.95, 0),
        ("Scarecrow", "Scarecrow", "garden_scarecrow", -1.2, 9.3, 0),
        ("PoolFlowers 1", "FlowerBed", "garden_flowers_1", -11.5, 8.1, 0),
        ("PoolFlowers 2", "FlowerBed", "garden_flowers_2", 2.7, 7.9, 0),
    ]),
    ("FestivalSquare", [
        ("Stage", "Stage", "festival_stage", 12.7, -6.4, 0),
        ("LanternString", "LanternString", "festival_lanterns", 11.2, -3.9, 0),
        ("MarketStall 1", "MarketStall", "festival_stall_1", 8.0, -4.5, 0),
        ("MarketStall 2", "MarketStall", "festival_stall_2", 9.8, -6.7, 0),
    ]),
]


def fmt(value):
    return round(value, 4)


def piece_object(index, piece):
    renderer = {"type": "SpriteRenderer", "sprite": piece["sprite"], "size": [fmt(piece["w"]), fmt(piece["h"])]}
    if piece.get("color"):
        renderer["color"] = piece["color"]
    if piece.get("order"):
        renderer["sortingOrder"] = piece["order"]
    return {"name": f"Detail{index}", "position": [fmt(piece["dx"]), fmt(piece["dy"]), 0],
            "components": [{"type": "DecorationDetail"}],
            "children": [{"name": "Sprite", "position": [0, fmt(piece["h"] / 2 + piece["lift"]), 0],
                          "components": [renderer]}]}


def decoration_object(object_name, kind, decoration_id, x, y, variant_id, id_prefix):
    variants = KINDS[kind]()
    children = []
    references = []
    for i, look in enumerate(variants):
        local_id = f"{id_prefix}_v{i}"
        references.append("@" + local_id)
        children.append({"name": look["name"], "id": local_id, "active": i == variant_id,
                         "components": [{"type": "DecorationComponent", "thumbnail": look["thumbnail"],
                                         "isSelectable": look["selectable"]}],
                         "children": [piece_object(j, p) for j, p in enumerate(look["pieces"])]})
    return {"name": object_name, "position": [fmt(x), fmt(y), 0],
            "components": [{"type": "DecorationAsset", "decorationId": decoration_id, "decorationAssetId": kind,
                            "decorationVariants": references}],
            "children": children}


def write(path, document):
    with open(path, "w", encoding="utf-8") as file:
        json.dump(document, file, ensure_ascii=False, indent=1)
        file.write("\n")


def main():
    areas = []
    for area, decorations in VILLAGE:
        objects = []
        for n, (object_name, kind, decoration_id, x, y, variant_id) in enumerate(decorations):
            objects.append(decoration_object(object_name, kind, decoration_id, x, y, variant_id, f"{area}{n}"))
        areas.append({"name": area, "children": objects})
    write(os.path.join(ROOT, "Village.prefab.json"), {"root": {"name": "Village", "children": areas}})

    os.makedirs(os.path.join(ROOT, "templates"), exist_ok=True)
    for kind in PLACED_KINDS:
        write(os.path.join(ROOT, "templates", f"{kind}.prefab.json"),
              {"root": decoration_object(kind, kind, "", 0.0, 0.0, 0, kind)})
    write(os.path.join(ROOT, "DecorationAssets.json"),
          {"type": "DecorationAssetCollection",
           "assets": [f"decorations/templates/{kind}.prefab.json" for kind in PLACED_KINDS]})


if __name__ == "__main__":
    main()
