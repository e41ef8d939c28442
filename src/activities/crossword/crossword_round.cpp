#include "activities/crossword/crossword_round.h"

#include "core/cp1252.h"
#include "core/vb.h"
#include "core/accuracy.h"

void CrosswordRound::setLevel(int level)
{
    PuzzleLevel = level;
    BoardColumns = CrosswordColumns(level);
    LastCellIndex = level == 1 ? 143 : 103;
}

QString CrosswordRound::letter(int cell) const
{
    return cell >= 0 && cell < CellCount ? Letters[size_t(cell)] : QString();
}

void CrosswordRound::setLetter(int cell, const QString &text)
{
    if (cell >= 0 && cell < CellCount)
        Letters[size_t(cell)] = text;
}

int CrosswordRound::wordCell(const PuzzleWord &w, int j, int direction) const
{
    const int s = int(Vb::Val(w.StartCell));
    return direction == 1 ? s + j : s + j * BoardColumns;
}

bool CrosswordRound::cycleUsedUp() const
{
    return (PuzzleLevel == 1 ? Level2DrawCount : Level1DrawCount) >= PuzzleCycleSize;
}

void CrosswordRound::restartCycle()
{
    (PuzzleLevel == 1 ? Level2DrawCount : Level1DrawCount) = 0;
    (PuzzleLevel == 1 ? Level2Drawn : Level1Drawn).fill(0);
}

int CrosswordRound::drawPuzzleNumber(const std::function<double()> &uniform)
{
    int &count = PuzzleLevel == 1 ? Level2DrawCount : Level1DrawCount;
    std::array<int, 22> &drawn = PuzzleLevel == 1 ? Level2Drawn : Level1Drawn;
    ++count;
    int n = Vb::Draw(PuzzleCycleSize, uniform());
    for (int tries = 0; (n < 1 || n > PuzzleCycleSize || drawn[size_t(n)] == 1); ++tries) {
        if (tries > 1000) {
            n = 1;
            while (n < PuzzleCycleSize && drawn[size_t(n)] == 1)
                ++n;
            break;
        }
        n = Vb::Draw(PuzzleCycleSize, uniform());
    }
    drawn[size_t(n)] = 1;
    PuzzleNumber = n;
    return n;
}

void CrosswordRound::loadPuzzle(int number, const std::function<void(CrosswordPuzzle &)> &loader)
{
    Puzzle.ClearLists();
    Puzzle.PuzzleLevel = PuzzleLevel;
    Puzzle.PuzzleNumber = number;
    loader(Puzzle);
    int k = 0;
    while (k < int(Puzzle.DownWords.size()) && Puzzle.DownWords[size_t(k)].NumberLabel != QLatin1String("End"))
        ++k;
    DownEndIndex = k;
    BoardPattern = Puzzle.GridPattern();
    k = 1;
    while (k < int(Puzzle.AcrossWords.size()) && Puzzle.AcrossWords[size_t(k)].NumberLabel != QLatin1String("End"))
        ++k;
    AcrossEndIndex = k;
    PuzzleWordCount = DownEndIndex + AcrossEndIndex - 2;
}

bool CrosswordRound::usePuzzle()
{
    RoundPhase = Phase::PuzzleInUse;
    if (WordHelpLimit <= 0)
        return false;
    WordHelpsLeft = WordHelpLimit;
    return true;
}

void CrosswordRound::chooseWord(const QString &answer)
{
    CurrentAnswer = answer;
}

void CrosswordRound::clearEntry()
{
    EntryText.clear();
    EntryLength = 0;
}

CrosswordRound::EntryKey CrosswordRound::applyEntryKey(int code)
{
    if (PendingKey > 0)
        code = PendingKey;
    PendingKey = 0;
    if (code == 13 || code < 0)
        return EntryKey::Ignored;
    if (code == 8) {
        if (EntryText.isEmpty())
            return EntryKey::Ignored;
        EntryText.chop(1);
    } else if (EntryLength >= CurrentAnswer.length()) {
        // A blank on a full entry is silent; any other key beeps.
        return code == 32 ? EntryKey::Ignored : EntryKey::Full;
    } else {
        const QChar ch = Cp1252::decode(QByteArray(1, char(code))).at(0);
        QChar upper = ch.toUpper();
        // The 8-bit upper-casing: a capital the character set lacks leaves the letter as it is.
        if (Cp1252::encode(QString(upper)) == "?" && upper != QLatin1Char('?'))
            upper = ch;
        EntryText += upper;
    }
    EntryLength = int(EntryText.length());
    return EntryKey::Changed;
}

