#!/usr/bin/env python3
"""Walks the winning route through the drawn rooms the way the game moves
the player, and reports what happens on the way.

The walker holds one arrow at a time (6 pixels a frame), stops within 3
pixels of each waypoint, and follows the game's rules: a move is undone when
the player's rectangle of the previous frame overlaps a wall, touching edges
count as contact, leaving the canvas changes the room, pickups are taken on
contact and stay taken per room data file.  Enemies and shots are not
simulated.

    python3 tools/maps/route.py          prints the walk, room by room
"""

import sys

from rooms import grid
from world import ROOM_TABLE, ROSTER

# The route: (room, waypoints).  A waypoint is a cell (column, row) for the
# player's top-left corner, reached by walking along one axis; "W", "E", "N"
# or "S" walks straight out through that edge.
ROUTE = [
    # level 1: the star road to the shop
    ((0, 0), ["W"]),
    ((1, 0), [(3, 10), "S"]),
    ((1, -1), ["S"]),
    ((1, -2), [(3, 10), "E"]),
    ((0, -2), [(11, 10), (11, 13), (11, 10), (16, 10), "N"]),
    # north to the red cellar for the third key
    ((0, -1), ["N"]),
    ((0, 0), [(16, 10), (10, 10), "N"]),
    ((0, 1), [(10, 2), "E"]),
    ((-1, 1), ["E"]),
    ((-2, 1), ["E"]),
    ((-3, 1), [(2, 2), (2, 17), (2, 2), "W"]),
    # back west and south through the shop to the red altar
    ((-2, 1), ["W"]),
    ((-1, 1), ["W"]),
    ((0, 1), [(10, 2), "S"]),
    ((0, 0), [(10, 10), (16, 10), "S"]),
    ((0, -1), ["S"]),
    ((0, -2), [(16, 10), "W"]),
    ((1, -2), [(3, 10), (3, 2), "W"]),
    ((2, -2), ["W"]),
    ((3, -2), ["W"]),
    ((4, -2), [(6, 2), "E"]),
    # east again and down into the vault
    ((3, -2), ["E"]),
    ((2, -2), ["E"]),
    ((1, -2), [(3, 2), (3, 10), (10, 10), "S"]),
    ((1, -3), [(10, 17)]),
    # level 2: west for the first key, east for the second
    ((1, -4), [(10, 13), "W"]),
    ((2, -4), [(13, 13), (13, 5), "W"]),
    ((3, -4), [(4, 5), "S"]),
    ((3, -5), [(4, 4), "W"]),
    ((4, -5), [(6, 4), "E"]),
    ((3, -5), [(16, 4), (16, 10), "E"]),
    ((2, -5), ["E"]),
    ((1, -5), ["E"]),
    ((0, -5), ["E"]),
    ((-1, -5), [(13, 10), "S"]),
    ((-1, -6), ["S"]),
    ((-1, -7), [(13, 2), (15, 2), (15, 16), "W"]),
    ((0, -7), ["W"]),
    ((1, -7), [(10, 16), "N"]),
    ((1, -6), [(10, 5)]),
    ((1, -8), []),
]

SOLID = set("bcvwxzpqr")
LOCK_KEY = {"p": "m", "q": "n", "r": "o"}
PICKUPS = set("aklmnowst")
FIRE = {"e": [(1, 0), (-1, 0), (0, 1), (0, -1)], "f": [(1, 0)], "h": [(-1, 0)], "i": [(0, 1)], "j": [(0, -1)]}


def overlap(a, b):
    """Rectangles (x, y, w, h) overlap or touch."""
    return a[0] <= b[0] + b[2] and b[0] <= a[0] + a[2] and a[1] <= b[1] + b[3] and b[1] <= a[1] + a[3]


def rect_of(pos):
    return (int(pos[0]), int(pos[1]), 35, 35)


