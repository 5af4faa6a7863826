#!/usr/bin/env python3
"""Writes content/data/cards.dat and content/data/cardSets.txt.

The catalogue lists the 52 standard faces first (ids 1 to 52: Ace to King of
hearts, spades, diamonds and clubs; dealing relies on this order, which gives
a table of the first faces every rank and both colours), then the
fixed card 104, the hammer 105, the swords 202 to 214, the magic faces 301 to
352 and the dice card 1000. The pictures come from tools/contentgen.

Run from the repository root: python3 tools/datagen/cards.py [ROOT]
(ROOT, the repository by default, is where content/ is written; `make
check-data` writes into a scratch folder and compares with what is committed).
"""
import pathlib
import sys

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
DATA = ROOT / "content/data"
RANKS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]
SUITS = [1, 2, 3, 4]  # hearts, spades, diamonds, clubs
SEQ = {"A": 14, "K": 13, "Q": 12, "J": 11}

# Face pictures: path, "frame width, height, count" (see the catalogue loader).
IMAGES = [
    ("#SET#", "94 134 52"),
    ("gfx/cards/special.png", "94 134 3"),
    ("gfx/cards/swords.png", "94 134 13"),
    ("gfx/cards/magic.png", "94 134 52"),
]

SETS = [
    (1, "gfx/cards/sets/classic.png", "gfx/cards/sets/classic-preview.png"),
    (2, "gfx/cards/sets/sea.png", "gfx/cards/sets/sea-preview.png"),
]


def seq(rank):
    return SEQ.get(rank) or int(rank)


def entries():
    cards = []
    for s, suit in enumerate(SUITS):
        for r, rank in enumerate(RANKS):
            cards.append((s * 13 + r + 1, 1, s * 13 + r, rank, suit))
    cards.append((104, 2, 0, "A", 0))
    cards.append((105, 2, 1, "", 0))
    for frame, rank in enumerate(["2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"]):
        cards.append((200 + seq(rank), 3, frame, rank, 0))
    for standard in list(cards[:52]):
        face_id, _, frame, rank, suit = standard
        cards.append((300 + face_id, 4, frame, rank, suit))
    cards.append((1000, 2, 2, "", 0))
    return cards


def write_cards():
    lines = ["cards {", "\timgs = %d" % len(IMAGES)]
    for n, (path, geometry) in enumerate(IMAGES, 1):
        lines.append('\timg%d = "%s", "%s"' % (n, path, geometry))
    cards = entries()
    lines.append("\ti = %d" % len(cards))
    for n, (face_id, img, frame, rank, suit) in enumerate(cards, 1):
        lines += ["\tc%d {" % n, "\t\tid = %d" % face_id, "\t\timg = %d" % img, "\t\tframe = %d" % frame,
                  '\t\tnazwa = "%s"' % rank, "\t\tkolor = %d" % suit, "\t}", ""]
    lines += ["}", ""]
    (DATA / "cards.dat").write_text("\n".join(lines))


def write_sets():
    lines = ["sets {", "\ti = %d" % len(SETS)]
    for n, (set_id, url, img) in enumerate(SETS, 1):
        lines += ["\tset%d {" % n, "\t\tid = %d" % set_id, '\t\turl = "%s"' % url, '\t\timg = "%s"' % img, "\t}", ""]
    lines += ["}", ""]
    (DATA / "cardSets.txt").write_text("\n".join(lines))


if __name__ == "__main__":
    DATA.mkdir(parents=True, exist_ok=True)
    write_cards()
    write_sets()
