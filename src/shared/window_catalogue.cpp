#include "shared/window_catalogue.h"

#include "shared/hinfo1.h"
#include "shared/window_registry.h"

namespace {

using K = WindowKind;

QList<WindowRow> makeRows()
{
    return {
        {"Startfrm", "Kestrova", K::Main, 1000, false, false, {}, {}},
        {"Form25", nullptr, K::Activity, 2002, false, false, {{2, "Crossword Puzzles", "mAC"}}, {}},
        {"Form44", nullptr, K::Activity, 2020, false, false, {{3, "Famous Quotes", "mAQ"}}, {}},
        {"Hangman", nullptr, K::Activity, 2005, false, false, {{4, "Hangman", "mAH"}}, {}},
        {"Form9", nullptr, K::Activity, 2008, false, false, {{5, "Tic-Tac-Toe", "mAK"}}, {}},
        {"Form3", nullptr, K::Activity, 2006, true, false,
         {{6, "Matching Game - Level 1", "mAG1", true, &HINFO1::MatchingLevel, 1},
          {7, "Matching Game - Level 2", "mAG2", true, &HINFO1::MatchingLevel, 0}},
         {}},
        {"Form6", nullptr, K::Activity, 2010, false, false, {{8, "Word Scrambler", "mAW"}}, {}},
        {"Bday", nullptr, K::Zivu, 2001, false, false, {{9, "Birthyear Information", "mTB"}}, {}},
        {"Form11", nullptr, K::Zivu, 2007, false, false,
         {{11, "Humorous Thoughts", "mTH", true, &HINFO1::ThoughtsKind, 1},
          {10, "General Thoughts", "mTG", true, &HINFO1::ThoughtsKind, 0}},
         {}},
        {"Zcalandar1", nullptr, K::Zivu, 2003, false, false, {{12, "Daily Planner", "mTP"}}, {}},
        {"ToDo1", nullptr, K::Zivu, 2009, false, false, {{13, "To Do List", "mTMaker"}}, {}},
        {"DateF", nullptr, K::Zivu, 2004, false, false, {{14, "Date Function", "mTDate"}}, {}},
        {"Calendar", nullptr, K::Zivu, 3080, false, true, {{15, "Calendar Maker", "mTCal", true}}, {}},
        {"Form12", "Family Names Entry", K::Dialog, 1005, false, false, {}, {}},
        {"Form2", "Sound Information", K::Dialog, 1010, false, false, {}, {}},
        {"About1", "About Kestrova", K::Dialog, 0, false, false, {}, {}},
        {"Backup1", nullptr, K::Dialog, 0, false, false, {}, {}},
    };
}

QList<WindowRow> &table()
{
    static QList<WindowRow> rows = makeRows();
    return rows;
}

} // namespace

QString WindowRow::caption() const
{
    const CatalogueButton *b = currentButton();
    return QString::fromLatin1(b ? b->caption : title);
}

const CatalogueButton *WindowRow::currentButton() const
{
    for (const CatalogueButton &b : buttons)
        if (b.handOver && *b.handOver == b.handOverValue)
            return &b;
    return buttons.isEmpty() ? nullptr : &buttons.last();
}

QList<int> WindowRow::buttonIndexes() const
{
    QList<int> out;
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
    return row && !row->buttons.isEmpty() ? row->buttons.first().index : 0;
}

int helpTopic(const QString &name)
{
    const WindowRow *row = find(name);
    return row ? row->helpTopic : 0;
}

QString caption(const QString &name)
{
    const WindowRow *row = find(name);
    return row ? row->caption() : QString();
}

void bindFactory(const QString &name, WindowRow::Factory factory)
{
    for (WindowRow &row : table())
        if (name == QLatin1String(row.name))
            row.factory = std::move(factory);
}

void registerAll(const std::function<QWidget *(const WindowRow &)> &standIn)
{
    for (const WindowRow &row : std::as_const(table())) {
        const QString name = QString::fromLatin1(row.name);
        if (row.factory)
            WindowRegistry::registerWindow(name, row.factory);
        else if (row.kind == WindowKind::Activity || row.kind == WindowKind::Zivu)
            WindowRegistry::registerWindow(name, [name, standIn] { return standIn(*find(name)); });
    }
}

void unbindAll()
{
    for (WindowRow &row : table())
        row.factory = nullptr;
}

} // namespace WindowCatalogue
