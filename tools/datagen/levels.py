#!/usr/bin/env python3
"""Writes the level files: the first five, content/data/levels/level-NN.lvl
(the tutorial's three among them), and each stage's own levels of the voyage,
content/data/levels/stageSS-LL.lvl, laid out from recipes.

Each layout is a list of table cards in drawing order (later cards lie above
the earlier ones they overlap) with their obstacles, and a deck. The files are
written in the level editor's own form.

The voyage's levels come from layout recipes (peaks, pyramids, arches,
bridges, waves, islands), turned by the stage's place on the voyage: later
stages lay more cards in deeper layers over a smaller deck, and carry more of
the obstacles their map stop is known for (storms off Gullrock, rocks and the
hammer from the cay on, water and then snow in the north, everything at the
end). Nothing is random: the same recipe always writes the same file. Before writing, every pair of cards
is tested with the card outline (92 x 132, corners of radius 7, as the game's
mask): cards that overlap must stand less than 150 apart, or the game would
draw one over the other without counting it as covered.

Run from the repository root: python3 tools/datagen/levels.py [ROOT]
(ROOT, the repository by default, is where content/ is written; `make
check-data` writes into a scratch folder and compares with what is committed).
"""
import functools
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import stages  # noqa: E402  (the stages say how many levels each holds and what they are called)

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
    return overlap_at(b["x"] - a["x"], b["y"] - a["y"])


@functools.lru_cache(maxsize=None)
def overlap_at(dx, dy):
    """Whether two outlines whose centres lie (dx, dy) apart share a pixel."""
    if abs(dx) >= W or abs(dy) >= H:
        return False
    if abs(dx) <= W - 16 and abs(dy) <= H - 16:
        return True  # the straight edges overlap, the rounded corners play no part
    a, b = {"x": 0, "y": 0}, {"x": dx, "y": dy}
    left, right = max(a["x"], b["x"]) - HX, min(a["x"], b["x"]) - HX + W
    top, bottom = max(a["y"], b["y"]) - HY, min(a["y"], b["y"]) - HY + H
    for py in range(top, bottom):
        for px in range(left, right):
            if inside(px - a["x"] + HX + 0.5, py - a["y"] + HY + 0.5) and \
               inside(px - b["x"] + HX + 0.5, py - b["y"] + HY + 0.5):
                return True
    return False


def check(name, cards):
    if not clearable(cards, covered_by(cards)):
        raise SystemExit("%s: some cards can never be reached (rocks over the hammer, or snow over water)" % name)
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


