#!/usr/bin/env python3
"""Builds the Lanternbrook map: the village along its brook, seen at an isometric angle.

Writes (relative to the content folder, default: content/ beside this script's folder):
  world_map/WorldMap.prefab.json      ground tiles in sectors, scenery, rooms under mist, waypoints,
                                      the four characters
  world_map/lanternbrook.nav.json     where the characters can walk
  characters/*.prefab.json, characters/*.json   the characters and their definitions
  anim/characters/*.json              idle and walk clips and the controller that picks them

Run it again after changing the layout below; the output is deterministic.

Frames. World units, y up; the map spans MAP_X by MAP_Y. The ground lies on the isometric grid:
tile (i, j) has its centre at (i - j, (i + j) / 2) and is a diamond two units wide and one high. A
sector's own frame is that grid: the "Ground" object squashes y by half and each sector turns 45
degrees (scaled by sqrt 2), so a tile at (col, row) of its sector sits at the grid point; each tile
turns back and unsquashes its own picture, which therefore draws upright at its pixel size.

Art is drawn at 72 pixels a unit: the size at which the main camera's farthest zoom (half a view of
5 units on a 720-pixel screen) shows it, so the usual view copies pictures pixel for pixel.
"""

import json
import math
import re
import os
import sys

PPU = 72
MAP_X = (-20.0, 20.0)
MAP_Y = (-11.0, 11.0)
SQRT2 = math.sqrt(2.0)


def rnd(seed):
    """A small deterministic generator (no dependency on Python's random's version)."""
    state = [seed * 2654435761 % 4294967296 or 1]

    def next_value():
        state[0] = (state[0] * 1664525 + 1013904223) % 4294967296
        return state[0] / 4294967296.0

    return next_value


def depth(y):
    """Things further up the map lie further back: z = -30 + 4y, as characters and decorations."""
    return round(-30.0 + 4.0 * y, 4)


def r3(value):
    return round(value, 3)


# Section: layout


def brook_y(x):
    """The middle of the brook, which runs across the whole map between courtyard and garden."""
    return 3.2 + 0.9 * math.sin(x / 4.2) + 0.35 * math.sin(x / 1.7 + 1.0)


BROOK_HALF = 1.05
BRIDGE_X = (-6.4, -3.6)
COURTYARD_PLAZA = (-7.0, -5.0)
SQUARE_PLAZA = (11.0, -4.5)
PATHS = [
    [(-7.0, -5.0), (-5.0, 1.2), (-5.0, 5.6)],                      # plaza to the bridge and over it
    [(-7.0, -5.0), (-1.5, -7.2), (4.0, -6.6), (11.0, -4.5)],       # courtyard to the festival square
    [(-10.5, -3.4), (-7.0, -5.0)],                                 # the Lantern House's door
    [(-5.0, 5.6), (-11.0, 7.6), (-16.5, 8.2)],                     # garden path west
    [(-5.0, 5.6), (1.5, 7.8), (8.0, 8.0), (15.0, 6.8)],            # garden path east
]
HOUSE = (-11.5, -2.2)  # the Lantern House's foot
BAKERY = (14.2, -2.4)
GARDEN_ROOM_Y = 4.4        # the garden room lies north of this line (the brook's north half)
SQUARE_ROOM_X = 3.0        # the festival square lies east of this line, south of the brook


def diamond_distance(point, centre):
    return abs(point[0] - centre[0]) / 2.0 + abs(point[1] - centre[1])


def segment_distance(point, a, b):
    ax, ay = a
    bx, by = b
    px, py = point
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    cx, cy = ax + dx * t, ay + dy * t
    return math.hypot(px - cx, py - cy)


def on_path(point, width=0.85):
    for path in PATHS:
        for a, b in zip(path, path[1:]):
            if segment_distance(point, a, b) < width:
                return True
    return False


def in_bridge(x):
    return BRIDGE_X[0] <= x <= BRIDGE_X[1]


