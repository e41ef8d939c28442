#pragma once
// What the Daily Planner's and the To Do List's spelling checks have in common: the checker made
// with the window, the notice of a missing dictionary, how one text is handed to the checker, and
// the end message. Each window keeps its own loop and its own answers to the checker's events.

#include <QString>

class ActivityWindow;
class ProgramWindow;
class SpellChecker;

namespace WindowSpelling {

inline constexpr int HelpTopic = 5050;

// The window's checker "VSSpell1", lasting as long as the window, with the built-in typos as its
// first change-all pairs; the dialog's Help shows topic 5050 over the window.
SpellChecker *makeChecker(ActivityWindow *window);

// Without the en_US dictionary, the "Loading Error" box once per opening: `shown` is the
// window's own mark, false in a newly opened window. False when the window closed meanwhile.
[[nodiscard]] bool noticeMissingDictionary(ProgramWindow &window, const SpellChecker &checker, bool &shown);

// Hands `text` over as both windows do and runs the check, whose events arrive meanwhile. False
// when the window closed meanwhile.
[[nodiscard]] bool check(ProgramWindow &window, SpellChecker &checker, const QString &text);

// "Spelling Check has been canceled or has reached the end of your entries" when the check
// counted anything, else "Spelling Check did not change or did not find any misspelled words!".
// False when the window closed meanwhile.
[[nodiscard]] bool showEndMessage(ProgramWindow &window, int changeCount);

} // namespace WindowSpelling
