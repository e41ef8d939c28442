#include "core/crossword_catalogue.h"
#include "core/crossword_catalogue_data.h"

void CrosswordPuzzle::ClearLists()
{
    DownWords.fill({});
    AcrossWords.fill({});
}

namespace {

void store(PuzzleWord &entry, const BuiltInCrosswordWord &word)
{
    entry.NumberLabel = QString::fromLatin1(word.NumberLabel);
    entry.Word = QString::fromLatin1(word.Word);
    entry.Clue = QString::fromLatin1(word.Clue);
    entry.StartCell = QString::fromLatin1(word.StartCell);
}

} // namespace

void LoadBuiltInPuzzle(CrosswordPuzzle &puzzle)
{
    const BuiltInCrossword *data = builtInCrossword(puzzle.PuzzleLevel, puzzle.PuzzleNumber);
    if (!data)
        return;
    // Only the entries up to each "End" are written; the selection empties the rest beforehand.
    puzzle.DownWords[0].NumberLabel = QString::fromLatin1(data->GridPattern);
    puzzle.DownWords[0].Word.clear();
    puzzle.DownWords[0].Clue.clear();
    puzzle.DownWords[0].StartCell.clear();
    for (int i = 0; i < data->DownCount; ++i)
        store(puzzle.DownWords[size_t(i + 1)], data->Down[i]);
    puzzle.DownWords[size_t(data->DownCount + 1)].NumberLabel = QStringLiteral("End");
    for (int i = 0; i < data->AcrossCount; ++i)
        store(puzzle.AcrossWords[size_t(i + 1)], data->Across[i]);
    puzzle.AcrossWords[size_t(data->AcrossCount + 1)].NumberLabel = QStringLiteral("End");
}
