#include "activities/hangman/hangman_words.h"

#include "platform/services.h"
#include "core/vb.h"

namespace {

bool isLevel(int level)
{
    return level >= 1 && level <= HangmanLevelCount;
}

} // namespace

HangmanWordList HangmanWordList::builtIn(int level)
{
    QStringList words;
    for (const char *word : hangmanBuiltInWords(level))
        words << QLatin1String(word);
    return HangmanWordList(words);
}

QString HangmanWordList::at(int position) const
{
    return position >= 1 && position <= size() ? words_.at(position - 1) : QString();
}

void HangmanWords::loadLists()
{
    for (int level = 1; level <= HangmanLevelCount; ++level) {
        Lists[level] = HangmanWordList::builtIn(level);
        ListSize[level] = Lists[level].size();
        WordUsed[level].assign(size_t(ListSize[level]) + 1, 0);
        UsedCount[level] = 0;
    }
}

void HangmanWords::chooseLevel(int index)
{
    if (index >= 0 && index <= ComputerSelects)
        LevelChoice = index;
}

int HangmanWords::levelOfNewWord() const
{
    if (LevelChoice == ComputerSelects)
        return Vb::Draw(HangmanLevelCount, Services::random().uniform());
    return LevelChoice + 1;
}

bool HangmanWords::DrawHangmanWord(int level)
{
    if (!isLevel(level))
        return false;
    const int size = ListSize[level];
    std::vector<int> &used = WordUsed[level];
    if (size < 1 || int(used.size()) != size + 1) {
        // Nothing loaded for this level: an empty word, never an index outside the list.
        CurrentWord.clear();
        WordLength = 0;
        return false;
    }

    const bool newCycle = UsedCount[level] >= size;
    if (newCycle) {
        std::fill(used.begin(), used.end(), 0);
        UsedCount[level] = 0;
    }

    // Ends: a new cycle begins before every position is taken.
    int position = 0;
    do {
        position = qBound(1, Vb::Draw(size, Services::random().uniform()), size);
    } while (used[size_t(position)] == 1);
    used[size_t(position)] = 1;
    ++UsedCount[level];

    CurrentWord = Lists[level].at(position);
    WordLength = int(CurrentWord.size());
    PenaltyStep = hangmanLevelRule(level).penaltyStart;
    return newCycle;
}

void HangmanWords::clear()
{
    *this = HangmanWords();
}

QString HangmanWords::levelDescription(int index)
{
    if (index == ComputerSelects)
        return QStringLiteral("Computer Randomly Selects from All Words");
    if (!isLevel(index + 1))
        return {};
    return QStringLiteral("Level ") + QString::number(index + 1) + QStringLiteral(" Word Level = ")
         + QLatin1String(hangmanLevelRule(index + 1).descriptionPiece)
         + QStringLiteral(" Letter Words");
}

QString HangmanWords::wordSetTitle()
{
    return QStringLiteral("Other Words");
}

QString HangmanWords::wordsUsedMessage(const QString &levelName)
{
    return QStringLiteral("All ") + levelName + QStringLiteral(" Words have been used!\r")
         + QStringLiteral("The program will begin using ") + levelName + QStringLiteral(" Words again.");
}
