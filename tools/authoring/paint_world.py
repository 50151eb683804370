#!/usr/bin/env python3
"""Paints the overland of Ostrevan and the Realm of Eshter into content/maps.

The twelve regions are painted as one world of 400 x 300 cells (four regions
across, three down) and then cut into region maps, so every border agrees with
its neighbour by construction. The world is built from shapes: a base
landscape per region whose borders wander, then seas, bays, lakes, rivers and
mountain ranges, then the places. A last pass opens passes through mountains
and fords across rivers wherever a place that should be reachable on foot is
not, so the quest can always be walked.

The build never runs this: the committed .map files are the content. Run it
with `python3 tools/authoring/paint_world.py` from the repository root.
"""
import heapq
import math
import os
import sys

W, H = 400, 300
PLAINS, FOREST, MOUNT, WATER, CITY, SWAMP, FLOOR, DESERT, HILLS = 1, 2, 3, 4, 5, 6, 7, 8, 9
DUNGEON, VILLAGE, PASS, TREE = 11, 17, 19, 20

LEGEND = [
    ('.', PLAINS, 'plains'), ('f', FOREST, 'forest'), ('^', MOUNT, 'mountains'),
    ('~', WATER, 'water'), ('C', CITY, 'city'), (',', SWAMP, 'swamp'),
    ('_', FLOOR, 'bare ground'), (':', DESERT, 'desert'), ('n', HILLS, 'hills'),
    ('D', DUNGEON, 'dungeon entrance'), ('v', VILLAGE, 'village'),
    ('=', PASS, 'mountain pass'), ('T', TREE, 'lone tree'),
]
CHAR_OF = {code: ch for ch, code, _ in LEGEND}

# --- noise ----------------------------------------------------------------


