#!/usr/bin/env python3
"""Writes the quest's catalogue: the stages, the map stops and the magic-card table.

  content/data/stages.dat       the 34 stages (ids 0 to 33) with their markers,
                                objectives, level files and unlock conditions
  content/data/mapStages.dat    the nine map stops (islands) with their routes
  content/data/magics.dat       magic cards per overall level number
  content/txt/en/stagesNames.txt, content/txt/en/mapStages.txt   their names

Every fact lives once, in the tables below; the files are derived from them
and checked before anything is written: every id is unique, every reference
names something that exists, every stage can be reached from the first, the
objectives fit the panel (one to three, at most one of each kind) and every
level file is there.

Run from the repository root: python3 tools/datagen/stages.py [ROOT]
(ROOT, the repository by default, is where content/ is written; `make
check-data` writes into a scratch folder and compares with what is committed).
"""
import math
import pathlib
import sys

REPO = pathlib.Path(__file__).resolve().parents[2]
ROOT = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else REPO

# The tutorial's level files, relative to the game folder; every other stage
# deals from its own files, laid out by levels.py (level_file below).
TUTORIAL_FILES = ["data/levels/level-%02d.lvl" % n for n in range(1, 4)]

# Objective kinds (typ): what the level-end summary judges on the stage record.
SCORE, PERFECTS, DRIVE, CARDS_LEFT = 0, 1, 2, 3

# The map stops in voyage order: id (= group number), name, point on the chart.
# Stop 1 is the home harbour; stop 6 lies in the polar waters the chart's inset shows.
STOPS = [
    (1, "Quillmere Harbour", (150, 620)),
    (2, "Gullrock Isles", (310, 500)),
    (3, "Palm Shade Cay", (200, 320)),
    (4, "Lantern Quay", (390, 190)),
    (5, "Broadside Straits", (570, 320)),
    (6, "Frostmere Reach", (830, 140)),
    (7, "Drowned Bell Shoals", (720, 400)),
    (8, "Torchlight Caverns", (520, 560)),
    (9, "Black Squall Deep", (860, 560)),
]

# The stages in catalogue order: (id, stop, name, special). A stop's ordinary
# stages form the voyage's chain; its special stage is a side quest.
STAGES = [
    (0, 1, "The Harbour Lessons", False),
    (1, 1, "Casting Off", False),
    (2, 1, "The Breakwater", False),
    (3, 2, "Gullrock Landing", False),
    (4, 2, "The Nesting Cliffs", False),
    (5, 2, "Feather Reef", False),
    (6, 2, "The Gull Queen's Roost", True),
    (7, 3, "Coconut Strand", False),
    (8, 3, "Turtle Lagoon", False),
    (9, 3, "The Shell Market", False),
    (10, 3, "Sunset Hammock", True),
    (11, 4, "The Rope-Walk", False),
    (12, 4, "Chandler's Row", False),
    (13, 4, "The Customs House", False),
    (14, 4, "The Smugglers' Cellar", True),
    (15, 5, "Gunsmoke Narrows", False),
    (16, 5, "The Privateer's Wake", False),
    (17, 5, "Chain Shot Pass", False),
    (18, 5, "The Admiral's Prize", True),
    (19, 6, "The Ice Gate", False),
    (20, 6, "Floe Fields", False),
    (21, 6, "The Aurora Watch", False),
    (22, 6, "The Frozen Galleon", True),
    (23, 7, "The Shoal Markers", False),
    (24, 7, "The Sunken Belfry", False),
    (25, 7, "Kelp Forest", False),
    (26, 7, "The Captain's Locker", True),
    (27, 8, "The Sea Cave Mouth", False),
    (28, 8, "Dripstone Hall", False),
    (29, 8, "The Glinting Vein", False),
    (30, 8, "The Hoard Chamber", True),
    (31, 9, "The Gathering Storm", False),
    (32, 9, "The Eye of the Squall", False),
    (33, 9, "The Last Chart", False),
]

