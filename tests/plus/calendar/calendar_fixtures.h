#pragma once
// Small fixtures of the Calendar Maker tests: entry boxes that remember what the page gave them,
// and month files written as bytes.

#include "plus/calendar/month_page.h"
#include "print_checks.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <array>

struct FakeEntryBoxes : DayEntryBoxes {
    std::array<QString, 10> texts;
    QList<int> textsSet; // box indexes in the order they were set
    quint32 color = 0xFFFFFFFF;
    PrintFont font{QStringLiteral("MS Sans Serif"), 8.25};

    void setText(int index, const QString &text) override
    {
        texts.at(std::size_t(index)) = text;
        textsSet << index;
    }
    void setTextColor(quint32 c) override { color = c; }
    void setFont(const PrintFont &f) override { font = f; }
};

// A month file of the given items, one a line: texts quoted, the rest as given.
inline QByteArray monthFileOf(const QStringList &lineItems, const QList<QByteArray> &fontItems = {})
{
    QByteArray bytes;
    for (const QString &item : lineItems)
        bytes += '"' + item.toLatin1() + "\"\r\n";
    for (const QByteArray &item : fontItems)
        bytes += item + "\r\n";
    return bytes;
}

inline QList<QByteArray> defaultFontItems()
{
    return {"\"Times New Roman\"", "9", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "-2147483640"};
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The text items of a page, by their text.
inline QList<PrintItem> textsOf(const PrintPage &page, const QString &text)
{
    QList<PrintItem> found;
    for (const PrintItem &item : page.items)
        if (item.kind == PrintItem::Text && item.text == text)
            found << item;
    return found;
}

// The month page's cells, for TextsOutsideTheirCells: the title's band above the table, then the
// head row's and the days' cells, clear of the borders.
inline QList<QRectF> MonthPageCells(QDate date)
{
    const WeekGrid grid = BuildWeekGrid(date);
    const PageLayout paper = MonthPage::layout();
    const double left = (paper.pageWidth() - WeekGrid::Columns * MonthPage::kColumnWidth) / 2;
    QList<double> across;
    for (int c = 0; c <= WeekGrid::Columns; ++c)
        across << left + c * MonthPage::kColumnWidth;
    QList<double> down{TableTop(grid.rows), TableTop(grid.rows) + MonthPage::kHeadRowHeight};
    for (int r = 1; r <= grid.rows; ++r)
        down << down.last() + MonthPage::kBodyRowHeight;
    QList<QRectF> cells{QRectF(0, 0, paper.pageWidth(), down.first())};
    cells << CellsBetweenRules(across, down);
    return cells;
}