class Foe:
    """An enemy while the player shares its room: chases (or, the face, follows its pattern)."""

    def __init__(self, spawn, w, h, profile, speed):
        self.x, self.y = float(spawn[0]), float(spawn[1])
        self.w, self.h, self.profile, self.speed = w, h, profile, speed
        self.vx = self.vy = 0.0
        self.rect = (int(self.x), int(self.y), w, h)
        rate = {1: 13, 7: 70}.get(profile)
        self.shooter = Shooter(self.x, self.y, rate, FIRE["e"]) if rate else None

    def step(self, player):
        self.x += self.vx * 6
        self.y += self.vy * 6
        self.rect = (int(self.x), int(self.y), self.w, self.h)
        px, py, s = player[0], player[1], self.speed
        if self.profile == 1:
            if py < 175:
                self.vx = self.vy = s
            else:
                if 175 < py < 350:
                    self.vx = -s
                elif px < 175:
                    self.vx = -s
                elif 175 < px < 350:
                    self.vx = s
                if 350 < py < 525:
                    self.vy = -s
                elif px < 175:
                    self.vy = -s
                elif 350 < px < 525:
                    self.vy = s
        else:
            if px > self.x:
                self.vx = s
            if self.x > px:
                self.vx = -s
            if py > self.y:
                self.vy = s
            if self.y > py:
                self.vy = -s
        bound = 700 - self.h // 2
        if self.x < 0:
            self.vx = s
        if self.x > bound:
            self.vx = -s
        if self.y < 0:
            self.vy = s
        if self.y > bound:
            self.vy = -s


class Shot:
    def __init__(self, x, y, dx, dy):
        self.x, self.y, self.dx, self.dy = x, y, dx, dy
        self.rect = (0, 0, 0, 0)

    def step(self):
        self.x += self.dx * 6
        self.y += self.dy * 6
        self.rect = (int(self.x), int(self.y), 35, 35)


class Shooter:
    def __init__(self, x, y, rate, directions):
        self.x, self.y, self.rate, self.directions, self.time = x, y, rate, directions, 0

    def tick(self):
        self.time += 1
        if self.time < self.rate:
            return []
        self.time = 0
        return [Shot(self.x, self.y, dx, dy) for dx, dy in self.directions]


