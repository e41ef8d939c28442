/*
 * Builds, on first use, one static list of WindowRow that describes every window. Each row holds
 * the window's name, kind, help topic and, for windows opened from the main window, its buttons
 * with their menu items and an optional hand-over variable. All lookups scan this list in order
 * and return the first match, by row name or by button index. bindFactory and unbindAll change
 * only a row's factory; nothing here adds or removes rows, so pointers returned into the list stay
 * valid. A row's caption is worked out at call time from HINFO1 hand-over values, so it can change
 * between calls.
 */
#include "shared/window_catalogue.h"

#include "shared/hinfo1.h"

#include <algorithm>

namespace {

using K = WindowKind;

// Omitted designated fields take their defaults. Button indexes run from 2 to 15 without repeats,
// which keeps ofButton, button and the sort in buttons() unambiguous. Form11 lists index 11 before
// 10, so its first button is Humorous Thoughts, while its fallback last button is General
// Thoughts.
QList<WindowRow> makeRows()
{
    return {
        {.name = "Startfrm", .title = "Kestrova", .kind = K::Main, .helpTopic = 1000},
        {.name = "Form25",
         .helpTopic = 2002,
         .buttons = {{2, "Crossword Puzzles", "Crossword Puzzles", "mAC", "&Crossword Puzzles"}}},
        {.name = "Form44", .helpTopic = 2020, .buttons = {{3, "Famous Quotes", "Famous Quotes", "mAQ", "&Famous Quotes"}}},
        {.name = "Hangman", .helpTopic = 2005, .buttons = {{4, "Hangman", "Hangman", "mAH", "&Hangman"}}},
        {.name = "Form9",
         .helpTopic = 2008,
         .buttons = {{5, "Tic-Tac-Toe", "Knowledge Tic-Tac-Toe", "mAK", "&Knowledge Tic-Tac-Toe"}}},
        {.name = "Form3",
         .helpTopic = 2006,
         .opensFamilyNames = true,
         .buttons = {{.index = 6,
                      .caption = "Matching Game - Level 1",
                      .toolTip = "Matching Game 1",
                      .menuItem = "mAG1",
                      .menuCaption = "Matching Game Level &1",
                      .codeClearedByWindow = true,
                      .handOver = &HINFO1::MatchingLevel,
                      .handOverValue = 1},
                     {.index = 7,
                      .caption = "Matching Game - Level 2",
                      .toolTip = "Matching Game 2",
                      .menuItem = "mAG2",
                      .menuCaption = "Matching Game Level &2",
                      .codeClearedByWindow = true,
                      .handOver = &HINFO1::MatchingLevel,
                      .handOverValue = 0}}},
        {.name = "Form6", .helpTopic = 2010, .buttons = {{8, "Word Scrambler", "Word Scrambler", "mAW", "&Word Scrambler"}}},
        {.name = "Bday",
         .kind = K::Zivu,
         .helpTopic = 2001,
         .buttons = {{9, "Birthyear Information", "Birthyear Information", "mTB", "&Birthyear Information"}}},
        {.name = "Form11",
         .kind = K::Zivu,
         .helpTopic = 2007,
         .buttons = {{.index = 11,
                      .caption = "Humorous Thoughts",
                      .toolTip = "Humorous Thoughts",
                      .menuItem = "mTH",
                      .menuCaption = "&Humorous Thoughts",
                      .codeClearedByWindow = true,
                      .handOver = &HINFO1::ThoughtsKind,
                      .handOverValue = 1},
                     {.index = 10,
                      .caption = "General Thoughts",
                      .toolTip = "General Thoughts",
                      .menuItem = "mTG",
                      .menuCaption = "&General Thoughts",
                      .separatorAbove = "mO6",
                      .codeClearedByWindow = true,
                      .handOver = &HINFO1::ThoughtsKind,
                      .handOverValue = 0}}},
        {.name = "Zcalandar1",
         .kind = K::Zivu,
         .helpTopic = 2003,
         .buttons = {{12, "Daily Planner", "Daily Planner", "mTP", "&The Daily Planner", "mO7"}}},
        {.name = "ToDo1", .kind = K::Zivu, .helpTopic = 2009, .buttons = {{13, "To Do List", "To Do List", "mTMaker", "To &Do List"}}},
        {.name = "DateF",
         .kind = K::Zivu,
         .helpTopic = 2004,
         .buttons = {{14, "Date Function", "Date Function", "mTDate", "Date F&unction", "mO8"}}},
        {.name = "Calendar",
         .kind = K::Zivu,
         .helpTopic = 3080,
         .busyWhileOpening = true,
         .buttons = {{.index = 15,
                      .caption = "Calendar Maker",
                      .toolTip = "Calendar Maker",
                      .menuItem = "mTCal",
                      .menuCaption = "&Calendar Maker",
                      .separatorAbove = "mO12",
                      .codeClearedByWindow = true}}},
        {.name = "Form12", .title = "Family Names Entry", .kind = K::Dialog, .helpTopic = 1005},
        {.name = "Form2", .title = "Sound Information", .kind = K::Dialog, .helpTopic = 1010},
        {.name = "About1", .title = "About Kestrova", .kind = K::Dialog},
        {.name = "Backup1", .kind = K::Dialog},
    };
}

QList<WindowRow> &table()
{
    // A function-local static is built on the first call to any lookup, and C++ guarantees that
    // initialisation happens only once even under concurrent first calls.
    static QList<WindowRow> rows = makeRows();
    return rows;
}

} // namespace