def material_at(x, y, noise):
    """The ground at a tile centre."""
    off = y - brook_y(x)
    if abs(off) < BROOK_HALF + 0.25 and in_bridge(x):
        return "planks"
    if abs(off) < BROOK_HALF:
        return "water_deep" if abs(off) < 0.45 and noise < 0.5 else "water"
    if abs(off) < BROOK_HALF + 0.6:
        return "bank"
    if diamond_distance((x, y), COURTYARD_PLAZA) < 2.6:
        return "sandstone"
    if diamond_distance((x, y), SQUARE_PLAZA) < 4.2:
        return "sandstone_warm"
    if on_path((x, y)):
        return "path" if noise < 0.7 else "path_pebbles"
    if off > 0:
        return "meadow" if noise < 0.55 else ("meadow_flowers" if noise < 0.8 else "grass_light")
    return ["grass", "grass_light", "grass_dark", "grass_clover"][int(noise * 4) % 4]


def tile_sprite(material, seed):
    """Procedural ground tiles; a few seeds per material give variety at little texture cost."""
    base = "shape:diamond?w=144&h=72&bleed=1&ppu=72&seed=" + str(seed) + "&"
    looks = {
        "grass": "fill=%239CCB7A&grain=%2390C06F&grain2=%23AAD68A&density=0.05",
        "grass_light": "fill=%23A3CF80&grain=%2396C474&grain2=%23B3DB93&density=0.05",
        "grass_dark": "fill=%2397C675&grain=%238BBA69&grain2=%23A6D285&density=0.05",
        "grass_clover": "fill=%239ECC7C&grain=%23BFE2A2&grain2=%238FBF6D&density=0.04",
        "meadow": "fill=%23A3D180&grain=%2394C572&grain2=%23F4BFD0&density=0.04",
        "meadow_flowers": "fill=%23A0CF7D&grain=%23FFE27A&grain2=%23F49AB4&density=0.05&grainSize=3",
        "bank": "fill=%23C6D79A&grain=%23B7C988&grain2=%23D6E2B0&density=0.06",
        "water": "fill=%236DB6E2&grain=%2395CDEF&grain2=%2363ADDC&density=0.025&grainSize=3",
        "water_deep": "fill=%2363AEDD&grain=%2389C5EC&grain2=%235AA4D4&density=0.025&grainSize=3",
        "planks": "fill=%23C08F5E&border=%238E6038&bw=2&grain=%23B08153&density=0.05",
        "path": "fill=%23DCC393&grain=%23CFB584&grain2=%23E6D1A6&density=0.06",
        "path_pebbles": "fill=%23D9C090&grain=%23C9B187&grain2=%23E8D8B4&density=0.06&grainSize=3",
        "sandstone": "fill=%23E9D6AC&border=%23D2BB8C&bw=2&grain=%23E0CB9E&density=0.04",
        "sandstone_warm": "fill=%23EDCFA0&border=%23D5B383&bw=2&grain=%23E4C493&density=0.04",
    }
    return base + looks[material]


