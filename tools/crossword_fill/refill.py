#!/usr/bin/env python3
"""Replaces chosen answers of existing puzzles, keeping each board and as many words as it can.

Each puzzle holding one of the DROP words gets those slots refilled; when the crossings leave no
word to fit, the fewest crossing words are unlocked too, ring by ring. Words used elsewhere in the
level stay out, and so do the words of --avoid files where the board can do without them. New
answers get the clue of words.txt, to be edited afterwards.

  refill.py data/crosswords/levelN.txt LEVEL DROP... [--avoid other_level.txt] [--seed S] [--only N]...
"""
import argparse, itertools, os, random, re, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fill

# Answers a family puzzle page does without at Level 1.
OBSCURE = set('AWL ODE AIL EBB WOO EGO ORE ORB HUE APT URN NIL ERA NOR PEW SAG RUT COG COO DAB EWE '
              'FOE JOT KIN MEW NAY OAF PLY PRY STY TAD VAT VIA WOE YEW JIG MID BOG LAG SOB TUX GAG'.split())
# Words a board may keep but a refill does not bring in: dull to clue.
WEAK = set('THE BUT HAD HAS MET NIP ROT PUN VIA MID ITS SIR OW AH MA PA WEE'.split())


def parse(path):
    puzzles, cur, sec = {}, None, None
    for i, line in enumerate(open(path)):
        m = re.match(r'^puzzle\s+(\d+)', line)
        if m:
            cur = int(m.group(1))
            puzzles[cur] = {'rows': [], 'entries': []}
            sec = 'P'
            continue
        t = line.strip()
        if cur is None:
            continue
        if t in ('across', 'down'):
            sec = 'A' if t == 'across' else 'D'
        elif sec == 'P' and t.startswith('|'):
            puzzles[cur]['rows'].append(t[1:-1])
        else:
            e = re.match(r'^(\d+)\s+([A-Z]+)\s+(.*)$', t)
            if e:
                puzzles[cur]['entries'].append({'line': i, 'dir': sec, 'num': int(e.group(1)), 'word': e.group(2)})
    return puzzles


def slots_of(p, cols):
    pattern = ''.join(p['rows'])
    numbered = [i for i, ch in enumerate(pattern) if ch == '1']
    slots = []
    for e in p['entries']:
        start = numbered[e['num'] - 1]
        step = 1 if e['dir'] == 'A' else cols
        slots.append({'dir': e['dir'], 'cells': [start + k * step for k in range(len(e['word']))],
                      'forced': e['word'], 'entry': e})
    return slots


def crossing(slots, unlocked):
    cells = set(x for k in unlocked for x in slots[k]['cells'])
    return [k for k, s in enumerate(slots) if k not in unlocked and cells & set(s['cells'])]


def refill(slots, drop, words, banned, prefer, seed):
    unlocked = set(k for k, s in enumerate(slots) if s['forced'] in drop)
    while True:
        # END stays where the catalogue wants it.
        ring = [k for k in crossing(slots, unlocked) if slots[k]['forced'] != 'END']
        for size in range(0, min(len(ring), 4) + 1):
            for extra in itertools.combinations(ring, size):
                free = unlocked | set(extra)
                trial = [dict(s, forced=None if k in free else s['forced']) for k, s in enumerate(slots)]
                for attempt in range(3):
                    filler = fill.Filler(words, banned, fill.Preferring(seed + attempt, prefer))
                    assign = filler.fill(trial, limit=60000)
                    if assign:
                        return assign, free
        if not ring:
            return None, unlocked
        unlocked |= set(ring)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('file')
    ap.add_argument('level', type=int)
    ap.add_argument('drop', nargs='+')
    ap.add_argument('--avoid', action='append', default=[])
    ap.add_argument('--seed', type=int, default=3)
    ap.add_argument('--only', type=int, action='append', help='puzzle numbers to touch (default all)')
    ap.add_argument('--ban', action='append', default=[], help='answers no refill may bring in')
    a = ap.parse_args()
    here = os.path.dirname(os.path.abspath(__file__))
    words = fill.load_words(os.path.join(here, 'words.txt'), a.level)
    # The harder level has room for the less common words.
    for w in (OBSCURE if a.level == 1 else set()) | WEAK:
        words.pop(w, None)
    drop = set(a.drop)
    for w in a.ban:
        words.pop(w, None)
    cols = 13 if a.level == 1 else 18
    puzzles = parse(a.file)
    lines = open(a.file).read().split('\n')
    avoid = set()
    for path in a.avoid:
        avoid |= set(e['word'] for p in parse(path).values() for e in p['entries'])
    # Science, places and sport first, as the catalogue is short of them (and at Level 2 the harder
    # words after them); the short filler words (from MA| on, before the topics) last.
    text = open(os.path.join(here, 'words.txt')).read()
    main_part, rest = text.split('\nMA|', 1)
    fillers, topics = rest.split('# Science', 1)
    prefer = {l.split('|')[0]: 0 for l in topics.splitlines() if '|' in l}
    # The harder words are Level 2's own, and its first choice.
    harder = fill.harder_words(os.path.join(here, 'words.txt'))
    for w in harder:
        if a.level == 1:
            words.pop(w, None)
        else:
            prefer[w] = -1
    prefer.update({l.split('|')[0]: 2 for l in ('MA|' + fillers).splitlines() if '|' in l})
    used = {}
    for n, p in puzzles.items():
        for e in p['entries']:
            used[e['word']] = n
    for n, p in sorted(puzzles.items()):
        slots = slots_of(p, cols)
        if not any(s['forced'] in drop for s in slots) or (a.only and n not in a.only):
            continue
        own = set(s['forced'] for s in slots)
        banned = set(w for w in used if w not in own) | drop
        assign, free = refill(slots, drop, words, banned | avoid, prefer, a.seed)
        if assign is None:
            assign, free = refill(slots, drop, words, banned, prefer, a.seed)
        if assign is None:
            print('puzzle %d: no fill found' % n, file=sys.stderr)
            continue
        for k in free:
            e = slots[k]['entry']
            w = assign[k]
            if w == e['word']:
                continue
            print('puzzle %d: %s%d %s -> %s' % (n, e['dir'], e['num'], e['word'], w))
            lines[e['line']] = '%2d  %-10s %s' % (e['num'], w, words[w])
            used[w] = n
    open(a.file, 'w').write('\n'.join(lines))


if __name__ == '__main__':
    main()
