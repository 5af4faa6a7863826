#!/usr/bin/env python3
"""Writes the first level files, content/data/levels/level-NN.lvl.

Each layout is a list of table cards in drawing order (later cards lie above
the earlier ones they overlap) with their obstacles, and a deck. The files are
written in the level editor's own form. Before writing, every pair of cards
is tested with the card outline (92 x 132, corners of radius 7, as the game's
mask): cards that overlap must stand less than 150 apart, or the game would
draw one over the other without counting it as covered.

Run from the repository root: python3 tools/datagen/levels.py [ROOT]
(ROOT, the repository by default, is where content/ is written; `make
check-data` writes into a scratch folder and compares with what is committed).
"""
import math
import pathlib
import sys

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
OUT = ROOT / "content/data/levels"

W, H = 94, 134
HX, HY = 47, 67


def inside(x, y):
    """Whether the outline's pixel centre (x, y) lies on the card body."""
    if x < 1 or y < 1 or x > 93 or y > 133:
        return False
    r = 7
    for cx, cy, test in ((1 + r, 1 + r, lambda: x < 1 + r and y < 1 + r),
                         (93 - r, 1 + r, lambda: x > 93 - r and y < 1 + r),
                         (1 + r, 133 - r, lambda: x < 1 + r and y > 133 - r),
                         (93 - r, 133 - r, lambda: x > 93 - r and y > 133 - r)):
        if test():
            return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return True


def overlap(a, b):
    left, right = max(a["x"], b["x"]) - HX, min(a["x"], b["x"]) - HX + W
    top, bottom = max(a["y"], b["y"]) - HY, min(a["y"], b["y"]) - HY + H
    for py in range(top, bottom):
        for px in range(left, right):
            if inside(px - a["x"] + HX + 0.5, py - a["y"] + HY + 0.5) and \
               inside(px - b["x"] + HX + 0.5, py - b["y"] + HY + 0.5):
                return True
    return False


