#pragma once
// Checks of printed pages that more than one printout's tests make.

#include "platform/printing/print_document.h"

#include <QRectF>
#include <QStringList>
#include <algorithm>

// Every pair of texts on the page whose boxes overlap, as "first | second"; empty when none do.
// Boxes that only touch do not overlap.
inline QStringList OverlappingTexts(const PrintPage &page)
{
    constexpr double tolerance = 0.01;
    QList<PrintItem> texts;
    for (const PrintItem &item : page.items)
        if (item.kind == PrintItem::Text)
            texts << item;
    QStringList found;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QRectF a = texts[i].box.adjusted(tolerance, tolerance, -tolerance, -tolerance);
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            if (a.intersects(texts[j].box))
                found << texts[i].text + QStringLiteral(" | ") + texts[j].text;
    }
    return found;
}

// Every text on the page that does not stand wholly inside its cell, with where it stands. A
// text's cell is the first of `cells` where its box's top left corner is; a text that starts
// in none is reported too, so cells kept clear of the rules catch a text printed over one.
inline QStringList TextsOutsideTheirCells(const PrintPage &page, const QList<QRectF> &cells)
{
    constexpr double tolerance = 0.01;
    QStringList found;
    for (const PrintItem &item : page.items) {
        if (item.kind != PrintItem::Text)
            continue;
        const QRectF box = item.box;
        const auto where = QStringLiteral("%1 at (%2, %3) to (%4, %5)")
                               .arg(item.text)
                               .arg(box.left())
                               .arg(box.top())
                               .arg(box.right())
                               .arg(box.bottom());
        // A corner on the edge two cells share is in the one that begins there.
        const auto cell = std::find_if(cells.begin(), cells.end(), [&](const QRectF &c) {
            return c.left() - tolerance <= box.left() && box.left() < c.right() - tolerance
                && c.top() - tolerance <= box.top() && box.top() < c.bottom() - tolerance;
        });
        if (cell == cells.end())
            found << where + QStringLiteral(" in no cell");
        else if (!cell->adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(box))
            found << where + QStringLiteral(" leaves its cell");
    }
    return found;
}

// The cells between rules at the given places across and down, each kept clear of the rules'
// width (a text touching a rule prints over it).
inline QList<QRectF> CellsBetweenRules(const QList<double> &across, const QList<double> &down)
{
    constexpr double half = PrintDocument::kLinePen / 2;
    QList<QRectF> cells;
    for (qsizetype r = 0; r + 1 < down.size(); ++r)
        for (qsizetype c = 0; c + 1 < across.size(); ++c)
            cells << QRectF(QPointF(across[c] + half, down[r] + half), QPointF(across[c + 1] - half, down[r + 1] - half));
    return cells;
}