def write(name, cards, deck, background=1):
    check(name, cards)
    lines = ["level {", ""]
    lines += ["\tdata {", "\t\tdeckDim = 478, 670", "\t\tnumerRewersu = 0", "\t\tbackground = %d" % background,
              "\t\tscore = 0",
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


# --- the voyage's recipes -------------------------------------------------------------
# Every recipe takes the depth d (0 at the start of the voyage, 1 at its end)
# and returns the cards in drawing order. The area for card centres: the top
# keeps clear of the figures panel, which would hide the cards at the peaks.
LEFT, RIGHT, TOP, BOTTOM = 47 + 8, 1024 - 47 - 8, 115, 590 - 67 - 8


def rows_of(n_rows, widths, top, dy, dx=96, shift=None, cx=512):
    """Rows of cards centred on cx, each row above (covering) the one before."""
    rows = []
    for r in range(n_rows):
        w = widths[r]
        off = shift(r) if shift else 0
        rows.append([card(cx + off + (i - (w - 1) / 2) * dx, top + r * dy) for i in range(w)])
    return rows


def r_pyramid(d):
    """One pyramid of six rows, apex first; each row covers the one above it
    (a seventh row makes the apex too deep to reach in most deals)."""
    n = 6
    return [c for row in rows_of(n, list(range(1, n + 1)), TOP, min(70, (BOTTOM - TOP) // (n - 1)), 96) for c in row]


def r_twin_pyramids(d):
    n = 4 + round(d)
    dy = min(75, (BOTTOM - TOP) // (n - 1))
    cards = []
    for cx in (272, 752):
        cards += [c for row in rows_of(n, list(range(1, n + 1)), TOP, dy, 96, cx=cx) for c in row]
    return cards


def r_peaks(d):
    """Three peaks over a row: rows of 3, 6, 9 (and 10 deeper in the voyage)."""
    rows = peaks(top=TOP + 20, dy=92 if d < 0.5 else 100)
    return [c for row in rows for c in row]


def r_arches(d):
    count = 10 + round(4 * d)
    cards = arch(270, 470, 185, count) + arch(754, 470, 185, count)
    if d > 0.5:
        cards += [card(512 + (i - 1) * 96, 380) for i in range(3)]
    return cards


def r_bridge(d):
    """A span of two rows between two piers; the piers lie on the span's ends."""
    y0 = TOP + 40
    span = [card(176 + i * 96, y0) for i in range(8)]
    deck = [card(224 + i * 96, y0 + 55) for i in range(7)]
    piers = []
    height = 3 + round(2 * d)
    for x in (176, 848):
        piers += [card(x, y0 + 110 + k * 60) for k in range(height)]
    keel = [card(512 + (i - 1.5) * 96, y0 + 150) for i in range(4)] if d > 0.3 else []
    return span + deck + keel + piers


def r_waves(d):
    """Rows that swell and fall, each over the one before."""
    n = 3 + round(2 * d)
    widths = [8 - (r % 2) for r in range(n)]
    dy = min(80, (BOTTOM - TOP - 40) // (n - 1))
    cards = []
    for r in range(n):
        for i in range(widths[r]):
            x = 512 + (i - (widths[r] - 1) / 2) * 100
            y = TOP + 20 + r * dy + 18 * math.sin(i * 0.9 + r * 1.3)
            cards.append(card(x, y))
    return cards


def r_islands(d):
    """Small heaps spread over the table, a cap on each."""
    centres = [(180, 185), (512, 185), (844, 185), (300, 420), (724, 420)]
    if d > 0.5:
        centres.append((512, 440))
    cards = []
    for cx, cy in centres:
        base = [card(cx - 48, cy - 40), card(cx + 48, cy - 40)]
        mid = [card(cx - 48, cy + 25), card(cx + 48, cy + 25)]
        cap = [card(cx, cy + 10)]
        cards += base + mid + cap
    return cards


RECIPES = [r_pyramid, r_peaks, r_waves, r_bridge, r_islands, r_arches, r_twin_pyramids]

# The obstacles each map stop is known for, and the first stage of the last stop.
STOP_OBSTACLES = {1: (), 2: ("storm",), 3: ("rocks", "storm"), 4: ("rocks", "water"), 5: ("storm", "water"),
                  6: ("water", "snow"), 7: ("water", "rocks"), 8: ("rocks", "storm"),
                  9: ("rocks", "water", "snow", "storm")}
FLAG = {"rocks": "utrudnienie1", "water": "utrudnienie2", "snow": "utrudnienie3", "storm": "utrudnienie4"}


def covered_by(cards):
    """For every card, the later cards that overlap it (the game's cover test)."""
    over = [[] for _ in cards]
    for i, a in enumerate(cards):
        for j in range(i + 1, len(cards)):
            b = cards[j]
            if math.hypot(a["x"] - b["x"], a["y"] - b["y"]) < 150 and overlap(a, b):
                over[i].append(j)
    return over


def clearable(cards, over):
    """Whether every card can leave the table whatever the faces: a free card
    goes unless rocks hold it (until the hammer is free) or snow does (while
    water is left); the hammer leaves as soon as it is free. A layout that
    fails holds cards no play can ever reach."""
    left = set(range(len(cards)))
    while left:
        water = any(cards[i]["utrudnienie2"] for i in left)
        hammer = any(cards[i]["id"] == 105 for i in left)
        free = [i for i in left if not any(j in left for j in over[i])]
        gone = [i for i in free if not (cards[i]["utrudnienie1"] and hammer and not cards[i]["forceSide"])
                and not (cards[i]["utrudnienie3"] and water)]
        if not gone:
            return False
        left -= set(gone)
    return True


def place_obstacles(cards, kinds, count, stage_id, level):
    """Obstacles on covered cards (a free card with rocks could never be
    reached before the hammer), spread over the layout by a fixed stride so
    the file is the same every time. Rocks bring the hammer, under few cards
    and never beneath rocks; snow never lies over water (it thaws only once
    the water is gone, so water beneath it could never be reached)."""
    if not kinds or count == 0:
        return
    over = covered_by(cards)
    above = [set() for _ in cards]  # every card lying over this one, however high
    for i in reversed(range(len(cards))):
        for j in over[i]:
            above[i] |= {j} | above[j]
    covered = [i for i, o in enumerate(over) if o]
    hammer = None
    if "rocks" in kinds:
        shallow = sorted(covered, key=lambda i: (len(above[i]), -i))
        hammer = shallow[(stage_id + level) % min(3, len(shallow))]
        cards[hammer]["id"] = 105

    def allowed(i, kind):
        if i == hammer or any(cards[i][f] for f in FLAG.values()):
            return False
        cards[i][FLAG[kind]] = 1
        ok = clearable(cards, over)
        cards[i][FLAG[kind]] = 0
        return ok

    stride = 7 + (stage_id + level) % 5
    k = (stage_id * 3 + level) % len(covered)
    placed = 0
    for n in range(len(covered) * 2):
        if placed >= count:
            break
        kind = kinds[placed % len(kinds)]
        i = covered[(k + n * stride) % len(covered)]
        if allowed(i, kind):
            cards[i][FLAG[kind]] = 1
            placed += 1
    if any(c["utrudnienie3"] for c in cards) and not any(c["utrudnienie2"] for c in cards):
        # Snow thaws once the water is gone: there must be water to clear.
        for i in covered:
            if allowed(i, "water"):
                cards[i]["utrudnienie2"] = 1
                break


# Fewer cards make a level over before it starts; more crowd the table.
MIN_CARDS, MAX_CARDS = 20, 40


def voyage_level(stage_id, level):
    """The stage's level `level` (from 1): a recipe, its depth and its obstacles."""
    stop = next(s[1] for s in stages.STAGES if s[0] == stage_id)
    voyage = (stage_id - 1) / 32  # 0 on the first stage after the tutorial, 1 on the last
    d = min(1.0, max(0.0, voyage + 0.04 * (level - 1)))
    recipe = RECIPES[(stage_id * 3 + level) % len(RECIPES)]
    cards = recipe(d)
    if not MIN_CARDS <= len(cards) <= MAX_CARDS:
        raise SystemExit("stage %d level %d: %s lays %d cards; a level holds %d to %d" %
                         (stage_id, level, recipe.__name__, len(cards), MIN_CARDS, MAX_CARDS))
    kinds = STOP_OBSTACLES[stop]
    place_obstacles(cards, kinds, round(len(kinds) * (1 + 2 * voyage)) if kinds else 0, stage_id, level)
    tables = len(cards)
    obstacles = sum(1 for c in cards for f in FLAG.values() if c[f])
    # Every obstacle is paid for with two more deck cards, snow (which holds a
    # whole corner of the layout until the water is gone) with four.
    snow = sum(c["utrudnienie3"] for c in cards)
    deck = max(22, round(38 - 8 * voyage - 0.15 * tables)) + 2 * obstacles + 2 * snow
    # Early on, a few covered cards show their faces from the start.
    shown = max(0, 3 - round(6 * voyage))
    over = covered_by(cards)
    for i in [i for i, o in enumerate(over) if o][:shown]:
        if cards[i]["id"] == 0:
            cards[i]["forceSide"] = 1
    return cards, deck


if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    for n, make in enumerate((level_01, level_02, level_03, level_04, level_05), 1):
        cards, deck_size = make()
        dealt = number_faces(cards)
        write("level-%02d.lvl" % n, cards, deck_for(dealt, deck_size))
        print("level-%02d.lvl: %d cards, %d in the deck" % (n, len(cards), deck_size))
    for stage_id, *_ in stages.STAGES:
        if stage_id == 0:
            continue  # the tutorial plays the first files
        for level in range(1, stages.level_count(stage_id) + 1):
            cards, deck_size = voyage_level(stage_id, level)
            dealt = number_faces(cards)
            name = pathlib.Path(stages.level_file(stage_id, level)).name
            write(name, cards, deck_for(dealt, deck_size), background=stage_id + 1)
    print("voyage: %d level files" % sum(stages.level_count(s[0]) for s in stages.STAGES if s[0]))