def check(name, cards):
    for i, a in enumerate(cards):
        for b in cards[i + 1:]:
            dist = math.hypot(a["x"] - b["x"], a["y"] - b["y"])
            if dist >= 150 and overlap(a, b):
                raise SystemExit("%s: cards at (%d,%d) and (%d,%d) overlap %.1f apart" %
                                 (name, a["x"], a["y"], b["x"], b["y"], dist))
            if dist < 1:
                raise SystemExit("%s: two cards at (%d,%d)" % (name, a["x"], a["y"]))
        if not (W // 2 <= a["x"] <= 1024 - W // 2 and H // 2 <= a["y"] <= 590 - H // 2):
            raise SystemExit("%s: card at (%d,%d) leaves the table" % (name, a["x"], a["y"]))


def card(x, y, face=0, **flags):
    c = {"x": int(round(x)), "y": int(round(y)), "id": face, "forceSide": 0,
         "utrudnienie1": 0, "utrudnienie2": 0, "utrudnienie3": 0, "utrudnienie4": 0}
    c.update(flags)
    return c


def peaks(top=150, dy=92):
    """Three peaks over a row of ten: rows of 3, 6, 9 and 10 cards."""
    row2 = [512 + (i - 4) * 96 for i in range(9)]
    rows = [
        [row2[i] + 96 for i in (0, 3, 6)],
        [row2[i] + 48 for i in (0, 1, 3, 4, 6, 7)],
        row2,
        [512 + (i - 4.5) * 96 for i in range(10)],
    ]
    return [[card(x, top + r * dy) for x in row] for r, row in enumerate(rows)]


def pyramid(rows=7, top=120, dy=60):
    return [[card(512 + (i - r / 2) * 96, top + r * dy) for i in range(r + 1)] for r in range(rows)]


def arch(cx, cy, radius, count, start=180, end=0):
    """Cards along an arc from its two feet up to the top; the feet lie above."""
    pts = [(cx + radius * math.cos(math.radians(start + (end - start) * k / (count - 1))),
            cy - radius * math.sin(math.radians(start + (end - start) * k / (count - 1)))) for k in range(count)]
    # Drawing order: the top of the arch first, its feet last (they are free first).
    order = sorted(range(count), key=lambda k: pts[k][1])
    return [card(*pts[k]) for k in order]


def number_faces(cards):
    """Standard faces in order (the deal replaces them); fixed and hammer cards keep theirs."""
    n = 0
    for c in cards:
        if c["id"] == 0:
            c["id"] = n % 52 + 1
            n += 1
    return n


def deck_for(dealt, size):
    return [(dealt + k) % 52 + 1 for k in range(size)]


def level_01():
    rows = pyramid()
    rows[6][0]["forceSide"] = 1
    rows[2][1]["forceSide"] = 1
    return [c for row in rows for c in row], 24


def level_02():
    rows = peaks()
    for c in rows[0]:
        c["utrudnienie1"] = 1
    rows[1][2]["id"] = 105  # the hammer, under the middle peak's right side
    return [c for row in rows for c in row], 24


def level_03():
    rows = pyramid()
    for r, i in ((6, 1), (6, 5), (5, 3)):
        rows[r][i]["utrudnienie2"] = 1
    for r, i in ((1, 0), (1, 1), (2, 1)):
        rows[r][i]["utrudnienie3"] = 1
    return [c for row in rows for c in row], 24


def level_04():
    cards = arch(270, 470, 190, 13) + arch(754, 470, 190, 13)
    by_height = sorted(cards, key=lambda c: c["y"])
    for c in by_height[:4]:
        c["utrudnienie4"] = 1
    fixed = card(512, 215, 104)
    return cards + [fixed], 22


def level_05():
    rows = peaks(top=150, dy=90)
    for c in (rows[2][0], rows[2][8]):
        c["utrudnienie2"] = 1
    for c in (rows[1][0], rows[1][5]):
        c["utrudnienie4"] = 1
    for c in rows[0]:
        c["utrudnienie3"] = 1
    rows[2][4]["forceSide"] = 1  # covered, yet shown face up
    return [c for row in rows for c in row], 26


def write(name, cards, deck):
    check(name, cards)
    lines = ["level {", ""]
    lines += ["\tdata {", "\t\tdeckDim = 478, 670", "\t\tnumerRewersu = 0", "\t\tbackground = 1", "\t\tscore = 0",
              "\t\tsoundId = 1", "\t}", ""]
    lines += ["\tspecs {", "\t\tutrudnienie1 = 0", "\t\tutrudnienie2 = 0", "\t}", ""]
    lines += ["\tdeck {", "\t\ti = %d" % len(deck)]
    lines += ["\t\tdeckCard%d = %d" % (n, face) for n, face in enumerate(deck, 1)]
    lines += ["\t}", ""]
    lines += ["\tcards {", "\t\ti = %d" % len(cards)]
    for n, c in enumerate(cards, 1):
        lines += ["\t\tcard%d {" % n, "\t\t\tid = %d" % c["id"], "\t\t\tdim = %d, %d" % (c["x"], c["y"]),
                  "\t\t\tforceSide = %d" % c["forceSide"]]
        lines += ["\t\t\tutrudnienie%d = %d" % (k, c["utrudnienie%d" % k]) for k in (1, 2, 3, 4)]
        lines += ["\t\t}", ""]
    lines += ["\t}", ""]
    lines += ["\tspot {", "\t\ti = 0", "\t}", "", "}", ""]
    (OUT / name).write_text("\n".join(lines))


if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    for n, make in enumerate((level_01, level_02, level_03, level_04, level_05), 1):
        cards, deck_size = make()
        dealt = number_faces(cards)
        write("level-%02d.lvl" % n, cards, deck_for(dealt, deck_size))
        print("level-%02d.lvl: %d cards, %d in the deck" % (n, len(cards), deck_size))
