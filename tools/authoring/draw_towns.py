#!/usr/bin/env python3
"""Draws the town maps 13..17 and writes the town tables: links/01_towns.txt,
shops.txt, forsale.txt and tr_ships.txt. Run it from anywhere; it checks every
door, room and harbour can be walked to before it writes anything."""
import random, sys, os
from collections import deque

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content')
N = 101
GRASS, FOREST, MOUNT, WATER, SWAMP, FLOOR, DESERT, HILLS = 1, 2, 3, 4, 6, 7, 8, 9
DOCK, STREET, TREE, WALL, CDOOR, ODOOR, CHAIR, TABLE, SIGN, BED, SHELF, JAM = \
    14, 15, 20, 21, 22, 23, 26, 27, 28, 29, 30, 33
CHARS = {GRASS: ':', FOREST: '%', MOUNT: '^', WATER: '~', SWAMP: '"', FLOOR: ',',
         DESERT: 's', HILLS: 'n', DOCK: '=', STREET: '.', TREE: 'T', WALL: '#',
         CDOOR: '+', ODOOR: "'", CHAIR: 'h', TABLE: 't', SIGN: '$', BED: 'b',
         SHELF: '|', JAM: 'x'}
LABEL = {GRASS: 'grass (plains)', FOREST: 'copse (forest)', MOUNT: 'rock (mountains)',
         WATER: 'water', SWAMP: 'reeds (swamp)', FLOOR: 'flagstones (floor)',
         DESERT: 'sand (desert)', HILLS: 'mound (hills)', DOCK: 'dock', STREET: 'street (town floor)',
         TREE: 'tree', WALL: 'wall', CDOOR: 'closed door', ODOOR: 'open door / gate arch',
         CHAIR: 'chair', TABLE: 'table', SIGN: 'counter (merchant picture)', BED: 'bed',
         SHELF: 'shelves', JAM: 'jammed door'}
BLOCKING = {MOUNT, WATER, WALL, SHELF, JAM}


