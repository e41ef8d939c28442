#!/usr/bin/env python3
"""Sets the clues of the generated puzzles of a level file to those of words.txt.

  resync.py data/crosswords/levelN.txt LEVEL KEEP_NUMBER...   (puzzles whose clues are kept as they are)

The reverse, words.txt learning the clues of the level files, is harvest.py.
"""
import os, re, sys
from fill import load_words

path, level, keep = sys.argv[1], int(sys.argv[2]), {int(n) for n in sys.argv[3:]}
words = load_words(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'words.txt'), level)
words['END'] = 'THE FINISH OR CONCLUSION' if level == 1 else 'THE LAST PART'
out, current = [], None
for line in open(path):
    m = re.match(r'^puzzle\s+(\d+)', line)
    if m:
        current = int(m.group(1))
    e = re.match(r'^(\s*\d+\s+)([A-Z]+)(\s+)(.*)$', line.rstrip('\n'))
    if e and current not in keep and e.group(2) in words:
        line = '%s%s%s%s\n' % (e.group(1), e.group(2), e.group(3), words[e.group(2)])
    out.append(line)
open(path, 'w').writelines(out)
