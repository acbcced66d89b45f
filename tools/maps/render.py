#!/usr/bin/env python3
"""Draws the rooms as pictures for looking at the design: one square per
tile, the enemies' spawn boxes in red outline and the winning route as a
white trail.  Writes one PNG per map file and one overview per level.

    python3 tools/maps/render.py OUTPUT_DIRECTORY
"""

import os
import struct
import sys
import zlib

from rooms import grid
from route import Walk
from world import RED_ROOMS, ROOM_TABLE, ROSTER

FLOOR = {1: (222, 214, 160), "red": (196, 128, 118), 2: (176, 206, 214)}
COLOURS = {
    "b": (92, 62, 42), "c": (120, 120, 120), "y": (52, 128, 52), "a": (250, 210, 20),
    "l": (150, 90, 40), "k": (220, 60, 200), "w": (240, 140, 20), "d": (120, 0, 70),
    "e": (240, 90, 120), "f": (240, 90, 120), "h": (240, 90, 120), "i": (240, 90, 120),
    "j": (240, 90, 120), "v": (20, 20, 20), "m": (220, 30, 30), "n": (30, 170, 30),
    "o": (40, 80, 230), "p": (220, 30, 30), "q": (30, 170, 30), "r": (40, 80, 230),
    "s": (150, 90, 40), "t": (220, 60, 200), "u": (220, 30, 30), "A": (255, 255, 255),
    "B": (255, 255, 255), "C": (255, 255, 255), "D": (255, 255, 255), "x": (30, 0, 50),
    "z": (30, 0, 50),
}
SIZE = 20  # pixels per tile


class Picture:
    def __init__(self, w, h, colour=(0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(colour) * w for _ in range(h)]

    def put(self, x, y, colour):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][3 * x:3 * x + 3] = colour

    def box(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.px[y][3 * x:3 * x + 3] = colour

    def outline(self, x0, y0, x1, y1, colour):
        for x in range(x0, x1):
            self.put(x, y0, colour)
            self.put(x, y1 - 1, colour)
        for y in range(y0, y1):
            self.put(x0, y, colour)
            self.put(x1 - 1, y, colour)

    def save(self, path):
        raw = b"".join(b"\0" + bytes(row) for row in self.px)
        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


def draw_tile(pic, ch, x, y, s, floor):
    pic.box(x, y, x + s, y + s, floor)
    col = COLOURS.get(ch)
    if col is None:
        return
    q = s // 4
    if ch in "bc":
        pic.box(x, y, x + s, y + s, col)
        pic.outline(x, y, x + s, y + s, tuple(v // 2 for v in col))
    elif ch == "y":
        pic.box(x + 1, y + 1, x + s - 1, y + s - 1, col)
    elif ch == "a":
        for i in range(q, s - q):
            half = min(i - q, s - q - 1 - i)
            pic.box(x + s // 2 - half, y + i, x + s // 2 + half + 1, y + i + 1, col)
    elif ch in "pqrvwxz":
        pic.box(x + 1, y + 1, x + s - 1, y + s - 1, col)
        pic.outline(x + 1, y + 1, x + s - 1, y + s - 1, (255, 255, 255) if ch in "xz" else (0, 0, 0))
    elif ch in "efhij":
        pic.box(x + q, y + q, x + s - q, y + s - q, col)
        dx, dy = {"e": (0, 0), "f": (1, 0), "h": (-1, 0), "i": (0, 1), "j": (0, -1)}[ch]
        for k in range(s // 2):
            pic.put(x + s // 2 + dx * k, y + s // 2 + dy * k, (0, 0, 0))
    elif ch in "ABCD":
        pic.box(x + q, y + q, x + s - q, y + s // 2, col)
        pic.box(x + s // 2 - 1, y + s // 2, x + s // 2 + 1, y + s - 2, (90, 60, 40))
    else:
        pic.box(x + q, y + q, x + s - q, y + s - q, col)
        if ch in "stu":
            pic.outline(x + 1, y + 1, x + s - 1, y + s - 1, (0, 200, 220))


def floor_of(coords):
    if coords in RED_ROOMS:
        return FLOOR["red"]
    return FLOOR[1] if coords[1] >= -3 else FLOOR[2]


def draw_room(pic, name, coords, ox, oy, s, trails):
    for r, row in enumerate(grid(name)):
        for c, ch in enumerate(row):
            draw_tile(pic, ch, ox + c * s, oy + r * s, s, floor_of(coords))
    k = s / 35.0
    for room, (px, py), w, h, _, _ in ROSTER:
        if room == coords:
            pic.outline(ox + int(px * k), oy + int(py * k), ox + int((px + w) * k), oy + int((py + h) * k),
                        (255, 0, 0))
    for room, points in trails:
        if room == coords:
            for px, py in points:
                pic.box(ox + int((px + 15) * k), oy + int((py + 15) * k),
                        ox + int((px + 20) * k) + 1, oy + int((py + 20) * k) + 1, (255, 255, 255))


def overview(level, trails, s):
    rooms = [xy for xy in ROOM_TABLE if (xy[1] >= -3) == (level == 1)]
    xs = [x for x, _ in rooms]
    ys = [y for _, y in rooms]
    gap = 4
    cell = 20 * s + gap
    pic = Picture((max(xs) - min(xs) + 1) * cell, (max(ys) - min(ys) + 1) * cell, (30, 30, 30))
    for xy in rooms:
        ox = (max(xs) - xy[0]) * cell  # west on the left
        oy = (max(ys) - xy[1]) * cell  # north on top
        draw_room(pic, ROOM_TABLE[xy][0], xy, ox, oy, s, trails)
    return pic


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/quorvel_maps"
    os.makedirs(out, exist_ok=True)
    walk = Walk(lambda line: None)
    walk.run()
    for name in sorted({m for m, _ in ROOM_TABLE.values()}):
        users = [xy for xy, (m, _) in ROOM_TABLE.items() if m == name]
        pic = Picture(20 * SIZE, 20 * SIZE)
        for xy in users:
            draw_room(pic, name, xy, 0, 0, SIZE, walk.trails)
        pic.save(os.path.join(out, name + ".png"))
    for level in (1, 2):
        overview(level, walk.trails, 6).save(os.path.join(out, f"level{level}.png"))
    print(f"pictures in {out}")


if __name__ == "__main__":
    main()
