#pragma once
// What the files of the crossword window share: its look, its puzzle source and small helpers.

#include "activities/crossword/crossword_look.h"
#include "activities/crossword/crossword_window.h"
#include "platform/widgets/fitting_button.h"

namespace CrosswordLook {

Form25::PuzzleLoader &puzzleLoader();

// A caption as a button shows it: an ampersand typed by the user is a letter, not a mnemonic.
inline QString literalCaption(const QString &text)
{
    QString t = text;
    return t.replace(QLatin1Char('&'), QLatin1String("&&"));
}

inline int wordLength(const PuzzleWord &w)
{
    return w.Word.length();
}

} // namespace CrosswordLook

using namespace CrosswordLook;
