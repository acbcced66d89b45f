#!/usr/bin/env python3
"""Checks the hand-drawn rooms against the door table and writes the map
files: 20 rows of 20 cells, each cell a tile character and one separator
(a space, the line end after the last cell of a row).

    python3 tools/maps/mapgen.py [output directory, default res/map]
"""

import os
import sys

from rooms import ROOMS, grid
from world import DOORS, MONSTER_ROOMS, OPPOSITE, RED_ROOMS, ROOM_TABLE, STEP, edge_cells

TILES = set(".ABCDabcdefhijklmnopqrstuvwxyz")
WALLS = set("bc")


def level_of(coords):
    return 1 if coords[1] >= -3 else 2


def check_doors(problems):
    """Every door leads to a known room and is matched on the other side."""
    for here, doors in DOORS.items():
        for edge, span in doors.items():
            there = (here[0] + STEP[edge][0], here[1] + STEP[edge][1])
            if there in MONSTER_ROOMS:
                if here not in RED_ROOMS:
                    problems.append(f"{here} {edge}: only red rooms open into a monster room")
                continue
            if there not in ROOM_TABLE:
                problems.append(f"{here} {edge}: {there} is not a room")
                continue
            if level_of(here) != level_of(there):
                problems.append(f"{here} {edge}: the levels do not touch")
            back = DOORS.get(there, {}).get(OPPOSITE[edge])
            if back != span:
                problems.append(f"{here} {edge} {span} does not match {there} {OPPOSITE[edge]} {back}")
            if span[1] - span[0] + 1 < 3 or span[0] < 1 or span[1] > 18:
                problems.append(f"{here} {edge}: door {span} too narrow or on a corner")


def check_room(name, problems):
    rows = grid(name)
    if len(rows) != 20 or any(len(r) != 20 for r in rows):
        lengths = [len(r) for r in rows]
        problems.append(f"{name}: rows {len(rows)}, lengths {lengths}")
        return
    for r, row in enumerate(rows):
        for c, ch in enumerate(row):
            if ch not in TILES:
                problems.append(f"{name}: unknown tile {ch!r} at column {c}, row {r}")
    users = [xy for xy, (m, _) in ROOM_TABLE.items() if m == name]
    door_sets = {tuple(sorted(DOORS[xy].items())) for xy in users}
    if len(door_sets) != 1:
        problems.append(f"{name}: its rooms {users} have different doors")
        return
    doors = DOORS[users[0]]
    for edge in "WENS":
        span = doors.get(edge)
        for i, (c, r) in enumerate(edge_cells(edge)):
            want_open = span is not None and span[0] <= i <= span[1]
            is_open = rows[r][c] not in WALLS
            if want_open != is_open:
                what = "open" if is_open else "walled"
                problems.append(f"{name}: {edge} edge column {c} row {r} is {what}")


def write_room(name, out_dir):
    text = "".join(" ".join(row) + "\n" for row in grid(name))
    with open(os.path.join(out_dir, name), "w", newline="\n") as f:
        f.write(text)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "res", "map")
    problems = []
    check_doors(problems)
    names = sorted({m for m, _ in ROOM_TABLE.values()})
    missing = set(names) ^ set(ROOMS)
    if missing:
        problems.append(f"rooms drawn and rooms in the table differ: {sorted(missing)}")
    for name in names:
        if name in ROOMS:
            check_room(name, problems)
    if problems:
        print("\n".join(problems))
        return 1
    os.makedirs(out_dir, exist_ok=True)
    for name in names:
        write_room(name, out_dir)
    print(f"wrote {len(names)} maps to {os.path.normpath(out_dir)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
