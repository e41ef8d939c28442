#!/usr/bin/env python3
"""Searches crossword boards for the built-in catalogue (a development tool, not shipped).

For each wanted puzzle it anneals a pattern of open and blocked cells until the runs give the
puzzle's size (Across and Down words, longest word, highest number), then fills the runs from
words.txt by backtracking. Writes the puzzles in the format of data/crosswords/level*.txt.
Level 2 boards hold longer words, and their fill takes the harder words of words.txt first;
Level 1 leaves those words to Level 2. Exclude the other level's file to keep the levels apart.

  fill.py LEVEL NUMBER... [--seed S] [--exclude data/crosswords/levelN.txt]
"""
import argparse, math, os, random, re, sys
from collections import defaultdict

ROWS = 8
SIZES = {
    1: [(11, 9, 7, 19), (10, 11, 9, 19), (13, 10, 6, 19), (11, 10, 10, 19), (11, 7, 7, 18),
        (8, 10, 7, 16), (8, 8, 8, 14), (10, 13, 8, 21), (10, 8, 6, 15), (8, 8, 8, 14),
        (11, 11, 7, 21), (12, 10, 7, 18), (11, 10, 8, 19), (10, 8, 7, 15), (8, 9, 9, 17),
        (15, 14, 7, 26), (13, 11, 8, 21), (9, 12, 7, 20), (11, 14, 7, 22), (13, 14, 8, 25)],
    2: [(14, 11, 9, 24), (11, 15, 8, 22), (11, 11, 8, 20), (13, 12, 7, 23), (14, 16, 8, 27),
        (15, 14, 8, 28), (11, 11, 9, 20), (12, 11, 8, 20), (14, 16, 8, 25), (10, 13, 9, 23),
        (12, 13, 10, 25), (13, 15, 8, 23), (11, 13, 9, 22), (10, 10, 10, 19), (12, 16, 10, 27),
        (15, 22, 9, 31), (15, 15, 8, 27), (13, 10, 10, 20), (14, 13, 8, 23), (15, 15, 8, 26)],
}
# Columns of open cells that are no Down word, per puzzle.
SPARE = {(1, 14): 1, (1, 17): 1, (2, 18): 2, (2, 19): 1}
# The densest boards may have more knots and two-letter words.
BLOCK = {(2, 16): 0.5, (1, 16): 1}
TWOS = {(2, 16): 6, (1, 16): 2}
TABU = set()
LOOSE = set()
# Level 2 is the harder level: its boards hold longer words, on average at least this many letters
# as the given Level 2 puzzle does, or at least MAX_LETTERS in all where a board has many words
# (more than that leaves the annealing no board to find).
MIN_AVERAGE = {2: 5.0}
MAX_LETTERS = 128
# Puzzles answering END, and in which direction.
END = {(1, 2): 'D', (1, 16): 'A', (2, 5): 'D', (2, 14): 'A'}


def stock_fillers():
    """The stock fillers of adult crosswords, as the build-time check lists them."""
    here = os.path.dirname(os.path.abspath(__file__))
    source = open(os.path.join(here, '..', '..', 'src', 'core', 'crossword_stock_fillers.cpp')).read()
    return set(re.findall(r'"([A-Z]+)"', source))


def load_words(path, level=1):
    """Answer -> clue; a third field, where present, is the harder clue Level 2 gives. The stock
    fillers of adult crosswords are left out: the check allows a Level 2 puzzle one at most."""
    words = {}
    fillers = stock_fillers()
    for line in open(path):
        line = line.rstrip('\n')
        if not line or line.startswith('#'):
            continue
        fields = line.split('|')
        if fields[0] in fillers:
            continue
        words[fields[0]] = fields[2] if level == 2 and len(fields) > 2 else fields[1]
    return words


def harder_words(path):
    """The words of the section that Level 2 prefers, after its "# Harder words" heading."""
    text = open(path).read()
    if '\n# Harder words' not in text:
        return set()
    part = text.split('\n# Harder words', 1)[1]
    return {l.split('|')[0] for l in part.splitlines() if '|' in l and not l.startswith('#')}


class Preferring(random.Random):
    """Shuffles candidates, then orders them by rank (lower first)."""
    def __init__(self, seed, rank):
        super().__init__(seed)
        self.rank = rank

    def shuffle(self, x):
        super().shuffle(x)
        x.sort(key=lambda w: self.rank.get(w, 1) if isinstance(w, str) else 0)


def runs(mask, cols):
    """Horizontal and vertical runs of two or more open cells: lists of cell lists."""
    h, v = [], []
    for r in range(ROWS):
        c = 0
        while c < cols:
            if mask[r * cols + c]:
                s = c
                while c < cols and mask[r * cols + c]:
                    c += 1
                if c - s >= 2:
                    h.append([r * cols + x for x in range(s, c)])
            else:
                c += 1
    for c in range(cols):
        r = 0
        while r < ROWS:
            if mask[r * cols + c]:
                s = r
                while r < ROWS and mask[r * cols + c]:
                    r += 1
                if r - s >= 2:
                    v.append([x * cols + c for x in range(s, r)])
            else:
                r += 1
    return h, v