MARKER_DISTANCE = 62  # how far a stage marker stands from its stop's point


def level_count(stage_id):
    """The tutorial teaches over three levels, the first voyage is short, then stages grow."""
    if stage_id == 0:
        return 3
    if stage_id == 1:
        return 2
    return min(3 + stage_id // 6, 8)


def level_file(stage_id, level):
    """The file of a stage's level (from 1), relative to the game folder."""
    if stage_id == 0:
        return TUTORIAL_FILES[level - 1]
    return "data/levels/stage%02d-%02d.lvl" % (stage_id, level)


def objectives(stage_id, levels):
    """Goals that fit the stage, set from what the solver's players make of
    its levels (docs/levels-report.md): the score asked of each level and the
    longest drive grow along the voyage, the cards allowed to stay shrink, and
    the last stops ask for cleared tables."""
    if stage_id == 0:
        return [(CARDS_LEFT, 12 * levels)]
    if stage_id <= 2:
        return [(SCORE, 350 * levels)]
    goals = [(SCORE, (400 + 10 * stage_id) * levels)]
    if stage_id % 2 == 1:
        goals.append((CARDS_LEFT, (4 if stage_id < 12 else 3) * levels))
    if stage_id >= 7 and stage_id % 3 == 0:
        goals.append((DRIVE, 6 + stage_id // 8))
    if stage_id >= 15 and stage_id % 3 == 2:
        goals.append((PERFECTS, 1 if stage_id < 27 else 2))
    return goals[:3]


def magic_cards(stage_id, level):
    """Magic cards a level holds: none on the first stages, then on every other level, later on each."""
    if stage_id < 2 or level > level_count(stage_id):
        return 0
    return 1 if stage_id >= 24 or level % 2 == 1 else 0


def stops_stages(stop_id):
    return [s for s in STAGES if s[1] == stop_id]


def unlock_conditions():
    """The chain: each ordinary stage needs the ordinary stage before it; a
    special stage opens with its stop's first stage and can be entered once
    every other stage of its stop is passed."""
    unlock, special = {}, {}
    previous = None
    for stage_id, stop, _, is_special in STAGES:
        if is_special:
            own = [s[0] for s in stops_stages(stop) if not s[3]]
            unlock[stage_id] = [own[0]]
            special[stage_id] = own
        else:
            unlock[stage_id] = [previous] if previous is not None else []
            previous = stage_id
    return unlock, special


def marker_positions():
    """Stage markers fan out around their stop, away from the chart's edges."""
    points = {}
    for stop_id, _, (x, y) in STOPS:
        members = stops_stages(stop_id)
        centre_angle = math.atan2(384 - y, 512 - x)  # toward the chart's middle
        spread = math.radians(55)
        for k, stage in enumerate(members):
            angle = centre_angle + (k - (len(members) - 1) / 2) * spread
            points[stage[0]] = (int(round(x + MARKER_DISTANCE * math.cos(angle))),
                                int(round(y + MARKER_DISTANCE * math.sin(angle))))
    return points


def route_pieces(a, b):
    """Two gently curved pieces from a to b: (pa, pb, m) with m the control point."""
    (ax, ay), (bx, by) = a, b
    mx, my = (ax + bx) / 2, (ay + by) / 2
    nx, ny = -(by - ay), bx - ax
    length = math.hypot(nx, ny) or 1
    bend = 0.12 * math.hypot(bx - ax, by - ay)
    mid = (int(round(mx + nx / length * bend * 0.5)), int(round(my + ny / length * bend * 0.5)))
    pieces = []
    for start, end in (((ax, ay), mid), (mid, (bx, by))):
        cx, cy = (start[0] + end[0]) / 2, (start[1] + end[1]) / 2
        pieces.append((start, end, (int(round(cx + nx / length * bend * 0.25)),
                                    int(round(cy + ny / length * bend * 0.25)))))
    return pieces


def check(unlock, special, points):
    ids = [s[0] for s in STAGES]
    if ids != list(range(34)):
        raise SystemExit("stages: the ids must be 0 to 33 in order, found %s" % ids)
    stop_ids = [s[0] for s in STOPS]
    if stop_ids != list(range(1, len(STOPS) + 1)):
        raise SystemExit("mapStages: each stop's id must equal its group number")
    for stage_id, stop, name, _ in STAGES:
        if stop not in stop_ids:
            raise SystemExit("stage %d: map stop %d does not exist" % (stage_id, stop))
        if not name or any(ord(c) < 32 or ord(c) > 126 for c in name):
            raise SystemExit("stage %d: its name must be plain printable text" % stage_id)
        n = level_count(stage_id)
        if not 1 <= n <= 10:
            raise SystemExit("stage %d: %d levels; a stage holds 1 to 10" % (stage_id, n))
        goals = objectives(stage_id, n)
        kinds = [g[0] for g in goals]
        if not 1 <= len(goals) <= 3 or len(set(kinds)) != len(kinds):
            raise SystemExit("stage %d: objectives %s; one to three, at most one of each kind" % (stage_id, goals))
        for condition in unlock[stage_id] + special.get(stage_id, []):
            if condition not in ids or condition == stage_id:
                raise SystemExit("stage %d: condition %d names no other stage" % (stage_id, condition))
        x, y = points[stage_id]
        if not (20 <= x <= 1004 and 20 <= y <= 748):
            raise SystemExit("stage %d: marker (%d,%d) leaves the chart" % (stage_id, x, y))
    if level_count(0) < 3 or level_count(1) < 2:
        raise SystemExit("the tutorial needs three levels and the first voyage two")
    # Every stage becomes available by passing stages in some order.
    passed, changed = set(), True
    while changed:
        changed = False
        for stage_id in ids:
            if stage_id not in passed and all(c in passed for c in unlock[stage_id]) and \
                    all(c in passed for c in special.get(stage_id, [])):
                passed.add(stage_id)
                changed = True
    if passed != set(ids):
        raise SystemExit("stages never reachable: %s" % sorted(set(ids) - passed))
    for stage_id in ids:
        for level in range(1, level_count(stage_id) + 1):
            path = level_file(stage_id, level)
            if not ((ROOT / "content" / path).is_file() or (REPO / "content" / path).is_file()):
                raise SystemExit("level file %s does not exist; run tools/datagen/levels.py first" % path)


def number(value):
    return str(int(value)) if float(value).is_integer() else repr(float(value))


def stages_dat(unlock, special, points):
    stop_points = {s[0]: s[2] for s in STOPS}
    out = ["stages {", "\ti = %d" % (len(STAGES) - 1)]
    for n, (stage_id, stop, _, is_special) in enumerate(STAGES):
        x, y = points[stage_id]
        levels = level_count(stage_id)
        goals = objectives(stage_id, levels)
        out += ["\tstage%d {" % n,
                "\t\tmyPoint = %d" % stop,
                "\t\tid = %d" % stage_id,
                "\t\tdim = %d, %d" % (x, y),
                "\t\ttitle = %d" % (n + 1),
                "\t\timg = 0, 1",
                "\t\tupOrDown = %d" % (1 if y < stop_points[stop][1] else 0),
                "\t\tobjectives {", "\t\t\ti = %d" % len(goals)]
        out += ["\t\t\tobjective%d = %d, %s" % (j, typ, number(value)) for j, (typ, value) in enumerate(goals, 1)]
        out += ["\t\t}", "\t\tlevels {", "\t\t\ti = %d" % levels]
        out += ["\t\t\tlevel%d = \"%s\"" % (j, level_file(stage_id, j)) for j in range(1, levels + 1)]
        out += ["\t\t}", "\t\tunlockConditions {", "\t\t\ti = %d" % len(unlock[stage_id])]
        out += ["\t\t\tunlockedStage%d = %d" % (j, c) for j, c in enumerate(unlock[stage_id], 1)]
        out += ["\t\t}", "\t\tspecStageConditions {", "\t\t\tspecStage = %d" % (1 if is_special else 0)]
        if is_special:
            out += ["\t\t\ti = %d" % len(special[stage_id])]
            out += ["\t\t\tunlockedStage%d = %d" % (j, c) for j, c in enumerate(special[stage_id], 1)]
        out += ["\t\t}", "\t}"]
    out.append("}")
    return "\n".join(out) + "\n"


def map_stages_dat():
    points = {s[0]: s[2] for s in STOPS}
    out = ["mapStages {", "\ti = %d" % len(STOPS)]
    for index, (stop_id, _, (x, y)) in enumerate(STOPS):
        members = [s[0] for s in stops_stages(stop_id)]
        ordinary = [s[0] for s in stops_stages(stop_id) if not s[3]]
        following = [s[0] for s in stops_stages(stop_id + 1) if not s[3]]
        neighbours = [n for n in (stop_id - 1, stop_id + 1) if n in points]
        out += ["\tstage%d {" % stop_id,
                "\t\tid = %d" % stop_id,
                "\t\tdim = %d, %d" % (x, y),
                # Shown once its first stage is available; passed once the next stop's is.
                "\t\tcondition = %d" % (-1 if stop_id == 1 else ordinary[0]),
                "\t\tpassedCond = %d" % (following[0] if following else -2),
                "\t\ttitle = %d" % (index + 1),
                "\t\troutes = %d" % len(neighbours),
                "\t\tstages = %d" % len(members)]
        out += ["\t\tstage%d = %d" % (k, s) for k, s in enumerate(members, 1)]
        out.append("\t\tallstages = %d" % len(members))
        out += ["\t\tallstage%d = %d" % (k, s) for k, s in enumerate(members, 1)]
        # The reader takes a group's entries before its sub-groups.
        for r, to in enumerate(neighbours, 1):
            pieces = route_pieces((x, y), points[to])
            out += ["\t\troute%d {" % r, "\t\t\tstageTo = %d" % to, "\t\t\tlines = %d" % len(pieces)]
            out += ["\t\t\tline%d = %d, %d, %d, %d, %d, %d" % (l, pa[0], pa[1], pb[0], pb[1], m[0], m[1])
                    for l, (pa, pb, m) in enumerate(pieces, 1)]
            out.append("\t\t}")
        out.append("\t}")
    out.append("}")
    return "\n".join(out) + "\n"


def magics_dat():
    rows = 33 * 10  # overall numbers 1 to 330: stages 1 to 33, ten levels each
    out = ["magics {", "\ti = %d" % rows]
    for n in range(1, rows + 1):
        stage_id, level = (n + 9) // 10, (n + 9) % 10 + 1
        out.append("\tlevel%d = %d" % (n, magic_cards(stage_id, level)))
    out.append("}")
    return "\n".join(out) + "\n"


def main():
    unlock, special = unlock_conditions()
    points = marker_positions()
    check(unlock, special, points)
    data = ROOT / "content/data"
    texts = ROOT / "content/txt/en"
    data.mkdir(parents=True, exist_ok=True)
    texts.mkdir(parents=True, exist_ok=True)
    (data / "stages.dat").write_text(stages_dat(unlock, special, points))
    (data / "mapStages.dat").write_text(map_stages_dat())
    (data / "magics.dat").write_text(magics_dat())
    (texts / "stagesNames.txt").write_text("".join(s[2] + "\n" for s in STAGES))
    (texts / "mapStages.txt").write_text("".join(s[1] + "\n" for s in STOPS))
    found = sum(magic_cards(s[0], l) for s in STAGES for l in range(1, level_count(s[0]) + 1))
    print("stages: %d stages, %d levels, %d magic cards to find on the voyage" %
          (len(STAGES), sum(level_count(s[0]) for s in STAGES), found))


if __name__ == "__main__":
    main()