void CrosswordRound::increaseWordHelpLimit()
{
    if (++WordHelpLimit > 6)
        WordHelpLimit = 0;
    WordHelpsLeft = WordHelpLimit;
}

void CrosswordRound::decreaseWordHelpLimit()
{
    if (--WordHelpLimit < 0)
        WordHelpLimit = 6;
    WordHelpsLeft = WordHelpLimit;
}

void CrosswordRound::useWordHelp(const QString &word)
{
    --WordHelpsLeft;
    EntryText = word.toUpper();
}

int CrosswordRound::AccuracyPercent(int part, int whole)
{
    return ::AccuracyPercent(part, whole);
}

CrosswordRound::Check CrosswordRound::check()
{
    Check result;
    using Letter = Check::Letter;
    for (int i = 0; i <= LastCellIndex && i < CellCount; ++i)
        if (!letter(i).isEmpty())
            result.letters[size_t(i)] = Letter::Blue;
    AcrossBlankMarks.fill(0);
    DownBlankMarks.fill(0);

    // First every word with an empty cell: its empty cells and its letters turn magenta.
    auto blankPass = [&](const auto &list, auto &marks, int direction) {
        for (size_t n = 1; n < list.size() && n < marks.size(); ++n) {
            const PuzzleWord &w = list[n];
            if (w.NumberLabel == QLatin1String("End"))
                break;
            bool blank = false;
            for (int j = 0; j < w.Word.length(); ++j) {
                const int c = wordCell(w, j, direction);
                if (letter(c).isEmpty()) {
                    if (!blank)
                        ++result.blank;
                    blank = true;
                    marks[n] = 1;
                    result.blankCells << c;
                }
            }
            if (blank)
                for (int j = 0; j < w.Word.length(); ++j) {
                    const int c = wordCell(w, j, direction);
                    if (!letter(c).isEmpty())
                        result.letters[size_t(c)] = Letter::Magenta;
                }
        }
    };
    blankPass(Puzzle.AcrossWords, AcrossBlankMarks, 1);
    blankPass(Puzzle.DownWords, DownBlankMarks, 2);

    // Then the whole words: a right one turns blue unless a wrong one has made a letter red.
    auto wordPass = [&](const auto &list, const auto &marks, int direction) {
        for (size_t n = 1; n < list.size() && n < marks.size(); ++n) {
            const PuzzleWord &w = list[n];
            if (w.NumberLabel == QLatin1String("End"))
                break;
            if (marks[n] == 1)
                continue;
            QString text;
            for (int j = 0; j < w.Word.length(); ++j)
                text += letter(wordCell(w, j, direction));
            const bool right = text == w.Word;
            ++(right ? result.correct : result.wrong);
            for (int j = 0; j < w.Word.length(); ++j) {
                const int c = wordCell(w, j, direction);
                if (c < 0 || c >= CellCount)
                    continue;
                if (!right)
                    result.letters[size_t(c)] = Letter::Red;
                else if (result.letters[size_t(c)] != Letter::Red)
                    result.letters[size_t(c)] = Letter::Blue;
            }
        }
    };
    wordPass(Puzzle.AcrossWords, AcrossBlankMarks, 1);
    wordPass(Puzzle.DownWords, DownBlankMarks, 2);

    CorrectCount = result.correct;
    WrongCount = result.wrong;
    BlankCount = result.blank;
    BlankPercent = AccuracyPercent(BlankCount, PuzzleWordCount);
    result.correctPercent = AccuracyPercent(result.correct, PuzzleWordCount);
    result.wrongPercent = AccuracyPercent(result.wrong, PuzzleWordCount);
    result.blankPercent = BlankPercent;
    return result;
}
