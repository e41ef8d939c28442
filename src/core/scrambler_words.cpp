/*
 * Sizes and fills the six word levels the drawing code works on. The constructor runs clearLevels,
 * which makes each level's lists one longer than its capacity so that slots count from 1;
 * readLevels then stores by index into those sized lists without growing them.
 */
#include "core/scrambler_words.h"

#include "core/sequential_file.h"

namespace {

constexpr int kLastBlockWithEnd = 5;
const QString kEndWord = QStringLiteral("END");

} // namespace

int ScramblerWords::capacity(int level)
{
    return level == 3 ? 42 : 40;
}

bool ScramblerWords::canScramble(const QString &word)
{
    // An empty word never enters the loop and gives false, as does "AAA"; "AAB" gives true.
    for (QChar c : word)
        if (c != word.front())
            return true;
    return false;
}

ScramblerWords::ScramblerWords()
{
    clearLevels();
}

void ScramblerWords::clearLevels()
{
    for (int level = 1; level <= LevelCount; ++level) {
        const int slotCount = capacity(level) + 1;
        LevelWords[level] = QStringList(slotCount);
        LevelHints[level] = QStringList(slotCount);
        LevelWordUsed[level] = QList<int>(slotCount, 0);
        LevelWordCount[level] = 0;
        LevelUsedCount[level] = 0;
    }
}

void ScramblerWords::clearLevelMarks(int level)
{
    if (!isLevel(level))
        return;
    LevelWordUsed[level].fill(0);
    LevelUsedCount[level] = 0;
}

QString ScramblerWords::wordAt(int level, int slot) const
{
    return isLevel(level) ? LevelWords[level].value(slot) : QString();
}

QString ScramblerWords::hintAt(int level, int slot) const
{
    return isLevel(level) ? LevelHints[level].value(slot) : QString();
}

void ScramblerWords::readLevels(SequentialReader &file)
{
    for (int level = 1; level <= kLastBlockWithEnd; ++level) {
        const int slotCount = capacity(level);
        for (int k = 1; k <= slotCount; ++k) {
            LevelWords[level][k] = file.readItem();
            LevelHints[level][k] = file.readItem();
            // The END pair is stored in slot k but kept out of the count: with three words before
            // it, k is 4 and the count is 3.
            if (LevelWords[level][k] == kEndWord) {
                LevelWordCount[level] = k - 1;
                break;
            }
            // A block that fills its level spills its further pairs into the next level.
            LevelWordCount[level] = k;
        }
    }
    const int last = LevelCount;
    // Level 6 has no END pair, and a word read just before the file ends gets an empty hint.
    for (int k = 1; k <= capacity(last) && !file.atEnd(); ++k) {
        LevelWords[last][k] = file.readItem();
        LevelHints[last][k] = file.readItem();
        LevelWordCount[last] = k;
    }
    CurrentWordCount = LevelWordCount[1];
}
