// Drawing words and scrambling them, with the uniform draws the caller gives (the program's
// random source, a test's script).
#include "core/scrambler_words.h"

#include "core/vb.h"

namespace {

// A draw that keeps landing on drawn slots (or on placed letters) gives up after this many
// tries and takes the first free one, so a broken random source can never hang a round.
constexpr int kDrawTries = 100000;

// Whole part of n x uniform + 1, kept within 1 to n.
int drawOneOf(const ScramblerWords::Uniform &uniform, int n)
{
    return qBound(1, Vb::Draw(n, uniform()), qMax(n, 1));
}

} // namespace

void ScramblerWords::DrawWord(const Uniform &uniform)
{
    if (CurrentUsedCount != 0 && WordFinished != 1)
        return;
    WordFinished = 0;
    const int level = CurrentLevel;
    if (!isLevel(level))
        return;
    const int n = LevelWordCount[level];
    if (LevelUsedCount[level] == n)
        clearLevelMarks(level);
    QList<int> &used = LevelWordUsed[level];
    DrawnIndex = drawOneOf(uniform, n);
    for (int tries = 0; used.value(DrawnIndex) == 1; ++tries) {
        if (tries < kDrawTries) {
            DrawnIndex = drawOneOf(uniform, n);
        } else {
            DrawnIndex = qMax(1, int(used.indexOf(0, 1)));
            break;
        }
    }
    if (DrawnIndex < used.size())
        used[DrawnIndex] = 1;
    ++LevelUsedCount[level];
    CurrentWord = wordAt(level, DrawnIndex);
    CurrentHint = hintAt(level, DrawnIndex);
    CurrentWordCount = n;
    CurrentUsedCount = LevelUsedCount[level];
}

void ScramblerWords::Scramble(const Uniform &uniform)
{
    WordLength = int(CurrentWord.size());
    if (!canScramble(CurrentWord)) {
        ScrambledWord = CurrentWord;
        return;
    }
    for (int round = 0;; ++round) {
        ScrambledWord.clear();
        LetterUsed = QList<int>(WordLength + 1, 0);
        LettersPlaced = 0;
        while (LettersPlaced < WordLength) {
            LetterPick = drawOneOf(uniform, WordLength);
            for (int tries = 0; LetterUsed[LetterPick] == 1; ++tries)
                LetterPick = tries < kDrawTries ? drawOneOf(uniform, WordLength) : int(LetterUsed.indexOf(0, 1));
            LetterUsed[LetterPick] = 1;
            ScrambledWord.append(CurrentWord.at(LetterPick - 1));
            ++LettersPlaced;
        }
        if (ScrambledWord != CurrentWord)
            return;
        if (round >= kDrawTries) {
            // The first different letter moved to the front always reads differently.
            int i = 1;
            while (CurrentWord.at(i) == CurrentWord.front())
                ++i;
            ScrambledWord = CurrentWord.at(i) + CurrentWord.left(i) + CurrentWord.mid(i + 1);
            return;
        }
    }
}

bool ScramblerWords::anyUsableWord() const
{
    for (int level = 1; level <= LevelCount; ++level)
        for (int slot = 1; slot <= LevelWordCount[level]; ++slot)
            if (canScramble(LevelWords[level].value(slot)))
                return true;
    return false;
}

void ScramblerWords::moveToNextLevel()
{
    CurrentUsedCount = 0;
    clearLevelMarks(CurrentLevel);
    CurrentLevel = CurrentLevel >= LevelCount || CurrentLevel < 1 ? 1 : CurrentLevel + 1;
    CurrentUsedCount = LevelUsedCount[CurrentLevel];
    CurrentWordCount = LevelWordCount[CurrentLevel];
}

ScramblerWords::NextWord ScramblerWords::drawNextWord(const Uniform &uniform)
{
    NextWord next;
    if (!anyUsableWord())
        return next;
    // Every pass marks one more slot or moves on one level, and a level is left only once it
    // is used up, so a word that can be scrambled is met within this many passes.
    int passes = 0;
    for (int level = 1; level <= LevelCount; ++level)
        passes += capacity(level) + 2;
    for (int pass = 0; pass < 2 * passes; ++pass) {
        if (!isLevel(CurrentLevel) || CurrentUsedCount >= CurrentWordCount) {
            moveToNextLevel();
            next.levelChanged = true;
            continue;
        }
        DrawWord(uniform);
        if (canScramble(CurrentWord)) {
            next.found = true;
            return next;
        }
        // Passed over: it stays marked, and the next draw takes another word.
        WordFinished = 1;
    }
    return next;
}
