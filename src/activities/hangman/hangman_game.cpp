#include "activities/hangman/hangman_game.h"

#include "platform/services.h"
#include "core/vb.h"

void HangmanGame::beginWord()
{
    MissCount = 0;
    LettersFound = 0;
    LetterHit = 0;
    GuessBusy = 0;
}

QList<int> HangmanGame::revealLetter(const QString &letter)
{
    QList<int> positions;
    for (int position = 1; position <= Words.WordLength; ++position) {
        if (Words.CurrentWord.mid(position - 1, 1) == letter) {
            positions << position;
            LetterHit = 1;
            ++LettersFound;
        }
    }
    return positions;
}

void HangmanGame::endGuess()
{
    LetterHit = 0;
    GuessBusy = wordWon() || MissCount >= LosingMisses ? 99 : 0;
}

bool HangmanGame::missCountsAgain() const
{
    const int step = Words.PenaltyStep;
    return (step == 1 || step == 3 || step == 5) && MissCount < LosingMisses;
}

int HangmanGame::nextStage(int missCount)
{
    if (DisplayOrder == 0)
        return missCount;
    if (missCount > StageCount)
        return LastStage;
    int stage = 0;
    // Bounded: with fewer than nine counted misses a free stage is always left; a generator
    // that keeps hitting drawn stages falls back to the first free one.
    for (int tries = 0; tries < 10000; ++tries) {
        stage = qBound(1, Vb::Draw(StageCount, Services::random().uniform()), StageCount);
        if (StageShown[size_t(stage)] != 1)
            break;
    }
    if (StageShown[size_t(stage)] == 1) {
        for (int s = 1; s <= StageCount; ++s) {
            if (StageShown[size_t(s)] != 1) {
                stage = s;
                break;
            }
        }
    }
    StageShown[size_t(stage)] = 1;
    LastStage = stage;
    return stage;
}

QList<int> HangmanGame::stageShapes(int stage)
{
    switch (stage) {
    case 1: return {5};
    case 2: return {6, 7};
    case 3: return {8};
    case 4: return {9};
    case 5: return {10};
    case 6: return {11, 13};
    case 7: return {12, 14};
    case 8: return {15, 17, 19};
    case 9: return {16, 18, 20};
    default: return {};
    }
}

QString HangmanGame::speechText(int n)
{
    switch (n) {
    case 1: return QStringLiteral("Thank You!\rYou Saved\rMy Life!");
    case 2: return QStringLiteral("Thank You!\rYou Are\rWonderful!");
    case 3: return QStringLiteral("Thanks To You!\rA Good Man\rGoes Free!");
    default: return {};
    }
}

QString HangmanGame::letterOf(int index)
{
    return index >= 0 && index < 26 ? QString(QChar(u'A' + index)) : QString();
}

void HangmanGame::ClearHangmanState()
{
    *this = HangmanGame();
}