def build_ground():
    """Sectors of 10 x 10 grid cells; tiles whose centre lies on the map (plus a rim)."""
    tiles = {}
    for i in range(-40, 41):
        for j in range(-40, 41):
            x, y = i - j, (i + j) / 2.0
            if MAP_X[0] - 1.0 <= x <= MAP_X[1] + 1.0 and MAP_Y[0] - 0.5 <= y <= MAP_Y[1] + 0.5:
                tiles[(i, j)] = (x, y)
    noise = rnd(7)
    sectors = {}
    for (i, j), (x, y) in sorted(tiles.items()):
        sectors.setdefault((i // 10, j // 10), []).append((i, j, x, y))
    sector_objects = []
    total = 0
    for (si, sj), cells in sorted(sectors.items()):
        origin_i, origin_j = si * 10, sj * 10
        wx, wy = origin_i - origin_j, (origin_i + origin_j) / 2.0
        children = []
        # Tiles of one picture next to each other draw in one batch.
        entries = []
        for i, j, x, y in cells:
            value = noise()
            material = material_at(x, y, value)
            seed = int(noise() * 3)
            entries.append((material, seed, i, j))
        entries.sort()
        for material, seed, i, j in entries:
            col, row = i - origin_i, j - origin_j
            children.append({
                "name": "Tile",
                "position": [col, row, 0],
                "rotation": [0, 0, -45],
                "scale": [r3(1.0 / SQRT2), r3(2.0 / SQRT2), 1],
                "components": [
                    {"type": "WorldMapTileComponent", "row": row, "col": col},
                    # The ground never moves: the camera keeps it in a picture while the view is still.
                    {"type": "SpriteRenderer", "sprite": tile_sprite(material, seed), "sortingOrder": -100,
                     "backdrop": True},
                ],
            })
            total += 1
        sector_objects.append({
            "name": "Sector %d_%d" % (si, sj),
            "position": [wx, 2.0 * wy, 0],
            "rotation": [0, 0, 45],
            "scale": [r3(SQRT2), r3(SQRT2), 1],
            "components": [{"type": "WorldMapSectorComponent", "tileSize": 1}],
            "children": children,
        })
    ground = {
        "name": "Ground",
        "position": [0, 0, 60],
        "scale": [1, 0.5, 1],
        "children": sector_objects,
    }
    return ground, total


# Section: scenery


def sprite_object(name, sprite, x, y, height_offset=0.0, order=0, color=None, size=None):
    """A picture standing on the map at its foot (x, y): the object sits at the foot with the depth
    of its height, the picture above it."""
    renderer = {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}
    if color:
        renderer["color"] = color
    if size:
        renderer["size"] = size
    return {
        "name": name,
        "position": [r3(x), r3(y), depth(y)],
        "children": [{"name": "Picture", "position": [0, r3(height_offset), 0], "components": [renderer]}],
    }


def emoji(glyph, units):
    return "emoji:%s?size=%d&ppu=%d" % (glyph, round(units * PPU), PPU)


def ground_shadow(width, height=None):
    height = height or width * 0.35
    return "shape:ellipse?w=%d&h=%d&fill=%%231E224050&soft=%d&ppu=%d" % (
        round(width * PPU), round(height * PPU), max(3, round(height * PPU * 0.3)), PPU)


def tree(name, glyph, x, y, units):
    obj = sprite_object(name, emoji(glyph, units), x, y, units * 0.45)
    obj["children"].insert(0, {"name": "Shadow", "position": [0, 0, 0], "components": [
        {"type": "SpriteRenderer", "sprite": ground_shadow(units * 0.7), "sortingOrder": -50, "backdrop": True}]})
    return obj


def lamp_post(name, x, y):
    """A lamp post whose lantern waits to be lit (drawn dim)."""
    return {
        "name": name,
        "position": [r3(x), r3(y), depth(y)],
        "children": [
            {"name": "Shadow", "components": [{"type": "SpriteRenderer", "sprite": ground_shadow(0.5), "sortingOrder": -50, "backdrop": True}]},
            {"name": "Pole", "position": [0, 0.55, 0], "components": [
                {"type": "SpriteRenderer", "sprite": "shape:rect?w=6&h=80&r=2&fill=%23463A5C&ppu=72"}]},
            {"name": "Lantern", "position": [0, 1.2, -0.01], "components": [
                {"type": "SpriteRenderer", "sprite": emoji("🏮", 0.5), "color": "#8C8CA8"}]},
        ],
    }


def fence(name, x, y, length, direction):
    """A wooden fence along an isometric direction: (1, 0.5) or (1, -0.5), `length` units in x."""
    dx, dy = direction
    steps = max(1, round(length / 0.8))
    posts = []
    for k in range(steps + 1):
        px, py = x + dx * 0.8 * k, y + dy * 0.8 * k
        posts.append({"name": "Post", "position": [r3(px - x), r3(py - y), r3(depth(py) - depth(y))], "children": [
            {"name": "Wood", "position": [0, 0.28, 0], "components": [
                {"type": "SpriteRenderer", "sprite": "shape:rect?w=7&h=40&r=2&fill=%239A6B43&ppu=72"}]}]})
    rails = []
    for k in range(steps):
        px, py = x + dx * 0.8 * (k + 0.5), y + dy * 0.8 * (k + 0.5)
        angle = math.degrees(math.atan2(dy, dx))
        for h in (0.18, 0.4):
            rails.append({"name": "Rail", "position": [r3(px - x), r3(py - y + h), r3(depth(py) - depth(y) + 0.01)],
                          "rotation": [0, 0, r3(angle)], "components": [
                              {"type": "SpriteRenderer", "sprite": "shape:rect?w=62&h=6&r=2&fill=%23B5865A&ppu=72"}]})
    return {"name": name, "position": [r3(x), r3(y), depth(y)], "children": posts + rails}


def build_scenery():
    items = []
    rand = rnd(23)
    # The Lantern House, the heart of the courtyard, with its dark lantern by the door.
    hx, hy = HOUSE
    house = sprite_object("LanternHouse", emoji("🏠", 4.4), hx, hy, 2.0)
    house["children"].insert(0, {"name": "Shadow", "components": [
        {"type": "SpriteRenderer", "sprite": ground_shadow(4.6, 1.4), "sortingOrder": -50, "backdrop": True}]})
    house["children"].append({"name": "DoorLantern", "position": [1.45, 1.1, -0.05], "components": [
        {"type": "SpriteRenderer", "sprite": emoji("🏮", 0.7), "color": "#9090B0"}]})
    items.append(house)
    items.append(sprite_object("Shed", emoji("🛖", 2.2), -15.8, -4.4, 0.95))
    bx, by = BAKERY
    bakery = sprite_object("Bakery", emoji("🏡", 3.6), bx, by, 1.6)
    bakery["children"].insert(0, {"name": "Shadow", "components": [
        {"type": "SpriteRenderer", "sprite": ground_shadow(3.6, 1.1), "sortingOrder": -50, "backdrop": True}]})
    bakery["children"].append({"name": "Sign", "position": [1.5, 2.2, -0.05], "components": [
        {"type": "SpriteRenderer", "sprite": emoji("🥐", 0.8)}]})
    bakery["children"].append({"name": "Bread", "position": [-1.4, 0.45, -0.05], "components": [
        {"type": "SpriteRenderer", "sprite": emoji("🥖", 0.6)}]})
    items.append(bakery)
    items.append(sprite_object("Cottage", emoji("🏘️", 3.0), 17.2, -8.0, 1.35))

    # Trees: a rim of woods along the map's edges and groves in the garden and by the square.
    count = 0
    def add_tree(x, y, units=None, glyph=None):
        nonlocal count
        off = y - brook_y(x)
        if abs(off) < BROOK_HALF + 0.7:
            return
        if on_path((x, y), 1.3) or diamond_distance((x, y), COURTYARD_PLAZA) < 3.4 or diamond_distance((x, y), SQUARE_PLAZA) < 5.0:
            return
        if abs(x - HOUSE[0]) < 3.2 and -3.2 < y - HOUSE[1] < 4.8:
            return
        if abs(x - BAKERY[0]) < 2.6 and -1.5 < y - BAKERY[1] < 3.8:
            return
        count += 1
        glyph = glyph or ("🌳" if rand() < 0.6 else "🌲")
        items.append(tree("Tree%d" % count, glyph, x, y, units or (1.7 + rand() * 0.7)))

    x = MAP_X[0] + 0.6
    while x < MAP_X[1]:
        add_tree(x + rand() * 0.6, MAP_Y[1] - 0.3 - rand() * 0.6)
        add_tree(x + rand() * 0.6, MAP_Y[0] + 0.9 + rand() * 0.5)
        x += 1.6 + rand() * 0.8
    y = MAP_Y[0] + 1.6
    while y < MAP_Y[1] - 1.0:
        add_tree(MAP_X[0] + 0.7 + rand() * 0.5, y)
        add_tree(MAP_X[1] - 0.7 - rand() * 0.5, y)
        y += 1.5 + rand() * 0.8
    for gx, gy in [(-14.5, 6.5), (-13.2, 9.2), (10.5, 9.6), (12.6, 9.0), (17.5, 4.8), (-17.6, -1.5), (-2.0, -2.6),
                   (6.0, -9.4), (1.5, -3.0), (19.0, -3.5)]:
        add_tree(gx, gy)
    for fx, fy in [(-15.8, 2.0), (8.8, 3.2), (-1.8, 10.2)]:
        add_tree(fx, fy, 1.1, "🌿")

    # Flowers and stones: small details that make the ground feel lived in.
    details = [("🌷", 0.55), ("🌼", 0.5), ("🌻", 0.7), ("🪨", 0.6), ("🍄", 0.45), ("🌸", 0.5)]
    placed = 0
    attempts = 0
    while placed < 34 and attempts < 600:
        attempts += 1
        px = MAP_X[0] + 1.5 + rand() * (MAP_X[1] - MAP_X[0] - 3.0)
        py = MAP_Y[0] + 1.5 + rand() * (MAP_Y[1] - MAP_Y[0] - 3.0)
        if abs(py - brook_y(px)) < BROOK_HALF + 0.5 or on_path((px, py), 1.0):
            continue
        if diamond_distance((px, py), COURTYARD_PLAZA) < 3.0 or diamond_distance((px, py), SQUARE_PLAZA) < 4.6:
            continue
        if abs(px - HOUSE[0]) < 3.0 and -1.5 < py - HOUSE[1] < 4.5:
            continue
        if abs(px - BAKERY[0]) < 2.4 and -1.0 < py - BAKERY[1] < 3.5:
            continue
        garden = py > brook_y(px)
        glyph, units = details[int(rand() * (3 if garden else len(details)))]
        placed += 1
        items.append(sprite_object("Detail%d" % placed, emoji(glyph, units), px, py, units * 0.4))

    # Lamp posts along the paths, their lanterns still dark; fences around the garden beds. The
    # courtyard's own lantern, by the lantern house, is a decoration the story lights (Village).
    for k, (lx, ly) in enumerate([(-4.0, -2.0), (-3.6, -6.6), (1.2, -7.9), (6.4, -7.4), (8.6, -2.8),
                                  (-6.3, 1.0), (-3.7, 6.9), (3.5, 8.9), (-9.6, 8.6)]):
        items.append(lamp_post("LampPost%d" % (k + 1), lx, ly))
    items.append(fence("FenceBedWest", -13.0, 6.6, 3.2, (1, 0.5)))
    items.append(fence("FenceBedEast", -9.9, 8.2, 2.4, (1, -0.5)))
    items.append(fence("FenceCourtyard", -16.6, -7.4, 4.0, (1, -0.5)))
    items.append(fence("FenceSquare", 16.0, -5.8, 2.4, (1, 0.5)))
    return items, count


# Section: rooms under mist


def mist_sprite(seed):
    shades = [("EEF0F9", "E4E8F5"), ("EBEEF8", "E1E5F3"), ("F0F1FA", "E6E9F6")]
    top, bottom = shades[seed % len(shades)]
    return "shape:diamond?w=288&h=144&bleed=3&ppu=72&fill=%%23%s&to=%%23%s" % (top, bottom)


def build_rooms():
    rooms = []
    rand = rnd(91)

    def covers(inside, edge_clouds):
        pieces = []
        # Mist tiles twice the ground tile, on the same grid, over the room and a rim around it.
        for i in range(-30, 31):
            for j in range(-30, 31):
                x, y = (i - j) * 2.0, (i + j) * 1.0
                if not (MAP_X[0] - 2.5 <= x <= MAP_X[1] + 2.5 and MAP_Y[0] - 1.5 <= y <= MAP_Y[1] + 1.5):
                    continue
                if not inside(x, y):
                    continue
                pieces.append({"name": "Mist", "position": [r3(x), r3(y), 0], "components": [
                    {"type": "WorldMapRoomTileComponent"},
                    {"type": "SpriteRenderer", "sprite": mist_sprite(int(rand() * 3)), "sortingOrder": 40}]})
        inner = []
        for k in range(140):
            cx = MAP_X[0] + rand() * (MAP_X[1] - MAP_X[0])
            cy = MAP_Y[0] + rand() * (MAP_Y[1] - MAP_Y[0])
            if inside(cx, cy - 1.5) and inside(cx, cy + 1.0):
                inner.append((cx, cy))
        for k, (cx, cy) in enumerate(edge_clouds + inner[:28]):
            units = 1.6 + rand() * 0.8
            pieces.append({"name": "Cloud", "position": [r3(cx), r3(cy), 0], "components": [
                {"type": "WorldMapRoomTileComponent"},
                {"type": "SpriteRenderer", "sprite": emoji("☁️", units), "sortingOrder": 41, "color": "#F4F5FF"}]})
        return pieces

    def closed(points):
        """While the room is locked nobody walks into it: the cover holds a navigation obstacle."""
        return {"name": "Closed", "components": [{"type": "WorldMapRoomTileComponent"},
                                                  {"type": "NavObstacle", "polygon": [[r3(x), r3(y)] for x, y in points]}]}

    inset = 0.6
    x0, x1, y0, y1 = MAP_X[0] + inset, MAP_X[1] - inset, MAP_Y[0] + inset, MAP_Y[1] - inset
    steps = [x0 + 1.2 * k for k in range(int((x1 - x0) / 1.2) + 1)] + [x1]
    # North of the brook's middle line (the brook itself is an obstacle; the bridge is closed halfway).
    garden_closed = [(x, brook_y(x)) for x in steps] + [(x1, y1), (x0, y1)]
    square_steps = [x for x in steps if x > SQUARE_ROOM_X + 1.2]
    square_closed = [(SQUARE_ROOM_X + 1.2, y0), (x1, y0)] + [(x, brook_y(x)) for x in reversed(square_steps)] + \
                    [(SQUARE_ROOM_X + 1.2, brook_y(SQUARE_ROOM_X + 1.2))]
    garden_edge = [(x, brook_y(x) + 1.1 + 0.3 * math.sin(x)) for x in [MAP_X[0] + 1.5 + 2.6 * k for k in range(16)]]
    rooms.append({
        "name": "BrookGarden",
        "components": [{"type": "WorldMapRoomComponent", "roomId": "garden"}],
        "children": [{"name": "Cover", "children": [closed(garden_closed)] + covers(lambda x, y: y > brook_y(x) + 1.2, garden_edge)}],
    })
    square_edge = [(SQUARE_ROOM_X + 0.6 + 0.4 * math.sin(y), y) for y in [MAP_Y[0] + 1.0 + 2.2 * k for k in range(6)]]
    square_edge += [(x, brook_y(x) - 0.9) for x in [SQUARE_ROOM_X + 2.0 + 3.0 * k for k in range(6)]]
    rooms.append({
        "name": "FestivalSquare",
        "components": [{"type": "WorldMapRoomComponent", "roomId": "square"}],
        "children": [{"name": "Cover", "children": [closed(square_closed)] + covers(
            lambda x, y: x > SQUARE_ROOM_X + 1.2 and y < brook_y(x) - 0.8, square_edge)}],
    })
    return rooms


# Section: navigation


def build_nav():
    inset = 0.6
    x0, x1 = MAP_X[0] + inset, MAP_X[1] - inset
    y0, y1 = MAP_Y[0] + inset, MAP_Y[1] - inset
    master = [[x0, y0], [x1, y0], [x1, y1], [x0, y1]]
    obstacles = []

    def brook_part(xa, xb):
        xs = [xa]
        x = xa
        while x + 1.2 < xb:
            x += 1.2
            xs.append(x)
        xs.append(xb)
        south = [[r3(x), r3(brook_y(x) - BROOK_HALF - 0.15)] for x in xs]
        north = [[r3(x), r3(brook_y(x) + BROOK_HALF + 0.15)] for x in reversed(xs)]
        return south + north

    obstacles.append(brook_part(x0, BRIDGE_X[0] + 0.35))
    obstacles.append(brook_part(BRIDGE_X[1] - 0.35, x1))

    def footprint(cx, cy, half_width, half_depth, lift=0.0):
        """A diamond footprint under a building whose foot is at (cx, cy)."""
        cy = cy + lift
        return [[r3(cx - half_width), r3(cy)], [r3(cx), r3(cy - half_depth)], [r3(cx + half_width), r3(cy)],
                [r3(cx), r3(cy + half_depth)]]

    obstacles.append(footprint(HOUSE[0], HOUSE[1], 2.3, 1.15, 1.0))
    obstacles.append(footprint(BAKERY[0], BAKERY[1], 1.9, 0.95, 0.8))
    obstacles.append(footprint(-15.8, -4.4, 1.1, 0.55, 0.45))
    obstacles.append(footprint(17.2, -8.0, 1.5, 0.75, 0.6))
    return {"type": "NavMap", "master": master, "obstacles": obstacles}


def tree_obstacles(scenery, nav):
    """Tree trunks block the way too; trunks at the map's rim are left out (nobody walks there)."""
    for item in scenery:
        if not item["name"].startswith("Tree"):
            continue
        x, y = item["position"][0], item["position"][1]
        if not (MAP_X[0] + 1.6 < x < MAP_X[1] - 1.6 and MAP_Y[0] + 1.6 < y < MAP_Y[1] - 1.6):
            continue
        nav["obstacles"].append([[r3(x - 0.35), r3(y)], [r3(x), r3(y - 0.18)], [r3(x + 0.35), r3(y)], [r3(x), r3(y + 0.18)]])


# Section: characters


CHARACTERS = [
    # id, object name, glyph, start, speed
    ("mira", "Mira", "👩‍🦰", (-6.4, -3.6), 2.6),
    ("tobin", "Tobin", "👴", (-8.0, -5.0), 1.6),
    ("pip", "Pip", "🦊", (-1.5, -5.5), 3.2),
    ("hanna", "Hanna", "👩‍🍳", (12.4, -2.6), 2.2),
]


def character_prefab(character_id, name, glyph, start, speed):
    x, y = start
    return {"root": {
        "name": name,
        "position": [x, y, depth(y)],
        "components": [
            {"type": "NavAgent", "id": "agent", "speed": speed, "acceleration": 9, "stoppingDistance": 0},
            {"type": "CharacterComponent", "characterId": character_id, "agent": "@agent", "animator": "@animator",
             "bubble": "@bubble"},
        ],
        "children": [
            {"name": "Shadow", "components": [
                {"type": "SpriteRenderer", "sprite": ground_shadow(0.8, 0.28), "sortingOrder": -50},
                {"type": "CharacterShadowComponent"}]},
            {"name": "Body", "components": [{"type": "CharacterBodyComponent", "isDrawnFacingLeft": False}], "children": [
                {"name": "Figure", "position": [0, 0.5, 0], "components": [
                    {"type": "SpriteRenderer", "sprite": emoji(glyph, 1.0)},
                    {"type": "Animator", "id": "animator", "controller": "anim/characters/character.controller.json"}]}]},
            {"name": "Bubble", "id": "bubbleObject", "active": False, "position": [0, 1.85, -1], "scale": [r3(1 / PPU), r3(1 / PPU), 1],
             "components": [
                 {"type": "RectTransform", "sizeDelta": [300, 92]},
                 {"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 60},
                 {"type": "CharacterBubbleComponent", "id": "bubble", "textBubble": "@bubbleText"}],
             "children": [
                 {"name": "Tail", "components": [
                     {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "sizeDelta": [30, 22],
                      "anchoredPosition": [0, -4]},
                     {"type": "Image", "sprite": "shape:diamond?w=30&h=22&fill=%23FFF4E0&border=%23FFB347&bw=3", "raycastTarget": False}]},
                 {"name": "Panel", "components": [
                     {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                     {"type": "Image", "sprite": "shape:panel?w=300&h=92&r=24&fill=%23FFF4E0&border=%23FFB347&bw=3&shadow=1",
                      "imageType": "Sliced", "raycastTarget": False}]},
                 {"name": "Text", "components": [
                     {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-28, -14]},
                     {"type": "Label", "id": "bubbleText", "text": "", "fontSize": 20, "color": "#3B2A20",
                      "alignment": "MiddleCenter", "wrapping": True, "raycastTarget": False}]},
             ]},
        ],
    }}


def clip(length, keys):
    return {"type": "AnimationClip", "length": length, "tracks": [keys]}


def build_animation():
    idle = clip(2.4, {"path": "", "position": [
        {"time": 0, "value": [0, 0.5, 0]}, {"time": 1.2, "value": [0, 0.54, 0], "easing": "InOutSine"},
        {"time": 2.4, "value": [0, 0.5, 0], "easing": "InOutSine"}],
        "scale": [{"time": 0, "value": [1, 1, 1]}, {"time": 1.2, "value": [1.02, 1.04, 1], "easing": "InOutSine"},
                  {"time": 2.4, "value": [1, 1, 1], "easing": "InOutSine"}],
        "rotation": [{"time": 0, "value": [0, 0, 0]}]})
    # A walk: a quick bob of the step and a lean into the way ahead that sways with each step.
    walk = clip(0.44, {"path": "", "position": [
        {"time": 0, "value": [0, 0.5, 0]}, {"time": 0.11, "value": [0, 0.62, 0], "easing": "OutQuad"},
        {"time": 0.22, "value": [0, 0.5, 0], "easing": "InQuad"}, {"time": 0.33, "value": [0, 0.62, 0], "easing": "OutQuad"},
        {"time": 0.44, "value": [0, 0.5, 0], "easing": "InQuad"}],
        "rotation": [{"time": 0, "value": [0, 0, -7]}, {"time": 0.11, "value": [0, 0, -11], "easing": "InOutSine"},
                     {"time": 0.22, "value": [0, 0, -7], "easing": "InOutSine"}, {"time": 0.33, "value": [0, 0, -11], "easing": "InOutSine"},
                     {"time": 0.44, "value": [0, 0, -7], "easing": "InOutSine"}],
        "scale": [{"time": 0, "value": [1.04, 0.96, 1]}, {"time": 0.11, "value": [0.98, 1.03, 1]},
                  {"time": 0.22, "value": [1.04, 0.96, 1]}, {"time": 0.33, "value": [0.98, 1.03, 1]},
                  {"time": 0.44, "value": [1.04, 0.96, 1]}]})
    controller = {
        "type": "AnimatorController",
        "defaultState": "Idle",
        "parameters": [{"name": "Speed", "type": "Float"}],
        "states": [{"name": "Idle", "clip": "anim/characters/idle.json", "loop": True},
                   {"name": "Walk", "clip": "anim/characters/walk.json", "loop": True}],
        "transitions": [
            {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.2}]},
            {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.1}]},
        ],
    }
    return idle, walk, controller