def analyse(mask, cols, want, spare, end_dir, level, number):
    A, D, L, H = want
    h, v = runs(mask, cols)
    hcov = set(x for run in h for x in run)
    # Spare columns: short vertical runs whose cells all lie on Across words.
    candidates = [run for run in v if len(run) <= 3 and all(x in hcov for x in run)]
    cost = 0.0
    chosen = []
    if spare:
        if len(candidates) < spare:
            cost += 3 * (spare - len(candidates))
        chosen = candidates[:spare]
    down = [run for run in v if run not in chosen]
    cov = hcov | set(x for run in down for x in run)
    opened = [i for i, o in enumerate(mask) if o]
    cost += 2 * sum(1 for i in opened if i not in cov)
    cost += 2 * abs(len(h) - A) + 2 * abs(len(down) - D)
    starts = set(run[0] for run in h) | set(run[0] for run in down)
    cost += 2 * abs(len(starts) - H)
    longest = max([len(r) for r in h + down] or [0])
    cost += 2 * abs(longest - L)
    cost += sum(len(r) - 10 for r in h if len(r) > 10) * 3
    if level in MIN_AVERAGE and (level, number) != (2, 16):
        letters = sum(len(r) for r in h + down)
        cost += max(0, min(math.ceil(MIN_AVERAGE[level] * (A + D)), MAX_LETTERS) - letters) * 0.5
    # No 2 by 2 block of open cells: such knots are hard to fill and unlike the given boards.
    for r in range(ROWS - 1):
        for c in range(cols - 1):
            i = r * cols + c
            if mask[i] and mask[i + 1] and mask[i + cols] and mask[i + cols + 1]:
                cost += BLOCK.get((level, number), 2)
    twos = sum(1 for r in h + down if len(r) == 2)
    # Level 2 reads harder without two-letter words, as its given puzzle has none.
    cost += max(0, twos - TWOS.get((level, number), 1 if level == 1 else 0)) * 1.0
    # One board, all connected.
    if opened and (level, number) not in LOOSE:
        seen = {opened[0]}
        stack = [opened[0]]
        while stack:
            i = stack.pop()
            r, c = divmod(i, cols)
            for j, ok in ((i - 1, c > 0), (i + 1, c < cols - 1), (i - cols, r > 0), (i + cols, r < ROWS - 1)):
                if ok and mask[j] and j not in seen:
                    seen.add(j)
                    stack.append(j)
        cost += 2 * (len(opened) - len(seen))
    if end_dir:
        pool = h if end_dir == 'A' else down
        if not any(len(r) == 3 for r in pool):
            cost += 2
    if (level, number) == (2, 16):
        numbers = {s: k + 1 for k, s in enumerate(sorted(starts))}
        dn = sorted(numbers[r[0]] for r in down)
        if len(dn) >= 22:
            cost += sum(abs(a - b) for a, b in zip(dn[19:22], (24, 26, 27))) * 0.5
        else:
            cost += 2
    return cost, h, down, chosen


def anneal(cols, want, spare, end_dir, level, number, rng, steps=60000):
    if (level, number) == (2, 16):
        steps = 200000
    n = ROWS * cols
    mask = [rng.random() < 0.5 for _ in range(n)]
    cost = analyse(mask, cols, want, spare, end_dir, level, number)[0]
    t = 2.0
    for step in range(steps):
        i = rng.randrange(n)
        mask[i] = not mask[i]
        new = analyse(mask, cols, want, spare, end_dir, level, number)[0]
        if new <= cost or rng.random() < math.exp((cost - new) / t):
            cost = new
            if cost == 0:
                return mask
        else:
            mask[i] = not mask[i]
        t = max(0.05, t * 0.9998)
    return None


def tabu(cols, want, spare, end_dir, level, number, rng, steps=3000, tenure=12):
    """Tabu search over single-cell flips, for the boards annealing rarely hits exactly."""
    n = ROWS * cols
    mask = [rng.random() < 0.45 for _ in range(n)]
    recent = {}
    cost = analyse(mask, cols, want, spare, end_dir, level, number)[0]
    for step in range(steps):
        if cost == 0:
            return mask
        best, best_i = None, None
        order = list(range(n))
        rng.shuffle(order)
        for i in order:
            mask[i] = not mask[i]
            c = analyse(mask, cols, want, spare, end_dir, level, number)[0]
            mask[i] = not mask[i]
            if recent.get(i, -1) > step and c >= cost:
                continue
            if best is None or c < best:
                best, best_i = c, i
        if best_i is None:
            continue
        mask[best_i] = not mask[best_i]
        recent[best_i] = step + tenure + rng.randrange(5)
        cost = best
    return mask if cost == 0 else None


