#!/usr/bin/env python3
"""Replaces puzzles of a level file with freshly filled ones, keeping the others.

  regen.py data/crosswords/level1.txt LEVEL NUMBER... [--seed S]

The words of the kept puzzles stay out of the new ones; puzzles are written in number order.
"""
import argparse, re, subprocess, sys, tempfile, os

here = os.path.dirname(os.path.abspath(__file__))


def split(text):
    head, blocks, cur, num = [], {}, None, None
    for line in text.splitlines(keepends=True):
        m = re.match(r'^puzzle\s+(\d+)\s*$', line)
        if m:
            num = int(m.group(1))
            blocks[num] = [line]
        elif num is None:
            head.append(line)
        else:
            blocks[num].append(line)
    return ''.join(head), {n: ''.join(b).rstrip('\n') + '\n' for n, b in blocks.items()}


def join(head, blocks):
    return head.rstrip('\n') + '\n\n' + '\n'.join(blocks[n] for n in sorted(blocks))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('file')
    ap.add_argument('level', type=int)
    ap.add_argument('numbers', type=int, nargs='+')
    ap.add_argument('--seed', type=int, default=7)
    a = ap.parse_args()
    head, blocks = split(open(a.file).read())
    for n in a.numbers:
        blocks.pop(n, None)
    with tempfile.NamedTemporaryFile('w', suffix='.txt', delete=False) as keep:
        keep.write(join(head, blocks))
    out = subprocess.run([sys.executable, os.path.join(here, 'fill.py'), str(a.level)] + [str(n) for n in a.numbers]
                         + ['--seed', str(a.seed), '--exclude', keep.name], capture_output=True, text=True)
    sys.stderr.write(out.stderr)
    _, fresh = split(out.stdout)
    blocks.update(fresh)
    open(a.file, 'w').write(join(head, blocks))
    print('replaced', sorted(fresh))


if __name__ == '__main__':
    main()