class Walk:
    def __init__(self, out):
        self.out = out
        self.level = 1
        self.stars = 0
        self.hp = 200
        self.keys = set()
        self.taken = {}  # room data file -> set of cells
        self.pos = [350.0, 350.0]
        self.col = (350, 350, 35, 35)
        self.room = (0, 0)
        self.frames = 0
        self.events = []
        self.trails = []  # (room, [(x, y), ...]) per visit
        self.visits = []  # (room, map, arrival, waypoints, stars, hp, events) per visit
        self.build()

    def build(self):
        name, data = ROOM_TABLE[self.room]
        self.data = data
        self.tiles = {}
        for r, row in enumerate(grid(name)):
            for c, ch in enumerate(row):
                if ch in PICKUPS and (c, r) in self.taken.get(data, set()):
                    ch = "."
                self.tiles[(c, r)] = ch
        self.locks_open = set()
        self.foes = [Foe(*row[1:]) for row in ROSTER if row[0] == self.room]
        self.turrets = [Shooter(c * 35, r * 35, 40, FIRE[ch]) for (c, r), ch in self.tiles.items() if ch in FIRE]
        self.shots = []

    def hazards(self):
        """Enemies, turrets and their shots for one frame; returns the hit points they cost."""
        hurt = 0
        for foe in self.foes:
            hurt += overlap(foe.rect, self.col)
            foe.step(self.pos)
            if foe.shooter:
                foe.shooter.x, foe.shooter.y = foe.x, foe.y
                self.shots += foe.shooter.tick()
        for turret in self.turrets:
            self.shots += turret.tick()
        for shot in self.shots:
            hurt += overlap(shot.rect, self.col)
            shot.step()
        self.shots = [s for s in self.shots if -35 <= s.x <= 700 and -35 <= s.y <= 700]
        return hurt

    def walls(self):
        for cell, ch in self.tiles.items():
            if ch in SOLID and cell not in self.locks_open:
                yield cell

    def note(self, text):
        self.events.append(text)

    def take(self, cell):
        self.taken.setdefault(self.data, set()).add(cell)
        self.tiles[cell] = "."

    def react(self):
        """The tiles' reactions to the player's rectangle of this frame."""
        hurt = 0
        changed = None
        for cell, ch in list(self.tiles.items()):
            tile = (cell[0] * 35, cell[1] * 35, 35, 35)
            if ch in LOCK_KEY and LOCK_KEY[ch] in self.keys:
                self.locks_open.add(cell)
            if not overlap(tile, self.col):
                continue
            if ch == "a":
                self.stars += 1
                self.take(cell)
            elif ch == "l":
                self.hp = min(200, self.hp + 30)
                self.take(cell)
            elif ch in "kwt":
                self.note(f"RANDOM {ch} at {cell}")
                self.take(cell)
            elif ch == "s" and self.stars >= 10:
                self.stars -= 10
                self.note(f"bought a bear at {cell}")
                self.take(cell)
            elif ch == "m" and (self.level == 2 or self.stars >= 150):
                if self.level == 1:
                    self.stars -= 150
                self.keys.add("m")
                self.note(f"key m at {cell}, {self.stars} stars left")
                self.take(cell)
            elif ch in "no":
                self.keys.add(ch)
                self.note(f"key {ch} at {cell}")
                self.take(cell)
            elif ch == "d":
                hurt += 1
            elif ch in "xz":
                changed = ch
            elif ch in "ABCD":
                if ch not in self.events_signs:
                    self.events_signs.add(ch)
                    self.note(f"sign {ch}")
        if hurt:
            self.hp -= 1
            self.note(f"HURT by thorns in {self.room}")
        return changed

    def frame(self, vx, vy):
        self.frames += 1
        snap = self.col
        before = list(self.pos)
        self.pos[0] += vx * 6
        self.pos[1] += vy * 6
        self.col = rect_of(self.pos)
        old_walls = [(c * 35, r * 35, 35, 35) for c, r in self.walls()]
        changed = self.react()
        hurt = self.hazards()
        self.hp -= hurt
        self.foe_damage += hurt
        walls = old_walls
        if changed:
            self.change(changed)
            walls = old_walls + [(c * 35, r * 35, 35, 35) for c, r in self.walls()]
        if any(overlap(w, snap) for w in walls):
            self.pos = before
            if changed:
                self.note(f"PROBLEM: wall undo right after '{changed}' moved the player")
        self.trails[-1][1].append(tuple(self.pos))
        self.edges()

    def change(self, ch):
        if ch == "x":
            self.note(f"level exit with {self.stars} stars, keys {sorted(self.keys)}")
            self.level = 2
            self.keys = set()
            self.room = (1, -4)
            self.pos = [350.0, 350.0]
        else:
            self.note(f"boss exit, keys {sorted(self.keys)}")
            self.room = (1, -8)
            self.pos = [350.0, 100.0]
        self.build()

    def edges(self):
        x, y = self.room
        moved = False
        if self.pos[0] < -30:
            x, self.pos[0], moved = x + 1, 699.0, True
        if self.pos[0] > 700:
            x, self.pos[0], moved = x - 1, -29.0, True
        if self.pos[1] < -30:
            y, self.pos[1], moved = y + 1, 699.0, True
        if self.pos[1] > 700:
            y, self.pos[1], moved = y - 1, -29.0, True
        if moved:
            if (x, y) not in ROOM_TABLE:
                raise SystemExit(f"walked out of {self.room} into unknown or monster room {(x, y)}")
            self.room = (x, y)
            self.build()

    def walk_to(self, target):
        """Walks along one axis to a cell; returns False when stuck."""
        tx, ty = target[0] * 35, target[1] * 35
        dx, dy = tx - self.pos[0], ty - self.pos[1]
        axis = 0 if abs(dx) > abs(dy) else 1
        if abs(dx) >= 6 and abs(dy) >= 6:
            self.note(f"PROBLEM: waypoint {target} is not in line with {self.pos}")
        goal = tx if axis == 0 else ty
        start = self.room
        for _ in range(400):
            if self.room != start:
                return True
            d = goal - self.pos[axis]
            if abs(d) <= 3:
                return True
            v = 1 if d > 0 else -1
            last = self.pos[axis]
            self.frame(v if axis == 0 else 0, v if axis == 1 else 0)
            if self.pos[axis] == last:
                stuck = getattr(self, "stuck", 0) + 1
                self.stuck = stuck
                if stuck > 3:
                    self.note(f"PROBLEM: stuck at {self.pos} walking to {target}")
                    return False
            else:
                self.stuck = 0
        return False

    def walk_out(self, edge):
        start = self.room
        v = {"W": (-1, 0), "E": (1, 0), "N": (0, -1), "S": (0, 1)}[edge]
        for _ in range(400):
            self.frame(*v)
            if self.room != start:
                return True
        self.note(f"PROBLEM: could not leave {start} by {edge} from {self.pos}")
        return False

    def check_hedges(self, tiles):
        """Notes the passable walls that the walk goes through (a hidden way, or a mistake)."""
        crossed = set()
        for px, py in self.trails[-1][1]:
            x, y = int(px), int(py)
            for c in range(max(0, x // 35), min(20, (x + 34) // 35 + 1)):
                for r in range(max(0, y // 35), min(20, (y + 34) // 35 + 1)):
                    if tiles.get((c, r)) == "y":
                        crossed.add((c, r))
        if crossed:
            self.note(f"walks through {len(crossed)} passable walls")

    def check_fire(self, tiles):
        """Notes every turret whose line of fire the walk crosses."""
        trail = self.trails[-1][1]
        for (c, r), ch in tiles.items():
            if ch not in FIRE:
                continue
            for dx, dy in FIRE[ch]:
                x0, y0 = c * 35, r * 35
                x1 = 700 if dx > 0 else (0 if dx < 0 else x0 + 35)
                y1 = 700 if dy > 0 else (0 if dy < 0 else y0 + 35)
                lane = (min(x0, x1), min(y0, y1), abs(x1 - x0) or 35, abs(y1 - y0) or 35)
                if any(overlap(lane, rect_of(p)) for p in trail):
                    self.note(f"crosses the fire of turret {ch} at {(c, r)}")
                    break

    def run(self):
        for room, points in ROUTE:
            if room != self.room:
                self.note(f"PROBLEM: expected {room}, in {self.room}")
                return False
            self.events = []
            self.events_signs = set()
            self.trails.append((room, [tuple(self.pos)]))
            stars_in = self.stars
            arrival = (int(self.pos[0]), int(self.pos[1]))
            self.foe_damage = 0
            tiles_in = dict(self.tiles)
            f0 = self.frames
            for p in points:
                ok = self.walk_to(p) if isinstance(p, tuple) else self.walk_out(p)
                if not ok:
                    break
                if p in ("W", "E", "N", "S"):
                    break
            self.check_fire(tiles_in)
            self.check_hedges(tiles_in)
            if self.foe_damage:
                self.note(f"enemies and shots cost {self.foe_damage} hp")
            name = ROOM_TABLE[room][0]
            self.visits.append((room, name, arrival, points, self.stars, self.hp, list(self.events)))
            gained = self.stars - stars_in
            self.out(f"{str(room):9} {name:9} frames {self.frames - f0:4}  stars {self.stars:4} "
                     f"({gained:+d})  hp {self.hp:4}  {'; '.join(self.events)}")
            if any("PROBLEM" in e for e in self.events):
                return False
        self.out(f"total frames {self.frames}")
        return True


def markdown(walk):
    """The route as a table for the documentation."""
    print("| step | room | map | arrives at (px) | walk to (cells) | stars after | notes |")
    print("|---|---|---|---|---|---|---|")
    for i, (room, name, arrival, points, stars, hp, events) in enumerate(walk.visits, 1):
        walk_to = " > ".join(p if isinstance(p, str) else f"({p[0]},{p[1]})" for p in points) or "fight"
        notes = "; ".join(e for e in events if not e.startswith("sign"))
        print(f"| {i} | ({room[0]}, {room[1]}) | {name} | {arrival[0]}, {arrival[1]} | {walk_to} | {stars} | {notes} |")


def main():
    walk = Walk(print if "--markdown" not in sys.argv else (lambda line: None))
    ok = walk.run()
    if "--markdown" in sys.argv:
        markdown(walk)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
