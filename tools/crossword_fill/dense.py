#!/usr/bin/env python3
"""Fills a board drawn by hand, for a puzzle whose size annealing does not reach.

Level 2 puzzle 16 (22 Down words, the last three numbered 24, 26 and 27) is a comb: Down words
hang from the words of row 0, five three-letter Down words bridge rows 3 to 5, and the Down words
of rows 5 to 7 end on the Across words of row 7.

  dense.py [--seed S] [--tries N] --exclude data/crosswords/level2.txt
"""
import argparse, random, re, sys, os
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fill

BOARD = [
    "OOOOOOOOO#OOOOOOO#",
    "O#O#O#O#O#O#O#O#O#",
    "O#O#O#O#O#O#O#O#O#",
    "OOO#OOO#OOO#OO#OOO",
    "#O###O###O###O#O##",
    "OOO#OOO#OOO#OOOOO#",
    "O#O#O#O#O#O###O#O#",
    "OOO#OOO#OOO###OOO#",
]

ap = argparse.ArgumentParser()
ap.add_argument('--seed', type=int, default=0)
ap.add_argument('--tries', type=int, default=30)
ap.add_argument('--exclude', action='append', default=[])
a = ap.parse_args()
mask = [ch == 'O' for row in BOARD for ch in row]
cost, h, d, _ = fill.analyse(mask, 18, fill.SIZES[2][15], 0, None, 2, 16)
assert cost == 0, cost
words = fill.load_words(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'words.txt'), 2)
prefer = {w: 0 for w in fill.harder_words(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'words.txt'))}
banned = set()
for path in a.exclude:
    for line in open(path):
        m = re.match(r'^\s*\d+\s+([A-Z]+)\s', line)
        if m:
            banned.add(m.group(1))
for seed in range(a.seed, a.seed + a.tries):
    filler = fill.Filler(words, banned, fill.Preferring(seed, prefer))
    slots = [{'dir': 'A', 'cells': r, 'forced': None} for r in h] + \
            [{'dir': 'D', 'cells': r, 'forced': None} for r in d]
    assign = filler.fill(slots, limit=400000)
    if assign:
        print(fill.write(2, 16, mask, slots, assign, words))
        break
