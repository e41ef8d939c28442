#include "activities/crossword/crossword_catalogue.h"

void CrosswordPuzzle::ClearLists()
{
    DownWords.fill({});
    AcrossWords.fill({});
}

void LoadBuiltInPuzzle(CrosswordPuzzle &)
{
    // The catalogue data comes with the crossword content.
}