class Filler:
    def __init__(self, words, banned, rng):
        self.words = words
        self.rng = rng
        self.by_len = defaultdict(list)
        self.index = defaultdict(set)
        for w in words:
            if w in banned or w == 'END':
                continue
            self.by_len[len(w)].append(w)
            for p, ch in enumerate(w):
                self.index[(len(w), p, ch)].add(w)

    def candidates(self, slot, letters, used, forced):
        if slot['forced']:
            w = slot['forced']
            ok = all(letters.get(x) in (None, w[p]) for p, x in enumerate(slot['cells']))
            return [w] if ok else []
        n = len(slot['cells'])
        pool = None
        for p, x in enumerate(slot['cells']):
            ch = letters.get(x)
            if ch:
                s = self.index.get((n, p, ch), set())
                pool = s if pool is None else pool & s
                if not pool:
                    return []
        pool = self.by_len[n] if pool is None else list(pool)
        return [w for w in pool if w not in used]

    def fill(self, slots, limit=20000):
        letters = {}
        counts = defaultdict(int)
        used = set()
        assign = {}
        self.nodes = 0

        def place(k, w):
            for p, x in enumerate(slots[k]['cells']):
                letters[x] = w[p]
                counts[x] += 1
            used.add(w)
            assign[k] = w

        def unplace(k):
            w = assign.pop(k)
            used.discard(w)
            for x in slots[k]['cells']:
                counts[x] -= 1
                if counts[x] == 0:
                    del letters[x]

        def solve():
            self.nodes += 1
            if self.nodes > limit:
                return False
            best, best_c = None, None
            for k in range(len(slots)):
                if k in assign:
                    continue
                c = self.candidates(slots[k], letters, used, None)
                if not c:
                    return False
                if best is None or len(c) < len(best_c):
                    best, best_c = k, c
                    if len(c) == 1:
                        break
            if best is None:
                return True
            self.rng.shuffle(best_c)
            for w in best_c[:200]:
                place(best, w)
                if solve():
                    return True
                unplace(best)
            return False

        return dict(assign) if solve() else None


def make(level, number, words, banned, rng, tries=200, prefer=None):
    cols = 13 if level == 1 else 18
    want = SIZES[level][number - 1]
    spare = SPARE.get((level, number), 0)
    end_dir = END.get((level, number))
    filler = Filler(words, banned, Preferring(rng.random(), prefer) if prefer else rng)
    for attempt in range(tries):
        search = tabu if (level, number) in TABU else anneal
        mask = search(cols, want, spare, end_dir, level, number, rng)
        if mask is None:
            continue
        _, h, down, chosen = analyse(mask, cols, want, spare, end_dir, level, number)
        slots = [{'dir': 'A', 'cells': r, 'forced': None} for r in h] + \
                [{'dir': 'D', 'cells': r, 'forced': None} for r in down]
        if end_dir:
            threes = [s for s in slots if s['dir'] == end_dir and len(s['cells']) == 3]
            rng.choice(threes)['forced'] = 'END'
        for f in range(5):
            assign = filler.fill(slots)
            if assign:
                return mask, slots, assign, chosen
    return None


def write(level, number, mask, slots, assign, words):
    cols = 13 if level == 1 else 18
    starts = sorted(set(s['cells'][0] for s in slots))
    num = {s: k + 1 for k, s in enumerate(starts)}
    lines = ['puzzle %d' % number]
    for r in range(ROWS):
        row = ''
        for c in range(cols):
            i = r * cols + c
            row += '*' if not mask[i] else ('1' if i in num else ' ')
        lines.append('|%s|' % row)
    for d, title in (('A', 'across'), ('D', 'down')):
        lines.append(title)
        items = sorted((num[s['cells'][0]], assign[k]) for k, s in enumerate(slots) if s['dir'] == d)
        for n, w in items:
            clue = words.get(w, 'THE FINISH OR CONCLUSION' if level == 1 else 'THE LAST PART')
            lines.append('%2d  %-10s %s' % (n, w, clue))
    return '\n'.join(lines) + '\n'


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('level', type=int)
    ap.add_argument('numbers', type=int, nargs='+')
    ap.add_argument('--seed', type=int, default=1)
    ap.add_argument('--exclude', action='append', default=[])
    ap.add_argument('--words', default=__file__.rsplit('/', 1)[0] + '/words.txt')
    a = ap.parse_args()
    rng = random.Random(a.seed)
    words = load_words(a.words, a.level)
    # Level 2 prefers the harder words, Level 1 leaves them to it.
    harder = harder_words(a.words)
    prefer = {w: 0 for w in harder} if a.level == 2 else None
    if a.level == 1:
        words = {w: c for w, c in words.items() if w not in harder}
    banned = set()
    for path in a.exclude:
        for line in open(path):
            m = re.match(r'^\s*\d+\s+([A-Z]+)\s', line)
            if m:
                banned.add(m.group(1))
    for number in a.numbers:
        result = make(a.level, number, words, banned, rng, prefer=prefer)
        if not result:
            print('# puzzle %d: no board found' % number, file=sys.stderr)
            continue
        mask, slots, assign, chosen = result
        banned |= set(assign.values())
        print(write(a.level, number, mask, slots, assign, words))
        sys.stdout.flush()


if __name__ == '__main__':
    main()