QString WindowRow::caption() const
{
    // With no buttons, the row's title is used: Form12 gives "Family Names Entry".
    const CatalogueButton *b = currentButton();
    return QString::fromLatin1(b ? b->caption : title);
}

const CatalogueButton *WindowRow::currentButton() const
{
    // The first button whose hand-over variable holds its value wins. For Form11, a ThoughtsKind
    // of 1 picks Humorous Thoughts, and a ThoughtsKind of 5 matches neither button and falls back
    // to General Thoughts, the last one.
    for (const CatalogueButton &b : buttons)
        if (b.handOver && *b.handOver == b.handOverValue)
            return &b;
    return buttons.isEmpty() ? nullptr : &buttons.last();
}

QList<int> WindowRow::buttonIndexes() const
{
    QList<int> out;
    // Declaration order, not sorted: Form11 yields {11, 10}.
    for (const CatalogueButton &b : buttons)
        out << b.index;
    return out;
}

namespace WindowCatalogue {

const QList<WindowRow> &rows()
{
    return table();
}

const WindowRow *find(const QString &name)
{
    // The comparison is exact and case-sensitive against the Latin-1 name, so "form3" does not
    // find Form3.
    for (const WindowRow &row : table())
        if (name == QLatin1String(row.name))
            return &row;
    return nullptr;
}

const WindowRow *ofButton(int index)
{
    for (const WindowRow &row : table())
        for (const CatalogueButton &b : row.buttons)
            if (b.index == index)
                return &row;
    return nullptr;
}

QList<const CatalogueButton *> buttons()
{
    QList<const CatalogueButton *> out;
    for (const WindowRow &row : table())
        for (const CatalogueButton &b : row.buttons)
            out << &b;
    // Sorted by index, so the result runs 2 to 15 whatever order the rows and their buttons are
    // declared in.
    std::sort(out.begin(), out.end(), [](auto *a, auto *b) { return a->index < b->index; });
    return out;
}

const CatalogueButton *button(int index)
{
    for (const WindowRow &row : table())
        for (const CatalogueButton &b : row.buttons)
            if (b.index == index)
                return &b;
    return nullptr;
}

int buttonOf(const QString &name)
{
    const WindowRow *row = find(name);
    // Form3 gives 6 and Form11 gives 11; an unknown name, or a row without buttons such as Form2,
    // gives 0.
    return row && !row->buttons.isEmpty() ? row->buttons.first().index : 0;
}

int helpTopic(const QString &name)
{
    const WindowRow *row = find(name);
    // An unknown name gives 0.
    return row ? row->helpTopic : 0;
}

QString caption(const QString &name)
{
    const WindowRow *row = find(name);
    return row ? row->caption() : QString();
}

bool bindFactory(const QString &name, WindowRow::Factory factory)
{
    for (WindowRow &row : table()) {
        if (name == QLatin1String(row.name)) {
            // Replaces any factory already bound to the first row with that name; false when no
            // row has it, and the factory is then dropped.
            row.factory = std::move(factory);
            return true;
        }
    }
    return false;
}

void unbindAll()
{
    // Every row is left without a factory, including rows that never had one bound.
    for (WindowRow &row : table())
        row.factory = nullptr;
}

} // namespace WindowCatalogue