# Section: waypoints


WAYPOINTS = [
    ("well", -8.2, -6.1), ("bench", -4.3, -4.4), ("gate", 0.8, -7.4), ("house", -10.2, -3.6), ("lantern", -8.8, -3.4),
    ("courtyard", -6.4, -4.6), ("bridge", -5.0, 1.4), ("bridge_north", -5.0, 5.9), ("garden_bed", -11.4, 7.2),
    ("scarecrow", -1.8, 8.7), ("orchard", 7.6, 9.2), ("garden", 2.0, 7.2), ("bakery", 13.2, -3.6), ("stage", 12.4, -7.2),
    ("stall", 8.4, -5.2), ("square", 11.0, -4.6), ("fountain", 14.4, -4.4),
]


def build_waypoints():
    return [{"name": "Waypoint_" + wid, "position": [x, y, depth(y)],
             "components": [{"type": "WaypointComponent", "waypointId": wid}]} for wid, x, y in WAYPOINTS]


def write(root, relative, document):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(document, ensure_ascii=False, indent=1)
    # Keep short lists of numbers (positions, points) on one line.
    text = re.sub(r"\[\s*(-?[\d.e+-]+(?:,\s*-?[\d.e+-]+)*)\s*\]",
                  lambda m: "[" + ", ".join(v.strip() for v in m.group(1).split(",")) + "]", text)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content")
    ground, tile_count = build_ground()
    scenery, tree_count = build_scenery()
    nav = build_nav()
    tree_obstacles(scenery, nav)
    characters = []
    for character_id, name, glyph, start, speed in CHARACTERS:
        write(root, "characters/%s.prefab.json" % name, character_prefab(character_id, name, glyph, start, speed))
        write(root, "characters/%s.json" % name, {"type": "CharacterDefinition", "prefab": "characters/%s.prefab.json" % name})
        characters.append({"prefab": "characters/%s.prefab.json" % name, "name": name})
    write(root, "characters/CharacterDefinitions.json",
          {"type": "CharacterDefinitions", "items": ["characters/%s.json" % name for _, name, _, _, _ in CHARACTERS]})
    idle, walk, controller = build_animation()
    write(root, "anim/characters/idle.json", idle)
    write(root, "anim/characters/walk.json", walk)
    write(root, "anim/characters/character.controller.json", controller)
    write(root, "world_map/lanternbrook.nav.json", nav)
    world_map = {"root": {
        "name": "WorldMap",
        "components": [{"type": "WorldMapComponent"}, {"type": "NavSurface", "map": "world_map/lanternbrook.nav.json"}],
        "children": [
            ground,
            {"name": "Scenery", "children": scenery},
            # The decorations the story changes, at their places on the map (scripts/make_village.py).
            {"prefab": "decorations/Village.prefab.json", "name": "Village"},
            {"name": "Rooms", "children": build_rooms()},
            {"name": "Waypoints", "children": build_waypoints()},
            {"name": "Characters", "children": characters},
        ],
    }}
    write(root, "world_map/WorldMap.prefab.json", world_map)
    print("world map: %d tiles, %d trees, %d obstacles, %d waypoints" % (tile_count, tree_count, len(nav["obstacles"]), len(WAYPOINTS)))


if __name__ == "__main__":
    main()