def _hash(ix, iy, seed):
    h = (ix * 374761393 + iy * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    for _ in range(2):
        h ^= h >> 16
        h = (h * 0x85EBCA6B) & 0xFFFFFFFF
        h ^= h >> 13
        h = (h * 0xC2B2AE35) & 0xFFFFFFFF
        h ^= h >> 16
    return (h & 0xFFFF) / 65535.0


def _smooth(t):
    return t * t * (3 - 2 * t)


def vnoise(x, y, scale, seed):
    fx, fy = x / scale, y / scale
    ix, iy = math.floor(fx), math.floor(fy)
    tx, ty = _smooth(fx - ix), _smooth(fy - iy)
    a = _hash(ix, iy, seed)
    b = _hash(ix + 1, iy, seed)
    c = _hash(ix, iy + 1, seed)
    d = _hash(ix + 1, iy + 1, seed)
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty


def fbm(x, y, scale, seed):
    return (vnoise(x, y, scale, seed) * 0.6 + vnoise(x, y, scale / 2.3, seed + 7) * 0.28
            + vnoise(x, y, scale / 5.1, seed + 13) * 0.12)


# --- the world grid (1-based world coordinates) -----------------------------

world = [[PLAINS] * (H + 2) for _ in range(W + 2)]
protected = [[False] * (H + 2) for _ in range(W + 2)]


def inside(X, Y):
    return 1 <= X <= W and 1 <= Y <= H


def put(X, Y, code):
    if inside(X, Y):
        world[X][Y] = code


def region_of(X, Y):
    return ((Y - 1) // 100) * 4 + (X - 1) // 100 + 1


def wx(region, x):
    return ((region - 1) % 4) * 100 + x


def wy(region, y):
    return ((region - 1) // 4) * 100 + y


# --- base landscapes, one per region ----------------------------------------


def land_north(a, b, X, Y):  # cold forests and hills
    if a > 0.66:
        return MOUNT if b > 0.62 else HILLS
    if a > 0.56:
        return HILLS
    if a < 0.28:
        return PLAINS if b < 0.55 else FOREST
    return FOREST if b > 0.3 else PLAINS


def land_nichor(a, b, X, Y):  # green farmland and woods by the Grey Sea
    if a > 0.68:
        return HILLS
    if a > 0.5:
        return FOREST if b > 0.4 else PLAINS
    return PLAINS if b > 0.25 else FOREST


def land_olde(a, b, X, Y):  # old fields, groves and downs
    if a > 0.7:
        return HILLS
    if a < 0.3 and b > 0.55:
        return FOREST
    if b > 0.8:
        return FOREST
    return PLAINS


def land_wastes(a, b, X, Y):  # barren bogs, stony hills, bare flats
    if a > 0.7:
        return MOUNT if b > 0.55 else HILLS
    if a > 0.55:
        return HILLS
    if a < 0.32:
        return SWAMP
    return DESERT if b > 0.55 else PLAINS


def land_desert(a, b, X, Y):  # dunes with rocky outcrops
    if a > 0.73:
        return MOUNT if b > 0.6 else HILLS
    if a > 0.64 and b > 0.45:
        return HILLS
    return DESERT


def land_kobold(a, b, X, Y):  # a tangle of peaks with green valleys
    if a > 0.5:
        return MOUNT
    if a > 0.42:
        return HILLS
    return FOREST if b > 0.5 else PLAINS


def land_marduk(a, b, X, Y):  # the king's fields
    if a > 0.7:
        return HILLS
    if a < 0.32:
        return FOREST
    return PLAINS if b > 0.2 else FOREST


def land_larkon(a, b, X, Y):  # wooded coast
    if a > 0.68:
        return HILLS
    if a > 0.42:
        return FOREST
    return PLAINS if b > 0.35 else FOREST


def land_radon(a, b, X, Y):  # a gentle valley of meadows
    if a > 0.7:
        return HILLS
    if a > 0.58:
        return FOREST
    return PLAINS if b > 0.18 else FOREST


def land_talgon(a, b, X, Y):  # marshy lowlands and woods
    if a > 0.72:
        return HILLS
    if a < 0.3:
        return SWAMP
    return FOREST if b > 0.62 else PLAINS


def land_enchanted(a, b, X, Y):  # deep woods, glades and fens
    if a < 0.3:
        return SWAMP if b > 0.45 else FOREST
    if a > 0.66 and b > 0.6:
        return PLAINS
    if b > 0.8:
        return TREE
    return FOREST


def land_lumivar(a, b, X, Y):  # hill country around the ring of peaks
    if a > 0.62:
        return HILLS
    if a < 0.35:
        return FOREST
    return PLAINS


LANDS = [None, land_north, land_nichor, land_olde, land_wastes, land_desert, land_kobold,
         land_marduk, land_larkon, land_radon, land_talgon, land_enchanted, land_lumivar]


def paint_base():
    for X in range(1, W + 1):
        for Y in range(1, H + 1):
            jx = X + (fbm(X, Y, 20, 3) - 0.5) * 44
            jy = Y + (fbm(X, Y, 20, 5) - 0.5) * 44
            col = min(3, max(0, int((jx - 1) // 100)))
            row = min(2, max(0, int((jy - 1) // 100)))
            r = row * 4 + col + 1
            a = fbm(X, Y, 16, 11)
            b = vnoise(X, Y, 3.5, 17)
            world[X][Y] = LANDS[r](a, b, X, Y)


# --- shapes -------------------------------------------------------------------


def chain(points):
    """Discs every cell along a line of discs, so a channel has no gaps."""
    out = []
    for (x0, y0, r0), (x1, y1, r1) in zip(points, points[1:]):
        n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        out += [(x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n, r0 + (r1 - r0) * i / n)
                for i in range(n)]
    return out + points[-1:]


def blob(points, code, wobble=2.5, seed=31, protect=False):
    """Fills the union of discs (x, y, radius) with a ragged edge."""
    for (cx, cy, rad) in chain(points):
        reach = int(rad + wobble + 2)
        for X in range(int(cx) - reach, int(cx) + reach + 1):
            for Y in range(int(cy) - reach, int(cy) + reach + 1):
                if not inside(X, Y):
                    continue
                d = math.hypot(X - cx, Y - cy)
                if d <= rad + (vnoise(X, Y, 4, seed) - 0.5) * 2 * wobble:
                    world[X][Y] = code
                    if protect:
                        protected[X][Y] = True


def path(points, step=0.5):
    """The cells along a polyline, wandering a little."""
    cells = []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        n = int(max(abs(x1 - x0), abs(y1 - y0)) / step) + 1
        for i in range(n + 1):
            t = i / n
            x = x0 + (x1 - x0) * t
            y = y0 + (y1 - y0) * t
            x += (vnoise(x, y, 9, 41) - 0.5) * 5
            y += (vnoise(x, y, 9, 43) - 0.5) * 5
            cells.append((round(x), round(y)))
    return cells


def river(points, width=1):
    """A river no walker can slip through: its cells always touch side by side."""
    last = None
    for (X, Y) in path(points):
        if last and last[0] != X and last[1] != Y:
            put(X, last[1], WATER)
        last = (X, Y)
        for dx in range(width):
            for dy in range(width):
                put(X + dx, Y + dy, WATER)


def ridge(points, radius, code=MOUNT, fringe=HILLS):
    cells = path(points, 1.0)
    for (cx, cy) in cells:
        r = radius + 2
        for X in range(cx - r, cx + r + 1):
            for Y in range(cy - r, cy + r + 1):
                if not inside(X, Y) or world[X][Y] == WATER:
                    continue
                d = math.hypot(X - cx, Y - cy) + (vnoise(X, Y, 3, 47) - 0.5) * 2
                if d <= radius:
                    world[X][Y] = code
                elif d <= radius + 1.6 and world[X][Y] not in (MOUNT,):
                    world[X][Y] = fringe


def patch(cx, cy, rad, code, over=None, seed=53):
    for X in range(int(cx - rad - 3), int(cx + rad + 4)):
        for Y in range(int(cy - rad - 3), int(cy + rad + 4)):
            if not inside(X, Y):
                continue
            if over is not None and world[X][Y] not in over:
                continue
            if math.hypot(X - cx, Y - cy) <= rad + (vnoise(X, Y, 4, seed) - 0.5) * 5:
                world[X][Y] = code


# --- the world's features -------------------------------------------------------------


def paint_ocean():
    """The Encircling Ocean: the world ends at sea all round."""
    for X in range(1, W + 1):
        for Y in range(1, H + 1):
            d = min(X - 1, W - X, Y - 1, H - Y)
            if d < 2 + fbm(X, Y, 22, 61) ** 2 * 16:
                world[X][Y] = WATER


def paint_waters():
    # Northwatch Fjord, cutting south from the northern ocean.
    blob([(34, 2, 6), (36, 10, 5), (39, 20, 4), (41, 30, 4), (42, 38, 3.5), (43, 45, 3),
          (44, 49, 2.5), (45, 50, 1.2)], WATER, wobble=1.2,
         protect=True)
    # The Grey Sea of Nichor with its strait to the ocean.
    blob([(152, 3, 6), (150, 12, 7), (148, 28, 15), (160, 40, 14), (140, 45, 12),
          (133, 55, 7), (129, 60, 2.5), (170, 30, 9)], WATER, wobble=3)
    # Talgon Bay, opening to the southern ocean.
    blob([(152, 299, 14), (149, 286, 13), (146, 272, 9), (145, 262, 5), (144, 257, 2.5)],
         WATER, wobble=2)
    # The Larkon Gulf, from the eastern ocean.
    blob([(399, 168, 13), (387, 170, 11), (374, 171, 7), (366, 170, 4), (361, 170, 2)],
         WATER, wobble=2)
    # Cold lakes of the north.
    blob([(18, 62, 5), (22, 66, 4)], WATER, seed=71)
    blob([(75, 40, 4)], WATER, seed=73)
    blob([(88, 78, 3)], WATER, seed=75)
    # Lake Ondra in the Olde Realm, with the islet of the Drowned Abbey.
    blob([(262, 80, 9), (270, 84, 7)], WATER, seed=77)
    # Oases of the Great Desert.
    for (x, y, r) in [(40, 162, 2.5), (75, 128, 2), (22, 185, 2), (58, 115, 1.8)]:
        blob([(x, y, r)], WATER, wobble=0.8, seed=79)
        patch(x, y, r + 2.5, TREE, over=(DESERT, HILLS))
        blob([(x, y, r)], WATER, wobble=0.8, seed=79)
    # The Mere of Mirrors in the Enchanted Lands.
    blob([(255, 270, 9), (245, 266, 6)], WATER, seed=81)
    blob([(225, 240, 3)], WATER, seed=83)
    # Tarns of the Kobold Mountains and of the wastes.
    blob([(150, 140, 3)], WATER, seed=85)
    blob([(345, 45, 4), (352, 48, 3)], WATER, seed=87)
    # The Salt Marsh at the Talgon coast and the Fens of the wastes.
    patch(120, 285, 10, SWAMP, over=(PLAINS, FOREST, HILLS))
    patch(330, 80, 10, SWAMP, over=(PLAINS, DESERT, HILLS))


def paint_rivers():
    # The Radwater runs down Radon Valley to the southern ocean.
    river([(88, 201), (86, 212), (82, 228), (70, 245), (55, 262), (40, 280), (32, 300)])
    # The Talwe comes out of the Kobold Mountains and falls into Talgon Bay.
    river([(160, 175), (158, 195), (152, 215), (149, 235), (146, 256)])
    # The Olde river, forded at Oldeford, runs north to the ocean.
    river([(296, 72), (280, 60), (266, 48), (255, 40), (249, 26), (247, 1)])
    # The Mardwine crosses the king's realm into the Larkon Gulf.
    river([(208, 150), (225, 143), (245, 145), (275, 155), (310, 163), (340, 168), (362, 170)])
    # A brook of the Enchanted Lands feeding the Mere of Mirrors.
    river([(228, 205), (232, 225), (240, 245), (248, 264)])
    # The Wardwater, from the Watchers' Downs down to the southern ocean.
    river([(318, 222), (322, 240), (315, 258), (322, 275), (318, 300)])
    # Northern stream from the cold lake to the fjord.
    river([(22, 66), (30, 58), (40, 50)])


def paint_ranges():
    # The Frostspine, dividing the Northern Realm from the Great Desert.
    ridge([(5, 92), (25, 98), (45, 94), (70, 100), (92, 96)], 3)
    # The Teeth of Nichor, east of the Grey Sea.
    ridge([(185, 15), (190, 40), (185, 70), (195, 90)], 2)
    # The Wall of Radon on the valley's west side.
    ridge([(8, 210), (15, 235), (12, 260)], 2)
    # The Sunset Cliffs between the desert and the Kobold Mountains.
    ridge([(96, 110), (102, 135), (98, 165), (104, 190)], 2)
    # Crags of the Northeast Wastes.
    ridge([(320, 20), (340, 25), (370, 15)], 2)
    ridge([(380, 60), (370, 85), (390, 95)], 2)
    # Larkon Heights.
    ridge([(320, 120), (335, 135), (330, 150)], 2)
    # The Dimmering ridge between the Enchanted Lands and Talgon.
    ridge([(205, 205), (210, 230), (202, 260), (206, 290)], 2)


def pass_road(points):
    """A pass: a track over the peaks, two cells wide."""
    for (X, Y) in path(points, 0.5):
        for (x, y) in ((X, Y), (X + 1, Y)):
            if inside(x, y) and world[x][y] == MOUNT and not protected[x][y]:
                world[x][y] = PASS


def paint_passes():
    # The Frostspine Pass from the northern forests down to the desert.
    pass_road([(40, 84), (44, 95), (42, 108)])
    # The Kobold Road, over the mountains from the desert to Marduk.
    pass_road([(92, 150), (110, 145), (130, 152), (150, 146), (170, 150), (188, 142), (206, 140)])
    # The Miners' Way, north to south through the kobold country.
    pass_road([(150, 100), (145, 120), (150, 146), (148, 170), (155, 200)])
    # The Gap of the Teeth, east of the Grey Sea.
    pass_road([(178, 45), (200, 48)])


def paint_lumivar_ring():
    """The Valley of the Lumivars: a ring of peaks no walker can cross."""
    cx, cy, rx, ry = 370, 268, 20, 17
    for X in range(cx - rx - 12, cx + rx + 13):
        for Y in range(cy - ry - 12, cy + ry + 13):
            if not inside(X, Y):
                continue
            e = math.hypot((X - cx) / rx, (Y - cy) / ry)
            thick = 0.28 + vnoise(X, Y, 5, 91) * 0.18
            if e < 1.0:
                a = fbm(X, Y, 7, 93)
                world[X][Y] = FOREST if a < 0.4 else (TREE if a > 0.72 else PLAINS)
                protected[X][Y] = True
            elif e < 1.0 + thick:
                world[X][Y] = MOUNT
                protected[X][Y] = True
    # The Lumivar Pool in the valley floor.
    blob([(362, 272, 3)], WATER, seed=95)
    for X in range(358, 367):
        for Y in range(268, 277):
            protected[X][Y] = True


def paint_details():
    # Forests that cross borders: the Greywood (1/2/5/6) and the Larkwood (7/8).
    patch(100, 92, 9, FOREST, over=(PLAINS, HILLS, DESERT))
    patch(300, 130, 8, FOREST, over=(PLAINS, HILLS))
    # The Weeping Fen of Talgon.
    patch(175, 235, 8, SWAMP, over=(PLAINS, FOREST))
    # Ash Downs of the wastes.
    patch(310, 40, 8, HILLS, over=(PLAINS, DESERT, SWAMP))
    # The Watchers' Downs, hill country west of the ring of peaks.
    patch(328, 232, 9, HILLS, over=(PLAINS, FOREST))
    patch(305, 285, 6, FOREST, over=(PLAINS, HILLS))
    # Marduk's royal forest and the Larkon meres.
    patch(262, 178, 7, FOREST, over=(PLAINS, HILLS))
    blob([(330, 185, 3), (336, 188, 2)], WATER, seed=99)
    # Radon's own green fields around the town.
    patch(70, 216, 6, PLAINS, over=(FOREST, HILLS, SWAMP, DESERT))


# --- places -----------------------------------------------------------------------

CITIES = [  # region, x, y, harbour
    (9, 72, 16, False), (1, 46, 49, True), (2, 30, 60, True), (3, 55, 40, False),
    (5, 50, 50, False), (7, 40, 30, False), (8, 60, 70, True), (10, 45, 55, True),
    (11, 50, 35, False),
]
START = (9, 73, 16)
GATEWAY = (12, 80, 78)
VILLAGES = [(9, 45, 20), (5, 40, 62), (1, 30, 40), (10, 88, 40), (7, 70, 38),
            (4, 55, 75), (11, 30, 45), (3, 30, 55)]

# Quest order, region, x, y, name. Difficulty follows the quest order.
DUNGEONS = [
    (1, 9, 78, 24, "The Miller's Cellar"), (2, 9, 58, 33, "Barrow of the Shepherd"),
    (3, 9, 88, 47, "The Fox Hollow Warren"), (4, 9, 45, 58, "Old Radon Mine"),
    (5, 9, 25, 40, "The Weeping Well"), (6, 9, 20, 78, "Tomb of the Reed King"),
    (7, 10, 12, 20, "The Toll Keep Vaults"), (8, 10, 35, 35, "Smugglers' Dens"),
    (9, 10, 62, 40, "The Drowned Chapel"), (10, 10, 80, 20, "Hourglass Tower"),
    (11, 10, 85, 65, "The Saltmarsh Hulk"),
    (12, 5, 70, 85, "Dune Serpent Lair"), (13, 5, 30, 75, "The Glass Caverns"),
    (14, 5, 20, 40, "Sepulchre of Sands"), (15, 5, 55, 20, "The Sunken Bazaar"),
    (16, 5, 80, 45, "Tomb of the Nine Viziers"),
    (17, 1, 60, 80, "The Frozen Crypt"), (18, 1, 25, 75, "Wolfmother's Den"),
    (19, 1, 15, 30, "Hall of the Ice Jarl"), (20, 1, 70, 25, "The Boatwright's Grave"),
    (21, 1, 85, 60, "Cave of Long Winter"),
    (22, 2, 15, 80, "The Harvest Barrows"), (23, 2, 45, 85, "Nichor's Old Gaol"),
    (24, 2, 56, 36, "The Isle of Gulls"), (25, 2, 80, 75, "Pit of the Hollow Men"),
    (26, 2, 92, 20, "The Lighthouse Deeps"),
    (27, 6, 20, 30, "Kobold Warrens"), (28, 6, 45, 60, "The Rattling Mine"),
    (29, 6, 70, 25, "Forge of the Kobold King"), (30, 6, 60, 85, "The Chasm Stair"),
    (31, 6, 85, 55, "Gemcutter's Folly"),
    (32, 3, 20, 70, "The Ploughman's Barrow"), (33, 3, 40, 20, "Ruins of Old Oldeford"),
    (34, 3, 75, 55, "The Warded Vault"), (35, 3, 66, 82, "The Drowned Abbey"),
    (36, 3, 90, 30, "Hermit's Labyrinth"),
    (37, 4, 15, 60, "The Bog Witch's Hut"), (38, 4, 40, 30, "Ashen Catacombs"),
    (39, 4, 70, 52, "The Howling Shaft"), (40, 4, 85, 85, "Eyrie of the Storm Roc"),
    (41, 7, 15, 75, "The King's Dungeons"), (42, 7, 60, 55, "Temple of the Red Moon"),
    (43, 7, 75, 15, "Marduk's Treasury"), (44, 7, 85, 80, "The Traitor's Tomb"),
    (45, 7, 30, 60, "The Mardwine Grotto"),
    (46, 8, 20, 30, "Larkwood Hollow"), (47, 8, 40, 50, "The Wreckers' Caves"),
    (48, 8, 75, 30, "Tower of the Sea Witch"), (49, 8, 30, 85, "The Cliff Catacombs"),
    (50, 8, 55, 92, "The Black Lighthouse"),
    (51, 11, 20, 20, "The Faerie Ring"), (52, 11, 55, 68, "Isle of Mirrors"),
    (53, 11, 80, 20, "The Thornheart"), (54, 11, 25, 75, "Moonwell Grotto"),
    (55, 11, 85, 55, "The Seer's Sanctum"),
    (56, 12, 30, 75, "The Watchers' Gate"), (57, 12, 16, 28, "The Throne of Bones"),
    (58, 12, 60, 62, "Shrine of the First Light"), (59, 12, 72, 82, "The Lumivar Vault"),
    (60, 12, 86, 66, "The Last Sanctum"),
]

PASSABLE_FALLBACK = {MOUNT: HILLS, WATER: PLAINS}


def open_around(X, Y, keep_water=False):
    for dx in (-1, 0, 1):
        for dy in (-1, 0, 1):
            if (dx or dy) and inside(X + dx, Y + dy):
                c = world[X + dx][Y + dy]
                if c == WATER and keep_water:
                    continue
                if c in PASSABLE_FALLBACK and not protected[X + dx][Y + dy]:
                    world[X + dx][Y + dy] = PASSABLE_FALLBACK[c]
                elif c in PASSABLE_FALLBACK and c == MOUNT:
                    world[X + dx][Y + dy] = HILLS


def place_all():
    for (r, x, y, harbour) in CITIES:
        X, Y = wx(r, x), wy(r, y)
        open_around(X, Y, keep_water=harbour)
        world[X][Y] = CITY
    for (r, x, y) in VILLAGES:
        X, Y = wx(r, x), wy(r, y)
        open_around(X, Y)
        world[X][Y] = VILLAGE
    for (q, r, x, y, _) in DUNGEONS:
        X, Y = wx(r, x), wy(r, y)
        island = q in (24, 35, 52)
        if island:
            blob([(X, Y, 2.2)], HILLS, wobble=0.5, seed=97)
        else:
            open_around(X, Y)
        world[X][Y] = DUNGEON
    sx, sy = wx(START[0], START[1]), wy(START[0], START[2])
    world[sx][sy] = PLAINS
    gx, gy = wx(GATEWAY[0], GATEWAY[1]), wy(GATEWAY[0], GATEWAY[2])
    world[gx][gy] = PLAINS


# --- making the quest walkable ---------------------------------------------------------

NEIGH = [(-1, -1), (0, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (0, 1), (1, 1)]


def walkable(code):
    return code not in (MOUNT, WATER)


def open_the_way(targets):
    """Opens passes and fords along the cheapest ways to targets cut off on foot."""
    sx, sy = wx(START[0], START[1]), wy(START[0], START[2])
    cost = {MOUNT: 25, WATER: 40}
    dist = {(sx, sy): 0}
    prev = {}
    heap = [(0, sx, sy)]
    while heap:
        d, X, Y = heapq.heappop(heap)
        if d > dist.get((X, Y), 1 << 30):
            continue
        for dx, dy in NEIGH:
            nx, ny = X + dx, Y + dy
            if not inside(nx, ny):
                continue
            c = world[nx][ny]
            if protected[nx][ny] and not walkable(c):
                continue
            step = cost.get(c, 1)
            # Never bridge the open sea: only narrow waters become fords.
            if c == WATER and min(nx - 1, W - nx, ny - 1, H - ny) < 8:
                continue
            nd = d + step
            if nd < dist.get((nx, ny), 1 << 30):
                dist[(nx, ny)] = nd
                prev[(nx, ny)] = (X, Y)
                heapq.heappush(heap, (nd, nx, ny))
    opened = 0
    for t in targets:
        if t not in prev and t != (sx, sy):
            sys.exit(f"no way at all to {t}")
        cur = t
        while cur != (sx, sy):
            c = world[cur[0]][cur[1]]
            if c == MOUNT:
                world[cur[0]][cur[1]] = PASS
                opened += 1
            elif c == WATER:
                world[cur[0]][cur[1]] = PLAINS
                opened += 1
            cur = prev[cur]
    return opened


def foot_targets():
    ts = []
    for (r, x, y, _) in CITIES:
        ts.append((wx(r, x), wy(r, y)))
    for (r, x, y) in VILLAGES:
        ts.append((wx(r, x), wy(r, y)))
    for (q, r, x, y, _) in DUNGEONS:
        if q not in (24, 35, 52, 58, 59, 60):
            ts.append((wx(r, x), wy(r, y)))
    return ts


# --- the Realm of Eshter ------------------------------------------------------------------


def paint_eshter():
    m = [[DESERT] * 101 for _ in range(101)]  # ash flats
    for x in range(1, 101):
        for y in range(1, 101):
            a = fbm(x, y, 12, 201)
            b = vnoise(x, y, 3, 203)
            if a > 0.66:
                m[x][y] = MOUNT
            elif a > 0.57:
                m[x][y] = HILLS
            elif a < 0.3:
                m[x][y] = SWAMP if b > 0.4 else WATER
            elif b > 0.78:
                m[x][y] = FOREST  # dead woods
            elif b < 0.2:
                m[x][y] = FLOOR  # scorched bare rock
            if min(x - 1, 100 - x, y - 1, 100 - y) < 2 + vnoise(x, y, 6, 205) * 3:
                m[x][y] = MOUNT
    # A scorched road from the arrival to the castle, with side tracks.
    roads = [
        [(78, 89), (70, 80), (72, 66), (60, 55), (48, 50), (40, 36), (30, 24), (22, 15)],
        [(72, 66), (85, 55), (90, 35), (75, 20), (55, 12)],
        [(48, 50), (30, 60), (15, 75), (20, 90), (45, 92), (70, 80)],
        [(60, 55), (50, 75), (35, 85)],
        [(40, 36), (15, 40), (10, 20)],
    ]
    for pts in roads:
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            n = max(abs(x1 - x0), abs(y1 - y0)) * 2
            for i in range(n + 1):
                t = i / n
                x = round(x0 + (x1 - x0) * t + (vnoise(x0 + i, y0, 7, 207) - 0.5) * 3)
                y = round(y0 + (y1 - y0) * t + (vnoise(x0, y0 + i, 7, 209) - 0.5) * 3)
                for dx in (0, 1):
                    if 3 <= x + dx <= 97 and 3 <= y <= 97:
                        m[x + dx][y] = FLOOR
    # The arrival ground: ash beside the road; the castle gate far to the north-west.
    for dx in (-1, 0, 1):
        for dy in (-1, 0, 1):
            m[78 + dx][89 + dy] = DESERT if (dx or dy) else DESERT
    m[78][89] = DESERT
    m[77][88] = FLOOR
    for dx in (-2, -1, 0, 1, 2):
        for dy in (-2, -1, 0, 1, 2):
            m[22 + dx][15 + dy] = MOUNT if abs(dx) == 2 or abs(dy) == 2 else HILLS
    m[22][15] = CITY
    m[23][16] = FLOOR
    m[24][17] = FLOOR
    m[23][17] = FLOOR
    # Every cell must have bare rock within reach of a blink.
    for x in range(3, 98, 10):
        for y in range(3, 98, 10):
            block = [(i, j) for i in range(x, min(x + 10, 98)) for j in range(y, min(y + 10, 98))]
            if any(m[i][j] == FLOOR for i, j in block):
                continue
            open_cells = [(i, j) for i, j in block if m[i][j] not in (MOUNT, WATER, CITY)]
            if open_cells:
                i, j = min(open_cells, key=lambda c: abs(c[0] - x - 5) + abs(c[1] - y - 5))
                m[i][j] = FLOOR
    return m


# --- writing -------------------------------------------------------------------------------

REGION_NOTES = {
    1: "The Northern Realm: cold forests and hills, the Northwatch Fjord, the Frostspine.",
    2: "The Realm of Nichor: farmland and woods round the Grey Sea.",
    3: "The Olde Realm: old fields, the Olde river and its ford, Lake Ondra.",
    4: "The Northeast Wastes: bogs, ash downs, crags and the tarns.",
    5: "The Great Desert: dunes, oases, the Sunset Cliffs on its east.",
    6: "The Kobold Mountains: a tangle of peaks with green valleys and passes.",
    7: "The Realm of Marduk: the king's fields along the Mardwine.",
    8: "The Realm of Larkon: wooded coast round the Larkon Gulf.",
    9: "Radon Valley: meadows along the Radwater, where every journey begins.",
    10: "The Realm of Talgon: marshy lowlands, the Talwe and Talgon Bay.",
    11: "The Enchanted Lands: deep woods, fens and the Mere of Mirrors.",
    12: "The Valley of the Lumivars: hill country round the ring of peaks.",
}


def write_map(path_name, number, note, cell):
    used = set()
    rows = []
    for y in range(101):
        row = []
        for x in range(101):
            c = PLAINS if (y == 0 or x == 0) else cell(x, y)
            used.add(c)
            row.append(CHAR_OF[c])
        rows.append(''.join(row))
    with open(path_name, 'w') as f:
        f.write(f"# {note}\n")
        f.write("# Row 0 and column 0 lie outside play.\n")
        f.write(f"map {number}\nlegend\n")
        for ch, code, name in LEGEND:
            if code in used:
                f.write(f"{ch} {code:<4} {name}\n")
        f.write("end\n")
        f.write('\n'.join(rows) + '\n')


def difficulty_of(q):
    return 1 + round((q - 1) * 27 / 59)


def quest_item_of(q):
    return 1000 + q if q % 3 == 0 else 400 + q


def write_links(path_name):
    with open(path_name, 'w') as f:
        f.write("# The dungeons of Ostrevan, in the order the quest leads through them:\n")
        f.write("# from Radon Valley north through the desert and the northern realms,\n")
        f.write("# east over the Kobold Mountains to the wastes, then south through\n")
        f.write("# Marduk, Larkon and the Enchanted Lands to the Valley of the Lumivars.\n")
        f.write("# Every third quest ends in a lore book instead of a quest item.\n")
        for (q, r, x, y, name) in DUNGEONS:
            assert len(name) <= 30, name
            f.write(f'no={8 + q} quest_order={q} region={r} x={x} y={y} kind=11 '
                    f'difficulty={difficulty_of(q)} name="{name}" quest_item={quest_item_of(q)}\n')


def main():
    out = os.path.join(os.path.dirname(__file__), '..', '..', 'content', 'maps')
    os.makedirs(os.path.join(out, '..', 'links'), exist_ok=True)
    write_links(os.path.join(out, '..', 'links', '02_dungeons.txt'))
    paint_base()
    paint_ocean()
    paint_waters()
    paint_rivers()
    paint_ranges()
    paint_details()
    paint_passes()
    paint_lumivar_ring()
    place_all()
    print("opened", open_the_way(foot_targets()), "cells of passes and fords")
    for r in range(1, 13):
        write_map(os.path.join(out, f"region{r:02d}.map"), r, REGION_NOTES[r],
                  lambda x, y, r=r: world[wx(r, x)][wy(r, y)])
    esh = paint_eshter()
    write_map(os.path.join(out, "map18.map"), 18,
              "The Realm of Eshter: ash wastes and black bogs before Castle Eshter.",
              lambda x, y: esh[x][y])


if __name__ == '__main__':
    main()
