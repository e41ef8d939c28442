#!/usr/bin/env python3
"""Writes the clues of the level files back into words.txt: Level 1's as the second field,
Level 2's as the third, so a regenerated board starts from the edited clues. The two puzzles
given whole are left out; END keeps its clue per level in the files only.

  harvest.py data/crosswords/level1.txt data/crosswords/level2.txt
"""
import os, re, sys

GIVEN = {(1, 1), (2, 3)}
here = os.path.dirname(os.path.abspath(__file__))
clues = {1: {}, 2: {}}
for level, path in ((1, sys.argv[1]), (2, sys.argv[2])):
    number = None
    for line in open(path):
        m = re.match(r'^puzzle\s+(\d+)', line)
        if m:
            number = int(m.group(1))
        e = re.match(r'^\s*\d+\s+([A-Z]+)\s+(.*)$', line.rstrip('\n'))
        if e and (level, number) not in GIVEN and e.group(1) != 'END':
            clues[level][e.group(1)] = e.group(2).strip()
path = os.path.join(here, 'words.txt')
out = []
for line in open(path).read().split('\n'):
    if line and not line.startswith('#'):
        fields = line.split('|')
        w = fields[0]
        first = clues[1].get(w, fields[1])
        second = clues[2].get(w, fields[2] if len(fields) > 2 else '')
        line = w + '|' + first + ('|' + second if second and second != first else '')
    out.append(line)
open(path, 'w').write('\n'.join(out))