class Town:
    def __init__(self, no, title, seed):
        self.no, self.title = no, title
        self.g = [[GRASS] * N for _ in range(N)]
        self.rng = random.Random(seed)
        self.buildings = []  # (x1, y1, x2, y2, door)
        self.reserved = []

    def get(self, x, y):
        return self.g[y][x]

    def set(self, x, y, c):
        if 0 <= x < N and 0 <= y < N:
            self.g[y][x] = c

    def fill(self, x1, y1, x2, y2, c):
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                self.set(x, y, c)

    def box(self, x1, y1, x2, y2, floor=FLOOR):
        self.fill(x1, y1, x2, y2, WALL)
        self.fill(x1 + 1, y1 + 1, x2 - 1, y2 - 1, floor)

    def reserve(self, x1, y1, x2, y2):
        self.reserved.append((x1, y1, x2, y2))

    def is_reserved(self, x1, y1, x2, y2):
        return any(not (x2 < a or x1 > c or y2 < b or y1 > d) for a, b, c, d in self.reserved)

    # --- the countryside, the walls, the gates -------------------------------
    def countryside(self, trees=0.12):
        for y in range(N):
            for x in range(N):
                r = self.rng.random()
                self.g[y][x] = TREE if r < trees else (FOREST if r < trees + 0.03 else GRASS)

    def ring_road(self, lo=3, hi=97, ymax=97):
        for x in range(lo, hi + 1):
            self.set(x, lo, FLOOR)
            if ymax == hi:
                self.set(x, hi, FLOOR)
        for y in range(lo, ymax + 1):
            self.set(lo, y, FLOOR)
            self.set(hi, y, FLOOR)

    def walls(self, x1, y1, x2, y2, south=True):
        self.fill(x1, y1, x2, y1 + 1, WALL)
        if south:
            self.fill(x1, y2 - 1, x2, y2, WALL)
        self.fill(x1, y1, x1 + 1, y2, WALL)
        self.fill(x2 - 1, y1, x2, y2, WALL)
        # corner towers
        for cx, cy in ((x1, y1), (x2 - 2, y1)) + (((x1, y2 - 2), (x2 - 2, y2 - 2)) if south else ()):
            self.fill(cx, cy, cx + 2, cy + 2, WALL)

    def gate(self, side, a, b, wall_lo):
        """A three-wide gate through the two-thick wall; the road runs on to the edge."""
        if side in 'NS':
            y_out, y_in = (wall_lo, wall_lo + 1) if side == 'N' else (wall_lo + 1, wall_lo)
            for x in range(a, b + 1):
                self.set(x, y_out, ODOOR)
                self.set(x, y_in, ODOOR)
                rng = range(1, y_out) if side == 'N' else range(y_out + 1, N)
                for y in rng:
                    self.set(x, y, STREET)
            for y in (range(y_out - 3, y_out) if side == 'N' else range(y_out + 1, y_out + 4)):
                self.set(a - 1, y, TREE)
                self.set(b + 1, y, TREE)
        else:
            x_out, x_in = (wall_lo, wall_lo + 1) if side == 'W' else (wall_lo + 1, wall_lo)
            for y in range(a, b + 1):
                self.set(x_out, y, ODOOR)
                self.set(x_in, y, ODOOR)
                rng = range(1, x_out) if side == 'W' else range(x_out + 1, N)
                for x in rng:
                    self.set(x, y, STREET)

    # --- streets and blocks --------------------------------------------------
    def streets(self, area, vs, hs, code=STREET):
        x1, y1, x2, y2 = area
        for a, b in vs:
            self.fill(a, y1, b, y2, code)
        for a, b in hs:
            self.fill(x1, a, x2, b, code)

    def blocks(self, area, vs, hs):
        x1, y1, x2, y2 = area
        def gaps(lo, hi, bands):
            out, cur = [], lo
            for a, b in sorted(bands):
                if a > cur:
                    out.append((cur, a - 1))
                cur = max(cur, b + 1)
            if cur <= hi:
                out.append((cur, hi))
            return out
        return [(gx1, gy1, gx2, gy2) for gy1, gy2 in gaps(y1, y2, hs) for gx1, gx2 in gaps(x1, x2, vs)]

    def street_at(self, x, y):
        return 0 <= x < N and 0 <= y < N and self.get(x, y) in (STREET, FLOOR, DOCK, GRASS)

    def fill_block(self, bx1, by1, bx2, by2):
        if self.is_reserved(bx1, by1, bx2, by2):
            return
        w, h = bx2 - bx1 + 1, by2 - by1 + 1
        if w < 5 or h < 4:
            self.garden(bx1, by1, bx2, by2)
            return
        horizontal = w >= h
        if horizontal:
            rows = [(by1, by2)] if h < 11 else [(by1, by1 + h // 2), (by1 + h // 2, by2)]
            if h >= 18:  # a garden court between the two rows
                rows = [(by1, by1 + 6), (by2 - 6, by2)]
                self.garden(bx1, by1 + 7, bx2, by2 - 7)
            for ry1, ry2 in rows:
                for cx1, cx2 in self.cuts(bx1, bx2):
                    self.building(cx1, ry1, cx2, ry2)
        else:
            cols = [(bx1, bx2)] if w < 11 else [(bx1, bx1 + w // 2), (bx1 + w // 2, bx2)]
            if w >= 18:
                cols = [(bx1, bx1 + 6), (bx2 - 6, bx2)]
                self.garden(bx1 + 7, by1, bx2 - 7, by2)
            for cx1, cx2 in cols:
                for ry1, ry2 in self.cuts(by1, by2):
                    self.building(cx1, ry1, cx2, ry2)

    def cuts(self, lo, hi):
        out, cur = [], lo
        while hi - cur >= 5:
            step = self.rng.randint(5, 9)
            nxt = min(cur + step, hi)
            if hi - nxt < 5:
                nxt = hi
            out.append((cur, nxt))
            cur = nxt
        if not out:
            out.append((lo, hi))
        return out

    def garden(self, x1, y1, x2, y2):
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                self.set(x, y, TREE if self.rng.random() < 0.3 else GRASS)

    def building(self, x1, y1, x2, y2):
        """Walls, a flagstone floor, a door onto a street, and some furniture."""
        cands = []
        mx, my = (x1 + x2) // 2, (y1 + y2) // 2
        for (dx, dy, side) in ((mx, y1, 'N'), (mx, y2, 'S'), (x1, my, 'W'), (x2, my, 'E')):
            ox, oy = {'N': (dx, dy - 1), 'S': (dx, dy + 1), 'W': (dx - 1, dy), 'E': (dx + 1, dy)}[side]
            if self.street_at(ox, oy) and self.get(ox, oy) != GRASS:
                cands.append((dx, dy, side))
        if not cands:
            self.garden(x1 + 1, y1 + 1, x2 - 1, y2 - 1)  # a walled yard, left to the weeds
            for x in range(x1, x2 + 1):
                for y in (y1, y2):
                    if self.get(x, y) != WALL:
                        self.set(x, y, WALL)
            for y in range(y1, y2 + 1):
                for x in (x1, x2):
                    self.set(x, y, WALL)
            return
        for x in range(x1, x2 + 1):
            self.set(x, y1, WALL)
            self.set(x, y2, WALL)
        for y in range(y1, y2 + 1):
            self.set(x1, y, WALL)
            self.set(x2, y, WALL)
        self.fill(x1 + 1, y1 + 1, x2 - 1, y2 - 1, FLOOR)
        dx, dy, side = cands[self.rng.randrange(len(cands))] if len(cands) > 1 else cands[0]
        # prefer a door onto a street over one onto a lane of flagstones
        self.set(dx, dy, CDOOR)
        self.furnish(x1, y1, x2, y2, side)
        self.buildings.append((x1, y1, x2, y2, (dx, dy), side))

    def furnish(self, x1, y1, x2, y2, side):
        ix1, iy1, ix2, iy2 = x1 + 1, y1 + 1, x2 - 1, y2 - 1
        if ix2 - ix1 < 2 or iy2 - iy1 < 1:
            return
        back = {'N': [(x, iy2) for x in range(ix1, ix2 + 1)], 'S': [(x, iy1) for x in range(ix1, ix2 + 1)],
                'W': [(ix2, y) for y in range(iy1, iy2 + 1)], 'E': [(ix1, y) for y in range(iy1, iy2 + 1)]}[side]
        depth = (iy2 - iy1) if side in 'NS' else (ix2 - ix1)
        if depth >= 2 and len(back) >= 3:
            for i, (x, y) in enumerate(back):
                if 0 < i < len(back) - 1:
                    self.set(x, y, SHELF if i % 3 else TABLE)
        cx, cy = (ix1 + ix2) // 2, (iy1 + iy2) // 2
        if (cx, cy) not in back:
            self.set(cx, cy, TABLE)
            if self.get(cx + 1, cy) == FLOOR and (cx + 1, cy) not in back:
                self.set(cx + 1, cy, CHAIR)
        corner = {'N': (ix1, iy1), 'S': (ix1, iy2), 'W': (ix1, iy2), 'E': (ix2, iy2)}[side]
        if self.get(*corner) == FLOOR:
            self.set(corner[0], corner[1], BED)

    def clear_lots(self, keep, share=0.1):
        """Turns a few ordinary houses into yards and orchards, for variety."""
        cover = {}
        for b in self.buildings:
            for y in range(b[1], b[3] + 1):
                for x in range(b[0], b[2] + 1):
                    cover[(x, y)] = cover.get((x, y), 0) + 1
        kept = []
        for b in self.buildings:
            if b[4] in keep or self.rng.random() >= share:
                kept.append(b)
                continue
            for y in range(b[1], b[3] + 1):
                for x in range(b[0], b[2] + 1):
                    if cover[(x, y)] == 1:
                        self.set(x, y, TREE if self.rng.random() < 0.35 else GRASS)
            if self.rng.random() < 0.5:
                self.set((b[0] + b[2]) // 2, (b[1] + b[3]) // 2, WATER)  # the well
        self.buildings = kept

    # --- squares -------------------------------------------------------------
    def square(self, x1, y1, x2, y2, fountain=True):
        self.fill(x1, y1, x2, y2, FLOOR)
        for x in range(x1, x2 + 1, 4):
            self.set(x, y1, TREE)
            self.set(x, y2, TREE)
        if fountain:
            cx, cy = (x1 + x2) // 2, (y1 + y2) // 2
            self.fill(cx - 1, cy - 1, cx + 1, cy + 1, WATER)
        for k in range(3):
            sx = x1 + 3 + k * max(3, (x2 - x1 - 6) // 3)
            if sx < x2 - 2:
                self.set(sx, y1 + 2, TABLE)
                self.set(sx, y2 - 2, TABLE)
        self.reserve(x1, y1, x2, y2)

    # --- checks and output -----------------------------------------------------
    def passable(self, x, y):
        return 1 <= x <= 100 and 1 <= y <= 100 and self.get(x, y) not in BLOCKING

    def reach(self, sx, sy):
        seen = {(sx, sy)}
        q = deque([(sx, sy)])
        while q:
            x, y = q.popleft()
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    n = (x + dx, y + dy)
                    if n not in seen and self.passable(*n):
                        seen.add(n)
                        q.append(n)
        return seen

    def cover_blink(self):
        """Every walkable cell has a flagstone within eleven cells on each axis."""
        floors = [(x, y) for y in range(2, 99) for x in range(2, 99) if self.get(x, y) == FLOOR]
        for y in range(2, 99):
            for x in range(2, 99):
                if not self.passable(x, y):
                    continue
                if any(abs(fx - x) <= 11 and abs(fy - y) <= 11 for fx, fy in floors):
                    continue
                best = None
                for yy in range(max(2, y - 6), min(98, y + 6) + 1):
                    for xx in range(max(2, x - 6), min(98, x + 6) + 1):
                        if self.get(xx, yy) in (STREET, GRASS, DOCK):
                            d = abs(xx - x) + abs(yy - y)
                            if best is None or d < best[0]:
                                best = (d, xx, yy)
                if best:
                    self.set(best[1], best[2], FLOOR)
                    floors.append((best[1], best[2]))

    def write(self, path, notes):
        used = sorted({c for row in self.g for c in row})
        lines = ['# ' + l for l in notes] + ['map %d' % self.no, 'legend']
        for c in used:
            lines.append('%s %d    %s' % (CHARS[c], c, LABEL[c]))
        lines.append('end')
        for y in range(N):
            lines.append(''.join(CHARS[self.g[y][x]] for x in range(N)))
        with open(path, 'w') as f:
            f.write('\n'.join(lines) + '\n')


# --- the inns ----------------------------------------------------------------
def cubicles_x(t, xs, y1, y2, door_y):
    """One-wide sleeping cells side by side, each with a door in the row door_y."""
    lo, hi = min(xs) - 1, max(xs) + 1
    for x in range(lo, hi + 1):
        for y in range(y1, y2 + 1):
            t.set(x, y, FLOOR if x in xs else WALL)
    for x in range(lo, hi + 1):
        t.set(x, door_y, CDOOR if x in xs else WALL)


def cubicles_y(t, ys, x1, x2, door_x):
    lo, hi = min(ys) - 1, max(ys) + 1
    for y in range(lo, hi + 1):
        for x in range(x1, x2 + 1):
            t.set(x, y, FLOOR if y in ys else WALL)
        t.set(door_x, y, CDOOR if y in ys else WALL)


def tap_room(t, x1, y1, x2, y2, tables):
    for (x, y) in tables:
        t.set(x, y, TABLE)
        for cx, cy in ((x - 1, y), (x + 1, y)):
            if x1 <= cx <= x2 and t.get(cx, cy) == FLOOR:
                t.set(cx, cy, CHAIR)


def inn13(t):
    t.box(50, 10, 68, 28)
    t.set(59, 10, ODOOR)
    t.set(59, 13, SIGN)
    t.fill(57, 15, 61, 15, SHELF)
    tap_room(t, 51, 11, 67, 15, [(53, 12), (53, 14), (64, 12), (64, 14)])
    t.fill(50, 16, 66, 16, WALL)
    for x in (53, 56, 59, 62, 66):
        t.fill(x, 17, x, 27, WALL)
    t.fill(50, 20, 66, 20, WALL)
    t.fill(50, 22, 67, 22, WALL)
    t.fill(67, 22, 67, 27, WALL)
    t.fill(51, 21, 67, 21, FLOOR)
    for x in (51, 54, 57, 60, 63):
        t.set(x, 20, CDOOR)
        t.set(x, 22, CDOOR)
    for x in (52, 55, 58, 61, 64):
        for y in (18, 24, 26):
            t.set(x, y, BED)
    t.reserve(50, 10, 68, 28)


def inn14(t):
    t.box(39, 15, 62, 35)
    t.set(50, 15, ODOOR)
    t.set(51, 15, ODOOR)
    t.set(50, 35, ODOOR)
    t.set(53, 17, SIGN)
    t.fill(52, 16, 54, 16, SHELF)
    for y in range(16, 25):
        t.set(43, y, WALL)
        t.set(58, y, WALL)
    for y in (16, 18, 20, 22, 24):
        t.fill(40, y, 42, y, WALL)
        t.fill(59, y, 61, y, WALL)
    for y in (17, 19, 21, 23):
        t.set(43, y, CDOOR)
        t.set(58, y, CDOOR)
        t.set(40, y, BED)
        t.set(61, y, BED)
    tap_room(t, 44, 16, 57, 23, [(47, 19), (47, 22), (55, 20), (51, 21)])
    t.fill(40, 24, 61, 24, WALL)
    t.fill(50, 24, 51, 27, FLOOR)
    cubicles_x(t, [40, 42, 44, 46, 48], 25, 26, 27)
    cubicles_x(t, [53, 55, 57, 59, 61], 25, 26, 27)
    t.fill(49, 25, 49, 27, WALL)
    t.fill(52, 25, 52, 27, WALL)
    t.fill(40, 28, 61, 28, FLOOR)
    t.fill(40, 29, 61, 29, WALL)
    t.set(45, 29, ODOOR)
    t.set(56, 29, ODOOR)
    for x in (40, 42, 44, 46, 48):
        t.set(x, 25, BED)
    for x in (53, 55, 57, 59, 61):
        t.set(x, 25, BED)
    for x in range(41, 62, 2):
        t.set(x, 33, BED)
        t.set(x, 31, BED)
    t.reserve(39, 15, 62, 35)


def inn16a(t):
    t.box(8, 51, 32, 72)
    t.set(32, 54, ODOOR)
    t.set(26, 51, ODOOR)
    t.set(28, 54, SIGN)
    t.fill(30, 52, 30, 53, SHELF)
    t.fill(19, 52, 19, 58, WALL)
    t.set(19, 55, ODOOR)
    tap_room(t, 20, 52, 31, 58, [(23, 54), (23, 57), (27, 57)])
    tap_room(t, 9, 52, 18, 58, [(12, 54), (15, 56)])
    t.fill(9, 59, 28, 59, WALL)
    t.fill(28, 59, 28, 64, WALL)
    cubicles_x(t, list(range(9, 24, 2)), 60, 63, 64)
    t.fill(24, 60, 24, 64, WALL)
    t.fill(25, 60, 27, 63, FLOOR)
    t.fill(25, 60, 27, 60, SHELF)
    t.set(26, 64, CDOOR)
    t.fill(25, 64, 25, 64, WALL)
    t.set(27, 64, WALL)
    t.fill(29, 59, 31, 64, FLOOR)
    t.fill(9, 65, 31, 66, FLOOR)
    cubicles_x(t, list(range(9, 28, 2)), 68, 71, 67)
    t.fill(28, 67, 28, 71, WALL)
    t.fill(29, 67, 31, 67, WALL)
    t.set(30, 67, CDOOR)
    t.fill(29, 68, 31, 71, FLOOR)
    for x in range(9, 24, 2):
        t.set(x, 62, BED)
    for x in range(9, 28, 2):
        t.set(x, 70, BED)
    t.reserve(8, 51, 32, 72)


def inn16b(t):
    t.box(8, 73, 32, 94)
    t.set(32, 88, ODOOR)
    cubicles_y(t, list(range(74, 93, 2)), 9, 10, 11)
    t.fill(12, 74, 14, 93, FLOOR)
    cubicles_x(t, list(range(18, 31, 2)), 74, 75, 76)
    t.fill(15, 74, 16, 76, FLOOR)
    t.fill(15, 77, 31, 79, FLOOR)
    cubicles_x(t, list(range(22, 31, 2)), 81, 82, 80)
    t.fill(21, 83, 31, 83, WALL)
    t.fill(15, 80, 20, 84, FLOOR)
    cubicles_y(t, list(range(86, 93, 2)), 16, 17, 15)
    t.fill(18, 85, 18, 93, WALL)
    t.fill(19, 84, 31, 93, FLOOR)
    t.set(20, 84, SIGN)
    t.fill(19, 86, 21, 86, SHELF)
    tap_room(t, 19, 84, 31, 93, [(24, 86), (28, 86), (24, 90), (28, 90), (26, 92)])
    for y in range(74, 93, 2):
        t.set(9, y, BED)
    for x in range(18, 31, 2):
        t.set(x, 74, BED)
    for x in range(22, 31, 2):
        t.set(x, 82, BED)
    for y in range(86, 93, 2):
        t.set(17, y, BED)
    t.reserve(8, 73, 32, 94)


def inn17(t):
    t.box(10, 18, 46, 26)
    t.fill(36, 19, 36, 25, WALL)
    t.set(36, 22, CDOOR)
    t.set(36, 20, CDOOR)
    for x in range(12, 35, 2):
        t.set(x, 22, BED)
        t.set(x, 20, BED)
        t.set(x, 24, BED)
    for x in range(13, 35, 4):
        t.set(x, 20, CHAIR)
    t.set(43, 22, SIGN)
    t.fill(45, 21, 45, 23, SHELF)
    tap_room(t, 37, 19, 45, 25, [(39, 20), (39, 24), (42, 25)])
    t.set(41, 26, ODOOR)
    t.set(40, 18, ODOOR)
    t.reserve(10, 18, 46, 26)


# --- the towns -----------------------------------------------------------------
def fill_blocks(t, area, vs, hs):
    for b in t.blocks(area, vs, hs):
        t.fill_block(*b)


def town13():
    """A walled harbour town on a southern shore; the quay faces the sea."""
    t = Town(13, 'harbour town', 1313)
    t.countryside()
    t.ring_road(ymax=88)
    t.walls(6, 6, 94, 91, south=False)
    t.fill(1, 92, 100, 100, WATER)
    t.fill(8, 87, 92, 91, DOCK)
    t.fill(6, 88, 7, 91, WALL)
    t.fill(93, 88, 94, 91, WALL)
    area = (8, 8, 92, 86)
    vs = [(20, 21), (33, 34), (47, 49), (69, 70), (82, 83)]
    hs = [(8, 9), (29, 30), (44, 46), (60, 61), (74, 75)]
    t.streets(area, vs, hs)
    t.fill(47, 86, 49, 86, STREET)
    inn13(t)
    t.square(50, 47, 68, 59)
    t.gate('N', 47, 49, 6)
    t.gate('W', 44, 46, 6)
    t.gate('E', 44, 46, 93)
    fill_blocks(t, area, vs, hs)
    # the jetties; the long one at the foot of the high street is the harbour
    t.fill(47, 92, 47, 97, DOCK)
    t.fill(46, 92, 48, 93, DOCK)
    for x, ln in ((27, 3), (64, 4), (79, 3)):
        t.fill(x, 92, x, 92 + ln, DOCK)
    for x in range(10, 91, 6):
        t.set(x, 89, FLOOR)
    return t, {'harbour': (47, 98), 'dock': (47, 97), 'square': (59, 53),
               'entries': {'N': (48, 7), 'W': (7, 45), 'E': (93, 45)}}


def town14():
    """An inland walled town with four gates, a great inn and a market square."""
    t = Town(14, 'four-gate town', 1414)
    t.countryside()
    t.ring_road()
    t.walls(6, 6, 94, 94)
    area = (8, 8, 92, 92)
    vs = [(20, 21), (36, 38), (63, 65), (80, 81)]
    hs = [(13, 14), (36, 37), (50, 52), (66, 67), (80, 81)]
    t.streets(area, vs, hs)
    inn14(t)
    t.square(39, 53, 62, 65)
    t.gate('N', 36, 38, 6)
    t.gate('S', 63, 65, 93)
    t.gate('W', 50, 52, 6)
    t.gate('E', 50, 52, 93)
    fill_blocks(t, area, vs, hs)
    return t, {'square': (50, 59), 'entries': {'N': (37, 7), 'S': (64, 93), 'W': (7, 51), 'E': (93, 51)}}


def town16():
    """A harbour town round a walled basin; two inns stand by the west wall."""
    t = Town(16, 'basin town', 1616)
    t.countryside()
    t.ring_road()
    t.walls(6, 6, 94, 96)
    t.fill(52, 83, 86, 100, WATER)
    t.fill(36, 80, 92, 82, DOCK)
    t.fill(33, 8, 35, 94, STREET)
    t.fill(58, 8, 60, 79, STREET)
    t.fill(75, 8, 76, 79, STREET)
    t.fill(20, 8, 21, 47, STREET)
    for a, b in ((22, 23), (36, 37), (48, 50)):
        t.fill(8, a, 92, b, STREET)
    t.fill(36, 64, 92, 65, STREET)
    inn16a(t)
    inn16b(t)
    t.square(36, 51, 57, 63)
    t.gate('N', 58, 60, 6)
    t.gate('W', 48, 50, 6)
    t.gate('E', 48, 50, 93)
    fill_blocks(t, (36, 8, 92, 79), [(58, 60), (75, 76)], [(22, 23), (36, 37), (48, 50), (64, 65)])
    fill_blocks(t, (8, 8, 32, 47), [(20, 21)], [(22, 23), (36, 37)])
    t.fill(36, 83, 51, 84, STREET)
    t.fill(87, 83, 92, 84, STREET)
    t.fill_block(36, 85, 51, 94)
    t.fill_block(87, 85, 92, 94)
    for x, ln in ((70, 6), (79, 4)):
        t.fill(x, 83, x, 83 + ln, DOCK)
    return t, {'harbour': (60, 83), 'dock': (60, 82), 'square': (46, 57),
               'entries': {'N': (59, 7), 'W': (7, 49), 'E': (93, 49)}}


def town17():
    """A river town of old stone: the inn by the north wall, the temple square."""
    t = Town(17, 'river town', 1717)
    t.countryside()
    t.ring_road()
    t.walls(6, 6, 94, 94)
    area = (8, 8, 92, 92)
    vs = [(8, 9), (30, 31), (47, 49), (70, 71)]
    hs = [(16, 17), (27, 28), (44, 46), (62, 63), (78, 79)]
    t.streets(area, vs, hs)
    inn17(t)
    t.fill(1, 53, 100, 55, WATER)
    t.fill(6, 53, 7, 55, WALL)
    t.fill(93, 54, 94, 55, WALL)
    t.fill(93, 53, 94, 53, WALL)
    for a, b in vs:
        t.fill(a, 53, b, 55, DOCK)
    t.fill(3, 53, 3, 55, DOCK)
    t.fill(97, 53, 97, 55, DOCK)
    t.reserve(8, 53, 92, 55)
    t.square(50, 29, 69, 43)
    t.gate('N', 47, 49, 6)
    t.gate('S', 47, 49, 93)
    t.gate('W', 44, 46, 6)
    t.gate('E', 44, 46, 93)
    fill_blocks(t, area, vs, hs + [(53, 55)])
    for x in range(10, 92, 5):
        for y in (52, 56):
            if t.get(x, y) == STREET:
                t.set(x, y, FLOOR)
    return t, {'square': (59, 36), 'entries': {'N': (48, 7), 'S': (48, 93), 'W': (7, 45), 'E': (93, 45)}}


def village15():
    """A hamlet over a brook: cottages on two lanes, a chapel, a mill pond."""
    t = Town(15, 'village', 1515)
    t.countryside(trees=0.08)
    rng = t.rng
    for y in range(N):
        for x in range(N):
            if (x < 20 or x > 82) and rng.random() < 0.5:
                t.set(x, y, FOREST)
    t.fill(1, 3, 100, 4, WATER)
    t.fill(49, 2, 51, 5, DOCK)
    t.fill(49, 6, 51, 96, STREET)
    t.fill(8, 49, 92, 51, STREET)
    t.fill(42, 42, 58, 58, FLOOR)
    t.fill(49, 6, 51, 96, STREET)
    t.fill(8, 49, 92, 51, STREET)
    t.fill(53, 53, 57, 57, GRASS)
    t.set(55, 55, TREE)
    t.fill(70, 64, 79, 71, WATER)
    for x in range(69, 81):
        for y in (63, 72):
            t.set(x, y, SWAMP)
    # cottages along the lanes
    for x1 in range(22, 44, 8):
        t.building(x1, 43, x1 + 6, 48)
        t.building(x1, 52, x1 + 6, 57)
    for x1 in range(60, 82, 8):
        t.building(x1, 43, x1 + 6, 48)
        t.building(x1, 52, x1 + 6, 57)
    for y1 in range(10, 40, 8):
        t.building(42, y1, 48, y1 + 6)
        t.building(52, y1, 58, y1 + 6)
    for y1 in range(60, 90, 8):
        t.building(42, y1, 48, y1 + 6)
        if y1 < 76:
            t.building(52, y1, 58, y1 + 6)
    # the chapel and the mill
    t.box(60, 76, 72, 86)
    t.set(60, 81, CDOOR)
    t.fill(53, 80, 59, 82, STREET)
    for y in range(78, 85, 2):
        t.fill(63, y, 69, y, CHAIR)
    t.fill(70, 78, 70, 84, TABLE)
    t.box(74, 66, 79, 70)
    t.fill(75, 67, 78, 69, FLOOR)
    t.set(76, 70, CDOOR)
    t.fill(72, 71, 76, 72, STREET)
    t.fill(72, 71, 72, 75, STREET)
    t.fill(52, 73, 72, 75, STREET)
    for x in range(10, 93, 7):
        for y in (20, 35, 70, 88):
            t.set(x, y, FLOOR)
    return t, {'square': (50, 50), 'entries': {'N': (50, 2)}}


# --- the cities and their merchants -----------------------------------------------
# (record, name, region, land x, land y, town map, gate of arrival, fare)
CITIES = [
    (0, 'Radon', 9, 72, 16, 14, 'N', 0),
    (1, 'Northwatch', 1, 46, 49, 13, 'N', 0),
    (2, 'Nichor', 2, 30, 60, 16, 'N', 0),
    (3, 'Oldeford', 3, 55, 40, 17, 'S', 0),
    (4, 'Sandhold', 5, 50, 50, 14, 'S', 0),
    (5, 'Marduk', 7, 40, 30, 17, 'N', 0),
    (6, 'Larkport', 8, 60, 70, 13, 'W', 0),
    (7, 'Talgon', 10, 45, 55, 16, 'E', 0),
    (8, 'Elvenhold', 11, 50, 35, 14, 'W', 2500),
]
EVERYDAY = [0, 1, 2, 3, 4, 5, 6, 11, 13, 16, 12, 17, 7]  # the tavern is placed at the inns
RARE = {9: {0, 1, 2, 3, 5, 7, 8}, 14: {0, 1, 2, 4, 5, 7}, 15: {0, 1, 2, 3, 4, 6}}
INNS = {13: [(59, 13)], 14: [(53, 17)], 16: [(28, 54), (20, 84)], 17: [(43, 22)]}

# One name per city, in the order of CITIES.
NAMES = {
    0: ['The Whetted Blade', 'Ironmark Blades', 'Sharp Tusk Arms', 'The Crossed Halberds',
        'Sword and Sheaf', 'Gallow Hill Weaponsmith', 'The Red Anvil Armoury', 'Steel of the Seven Seas',
        'Thornwood Bowyers'],
    1: ['Marrow & Sons, Armourers', 'The Riveted Hauberk', 'Shield and Scale', 'Oakheart Mail',
        'The Dented Helm', 'Tamsin Ward, Plate & Mail', 'The Copper Buckler', 'Harbour Hide & Harness',
        'Silverleaf Mail'],
    2: ['Phials of Radon', 'The Bubbling Retort', 'Greenroot Tinctures', 'Mother Hesk\'s Draughts',
        'The Copper Still', 'Dunmire Remedies', 'The Glass Gourd', 'Saltwater Salves',
        'Dewdrop Elixirs'],
    3: ['The Gem of Radon Valley', 'Northlight Jewellers', 'The Coral Clasp', 'Amberfall Rings',
        'Sandglass Gems', 'The Crowned Garnet', 'Pearl & Pendant', 'The Tidewater Jeweller',
        'Starwhisper Settings'],
    4: ['The Inkwell', 'Rimefrost Scrolls', 'The Salt-Stained Page', 'Oldeford Bindery',
        'Dune Scribes', 'The Sealed Codex', 'Quill & Compass', 'The Mariner\'s Chartroom',
        'Moonvellum Scrolls'],
    5: ['Threads of the Valley', 'The Fur-Lined Cloak', 'Sail-Cloth Robes', 'The Patient Loom',
        'Veils of the Dunes', 'Robes of the Royal Weave', 'Wavecrest Garments', 'The Dyer\'s Vat',
        'Gossamer Robes'],
    6: ['The Rowan Staff', 'Frostbark Sticks & Sundries', 'The Driftwood Cane', 'Odds & Ends',
        'The Wanderer\'s Pack', 'Staves of the Citadel', 'Bits of the Quay', 'Flotsam & Jetsam',
        'Willowwand Curios'],
    11: ['Valley Granary', 'The Smoked Herring', 'Nichor Fishmarket', 'The Millstone Larder',
         'Date & Fig Provisions', 'The King\'s Pantry', 'Larkport Ship Biscuit', 'The Salted Cod',
         'Honeydew Provisions'],
    13: ['Temple of the Dawn', 'Chapel of the Long Night', 'Temple of the Tides', 'Shrine of the Old Oak',
         'Temple of the Burning Sand', 'The High Sanctum', 'Temple of Safe Harbour', 'Temple of the Ninth Bell',
         'Temple of the Silver Spring'],
    16: ['Radon Valley Counting House', 'Bank of the Northern Realm', 'Nichor Strongroom', 'The Olde Treasury',
         'Sandhold Coin Vault', 'The Royal Exchequer', 'The Larkport Lodge of Coin', 'Talgon Trust & Loan',
         'The Elven Coffers'],
    12: ['Honest Orrin\'s Pawnshop', 'The Frozen Ledger', 'Second Tide Pawnbrokers', 'The Worn Doorstep',
         'The Buried Jar', 'Pledges of the Crown', 'Wreck & Ruin Pawn', 'The Ninth Hook',
         'Treasures Twice Told'],
    17: ['The Tinker\'s Bench', 'Northwatch Crafters\' Hall', 'Rope & Resin', 'The Clay Crucible',
         'Sandhold Bead & Wire', 'The Guild of Makers', 'Net & Needle', 'The Glowing Forge',
         'Moonthread Supplies'],
    7: ['The Valley Library', 'Hall of Frozen Tomes', 'The Tidebound Archive', 'The Old Stacks',
        'The Library of Shifting Sands', 'Marduk Royal Library', 'The Lighthouse Reading Room',
        'Talgon Athenaeum', 'Library of the Silver Leaf'],
    8: ['The Gilded Flagon', 'The Snowbound Hearth', 'The Drowned Lantern', 'The Ferryman\'s Rest',
        'The Thirsty Camel', 'The Crown and Cup', 'The Gull and Barrel', 'The Sleeping Ox',
        'The Moonlit Bough'],
    9: ['Radon Academy', 'The Northwatch Lyceum', 'Nichor School of Arts', 'The Olde College',
        None, 'The Marduk Collegium', None, 'Talgon School of Learning', 'The Elven Conservatory'],
    14: ['Guild of the Silver Spur', 'The Order of the Frost Lance', 'Knights of the Harbour Gate', None,
         'The Company of the Sun Shield', 'The Royal Cavaliers', None, 'The Cavaliers of Talgon', None],
    15: ['Radon Valley Stables', 'Northwatch Horse Fair', 'Nichor Livery', 'Oldeford Paddocks',
         'Sandhold Camel Yard', None, 'Larkport Mews', None, None],
}
# the second inn of the basin town
SECOND_TAVERN = {2: 'The Anchor and Eel', 7: 'The Saltbeard Inn'}
TRAVEL = {1: 'Northwatch Sea Passages', 2: 'Nichor Voyages & Ships', 6: 'Larkport Shipping Office',
          7: 'Talgon Harbour Agency'}


def cheb(a, b):
    return max(abs(a[0] - b[0]), abs(a[1] - b[1]))


def lines_of(b):
    """The interior lines of a building parallel to its door wall, nearest first,
    and the index of the aisle cell (in line with the door) within each line."""
    x1, y1, x2, y2, (dx, dy), side = b
    ix1, iy1, ix2, iy2 = x1 + 1, y1 + 1, x2 - 1, y2 - 1
    if side in 'NS':
        ys = range(iy1, iy2 + 1) if side == 'N' else range(iy2, iy1 - 1, -1)
        return [[(x, y) for x in range(ix1, ix2 + 1)] for y in ys], dx - ix1
    xs = range(ix1, ix2 + 1) if side == 'W' else range(ix2, ix1 - 1, -1)
    return [[(x, y) for y in range(iy1, iy2 + 1)] for x in xs], dy - iy1


def dress(t, b, kind):
    """Furnishes a merchant's building for its trade; the aisle from the door stays open."""
    lines, aisle = lines_of(b)
    for line in lines:
        for c in line:
            t.set(c[0], c[1], FLOOR)
    def put(i, code, keep_aisle=True):
        for j, c in enumerate(lines[i]):
            if not (keep_aisle and j == aisle):
                t.set(c[0], c[1], code)
    last = len(lines) - 1
    if kind == 13:  # pews before the altar
        for i in range(1, last, 2):
            put(i, CHAIR)
        t.set(*lines[last][aisle], TABLE)
    elif kind in (7, 12):  # stacks of books, or of pledges
        for i in range(1, last + 1, 2):
            put(i, SHELF)
        if len(lines[0]) > 2:
            t.set(*lines[0][0], TABLE)
    elif kind == 16:  # the counter, and the strongroom behind it
        put(1 if last >= 2 else 0, TABLE)
        if last >= 2:
            put(last, SHELF)
        t.set(*lines[1 if last >= 2 else 0][aisle], SIGN)
    elif kind == 9:  # desks before the master's table
        for i in range(1, last, 2):
            put(i, TABLE)
            if i + 1 < last:
                put(i + 1, CHAIR)
        t.set(*lines[last][aisle], TABLE)
    elif kind == 14:  # the long table of the guild
        mid = max(1, last // 2 + 1) if last >= 2 else last
        put(mid, TABLE, keep_aisle=False)
        for i in (mid - 1, mid + 1):
            if 0 < i <= last:
                put(i, CHAIR)
    elif kind == 15:  # mangers along the back, straw on the floor
        for line in lines[1:]:
            for c in line:
                t.set(c[0], c[1], GRASS)
        put(last, TABLE, keep_aisle=False)
    elif kind == 10:
        put(min(1, last), TABLE)
        t.set(*lines[min(1, last)][aisle], SIGN)
    else:  # a shop: goods on the shelves at the back, the keeper at the counter
        if last >= 2:
            put(last, SHELF)
        t.set(*lines[min(1, last)][aisle], SIGN)


def place_merchants(t, info, kinds, houses):
    """Picks a street door for every kind of merchant the map's cities need."""
    taken = list(INNS.get(t.no, []))
    slots = {}
    big = lambda b: (b[2] - b[0] - 1) * (b[3] - b[1] - 1)
    usable = [b for b in t.buildings if (b[2] - b[0]) >= 5 and (b[3] - b[1]) >= 4]
    doors = [b[4] for b in usable]
    sq = info['square']
    order = sorted(doors, key=lambda d: cheb(d, sq))
    def pick(near, kind, spacing=4):
        # the temple, the library, the guild, the bank and the school want room
        want = 24 if kind in (7, 9, 13, 14, 16) else 0
        for b in sorted(usable, key=lambda b: (big(b) < want, cheb(b[4], near))):
            d = b[4]
            if all(cheb(d, o) >= spacing for o in taken):
                taken.append(d)
                dress(t, b, kind)
                return d
        raise SystemExit('map %d: no door left' % t.no)
    if 10 in kinds:
        slots[10] = pick(info['dock'], 10)
    for k in [k for k in (13, 16, 7, 14, 9) if k in kinds] + kinds:
        if k not in slots:
            slots[k] = pick(sq, k)
    hs = []
    for _ in range(houses):
        far = [d for d in order if all(cheb(d, o) >= 6 for o in taken)]
        d = far[len(far) // 2]
        taken.append(d)
        hs.append(d)
    return slots, hs


def check(t, info, shop_cells, house_doors):
    allowed = set(CHARS)
    for y in range(N):
        for x in range(N):
            assert t.get(x, y) in allowed
    stands = sum(1 for y in range(1, N) for x in range(1, N) if t.get(x, y) in (1, 7, 15))
    assert stands >= 60, stands
    rooms = []
    if t.no == 13:
        rooms = [(x, y) for x in (52, 55, 58, 61, 64) for y in (18, 24, 26)]
    if t.no == 14:
        rooms = [(40, y) for y in (17, 19, 21, 23)] + [(61, y) for y in (17, 19, 21, 23)] + \
            [(x, 33) for x in range(41, 62, 2)] + [(x, 25) for x in range(40, 49, 2)] + [(x, 25) for x in range(53, 62, 2)]
    if t.no == 16:
        rooms = [(x, 62) for x in range(9, 24, 2)] + [(x, 70) for x in range(9, 28, 2)] + \
            [(x, 74) for x in range(18, 31, 2)] + [(x, 82) for x in range(22, 31, 2)] + \
            [(9, y) for y in range(74, 93, 2)] + [(17, y) for y in range(86, 93, 2)]
    if t.no == 17:
        rooms = [(x, 22) for x in range(12, 35, 2)]
    for r in rooms:
        assert t.get(*r) in (BED, STREET), (t.no, r, t.get(*r))
    for name, e in info['entries'].items():
        assert t.passable(*e) and t.get(*e) not in (1, 7, 15) and 1 < e[0] < 100 and 1 < e[1] < 100, (t.no, e)
        seen = t.reach(*e)
        near = lambda c: any((c[0] + dx, c[1] + dy) in seen for dx in (-1, 0, 1) for dy in (-1, 0, 1))
        for c in shop_cells + house_doors:
            assert near(c), (t.no, name, 'door', c)
        for r in rooms:
            assert r in seen, (t.no, name, 'room', r)
        if 'dock' in info:
            assert info['dock'] in seen
        assert any(x in (1, 100) or y in (1, 100) for x, y in seen), (t.no, 'no exit')
        lost = [(x, y) for y in range(1, N) for x in range(1, N) if t.get(x, y) == FLOOR and (x, y) not in seen]
        assert not lost, (t.no, name, 'unreachable flagstones', lost[:5])
    if 'harbour' in info:
        hx, hy = info['harbour']
        assert t.get(hx, hy) == WATER
        seen, q = {(hx, hy)}, deque([(hx, hy)])
        while q:
            x, y = q.popleft()
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    n = (x + dx, y + dy)
                    if 1 <= n[0] <= 100 and 1 <= n[1] <= 100 and n not in seen and t.get(*n) == WATER:
                        seen.add(n)
                        q.append(n)
        assert any(x in (1, 100) or y in (1, 100) for x, y in seen)
    for c in shop_cells:
        assert t.get(*c) not in (1, 7, 15) and not t.passable(*c) or t.get(*c) in (CDOOR, SIGN, ODOOR)
    for h in house_doors:
        assert all(cheb(h, s) >= 3 for s in shop_cells), (t.no, h)


def main():
    maps = {13: town13(), 14: town14(), 15: village15(), 16: town16(), 17: town17()}
    by_map = {}
    for c in CITIES:
        by_map.setdefault(c[5], []).append(c)
    house_plan = {14: [(0, 300000)], 13: [(1, 150000)]}
    shops, forsale, links = [], [], []
    for m, cities in sorted(by_map.items()):
        t, info = maps[m]
        kinds = list(EVERYDAY)
        for k in (9, 14, 15):
            if any(c[0] in RARE[k] for c in cities):
                kinds.append(k)
        if any(c[0] in TRAVEL for c in cities):
            kinds.insert(0, 10)
        slots, hdoors = place_merchants(t, info, kinds, len(house_plan.get(m, [])))
        t.clear_lots(set(slots.values()) | set(hdoors))
        for (city, price), d in zip(house_plan.get(m, []), hdoors):
            forsale.append((city, d, price))
        for c in cities:
            no = c[0]
            recs = []
            for k in EVERYDAY:
                recs.append((k, slots[k], NAMES[k][no]))
            inns = INNS[m]
            recs.insert(7, (8, inns[0], NAMES[8][no]))
            if len(inns) > 1:
                recs.insert(8, (8, inns[1], SECOND_TAVERN[no]))
            for k in (9, 14, 15):
                if no in RARE[k]:
                    recs.append((k, slots[k], NAMES[k][no]))
            if no in TRAVEL:
                recs.append((10, slots[10], TRAVEL[no]))
            for k, d, name in recs:
                assert name and len(name) <= 39, name
                shops.append((k, c, d, name))
    assert len(shops) == 151, len(shops)
    for t, info in maps.values():
        t.cover_blink()
    for m, (t, info) in maps.items():
        cells = sorted({s[2] for s in shops if s[1][5] == m})
        hd = [f[1] for f in forsale if CITIES[f[0]][5] == m]
        for c in cities_on(m):
            mine = [s[2] for s in shops if s[1][0] == c[0]]
            for i in range(len(mine)):
                for j in range(i + 1, len(mine)):
                    assert cheb(mine[i], mine[j]) >= 3, (c[1], mine[i], mine[j])
        check(t, info, cells, hd)
    write_all(maps, shops, forsale)


def cities_on(m):
    return [c for c in CITIES if c[5] == m]


def write_all(maps, shops, forsale):
    os.makedirs(OUT + '/maps', exist_ok=True)
    os.makedirs(OUT + '/links', exist_ok=True)
    notes = {
        13: ['The harbour town: a walled town on a southern shore. The high street runs',
             'from the north gate to the long jetty, where bought ships are moored.',
             'Cities on this map: Northwatch, Larkport.'],
        14: ['The four-gate town: an inland walled town round a market square, with',
             'the great inn north of the square. Cities: Radon, Sandhold, Elvenhold.'],
        15: ['The village: a hamlet over a brook. Travellers come in over the',
             'footbridge at the top; the lanes cross at the green.'],
        16: ['The basin town: a harbour town round a walled basin that opens to the',
             'sea; two inns stand by the west wall. Cities: Nichor, Talgon.'],
        17: ['The river town: old stone streets on both banks of a river, the long',
             'inn by the north wall and the temple square. Cities: Oldeford, Marduk.'],
    }
    names = {13: 'town13', 14: 'town14', 15: 'town15', 16: 'town16', 17: 'town17'}
    for m, (t, info) in maps.items():
        t.write('%s/maps/%s.map' % (OUT, names[m]), notes[m])
    with open(OUT + '/links/01_towns.txt', 'w') as f:
        f.write('# The nine cities. A town is entered at its gate (entry_x, entry_y);\n'
                '# cities on one town map differ by their merchants.\n')
        for c in CITIES:
            t, info = maps[c[5]]
            ex, ey = info['entries'][c[6]]
            f.write('no=%d quest_order=0 region=%d x=%d y=%d kind=5 map=%d name="%s" quest_item=0 '
                    'fare=%d entry_x=%d entry_y=%d\n' % (c[0], c[2], c[3], c[4], c[5], c[1], c[7], ex, ey))
    kind_names = {0: 'weapons', 1: 'armour', 2: 'potions', 3: 'jewellery', 4: 'scrolls and books',
                  5: 'robes', 6: 'staffs and sundries', 7: 'library', 8: 'tavern', 9: 'school',
                  10: 'travel agency', 11: 'food', 12: 'pawn shop', 13: 'temple', 14: 'cavaliers\' guild',
                  15: 'stables', 16: 'bank', 17: 'crafting supplies'}
    with open(OUT + '/shops.txt', 'w') as f:
        f.write('# The merchants of the nine cities, city by city. x, y is the merchant\'s\n'
                '# door or counter on the town map; the tavern stands at the inn\'s counter.\n')
        last = None
        for k, c, d, name in shops:
            if c != last:
                f.write('\n# %s (town map %d)\n' % (c[1], c[5]))
                last = c
            esc = name.replace('\\', '\\\\').replace('"', '\\"')
            f.write('kind=%-2d region=%-2d land_x=%d land_y=%d x=%d y=%d name="%s"\n'
                    % (k, c[2], c[3], c[4], d[0], d[1], esc))
    with open(OUT + '/forsale.txt', 'w') as f:
        f.write('# The two houses on offer, each at its door on a town map.\n')
        for city, d, price in forsale:
            c = CITIES[city]
            f.write('# a house in %s\nregion=%d land_x=%d land_y=%d door_x=%d door_y=%d price=%d\n'
                    % (c[1], c[2], c[3], c[4], d[0], d[1], price))
    with open(OUT + '/tr_ships.txt', 'w') as f:
        f.write('# The harbours where bought ships are moored: town map, x, y.\n'
                'town_map=13 x=47 y=98\ntown_map=16 x=60 y=83\n')


if __name__ == '__main__':
    main()
