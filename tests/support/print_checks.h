#pragma once
// Checks of printed pages that more than one printout's tests make.

#include "platform/printing/print_document.h"

#include <QDir>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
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

// A text and where it stands: "text at (left, top) to (right, bottom)".
inline QString TextPlace(const PrintItem &item)
{
    const QRectF box = item.box;
    return QStringLiteral("%1 at (%2, %3) to (%4, %5)")
        .arg(item.text)
        .arg(box.left())
        .arg(box.top())
        .arg(box.right())
        .arg(box.bottom());
}

// The texts of the page whose tops lie from `top` down to just above `bottom`: a band of a
// printout, such as its title above the headings.
inline PrintPage TextsBetween(const PrintPage &page, double top, double bottom)
{
    PrintPage band;
    for (const PrintItem &item : page.items)
        if (item.kind == PrintItem::Text && item.box.top() >= top && item.box.top() < bottom)
            band.items << item;
    return band;
}

// The paper, and the paper between the document's left and right margins.
inline QRectF PaperArea(const PrintDocument &doc)
{
    return {0, 0, doc.pageWidth(), doc.pageHeight()};
}
inline QRectF BetweenTheMargins(const PrintDocument &doc)
{
    return QRectF(QPointF(doc.marginLeft(), 0), QPointF(doc.pageWidth() - doc.marginRight(), doc.pageHeight()));
}

// Every text on the page that does not stand wholly inside `area` (between the page's margins,
// or on the paper), with where it stands.
inline QStringList TextsOutside(const PrintPage &page, const QRectF &area)
{
    constexpr double tolerance = 0.01;
    const QRectF within = area.adjusted(-tolerance, -tolerance, tolerance, tolerance);
    QStringList found;
    for (const PrintItem &item : page.items)
        if (item.kind == PrintItem::Text && !within.contains(item.box))
            found << TextPlace(item);
    return found;
}

// Every text on the page that starts or ends nearer than a quarter inch to the paper's edge,
// with where it stands.
inline QStringList TextsNearTheEdge(const PrintDocument &doc, const PrintPage &page)
{
    constexpr double clearance = 360 - 0.01;
    const QRectF inset = PaperArea(doc).adjusted(clearance, clearance, -clearance, -clearance);
    QStringList found;
    for (const PrintItem &item : page.items)
        if (item.kind == PrintItem::Text && !inset.contains(item.box))
            found << TextPlace(item);
    return found;
}

// The first of `wanted` whose letters and marks (blanks left out) the printed texts do not hold
// after those of the texts before it: what a printout lost on the way. Empty when none is lost.
// A text printed twice, such as a row's time beside each part of its entry, does no harm.
inline QString FirstTextLost(const QStringList &printed, const QStringList &wanted)
{
    const QString ink = printed.join(QString()).remove(QLatin1Char(' '));
    qsizetype from = 0;
    for (const QString &text : wanted) {
        const QString letters = QString(text).remove(QLatin1Char(' '));
        const qsizetype at = ink.indexOf(letters, from);
        if (at < 0)
            return text;
        from = at + letters.size();
    }
    return QString();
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
        const QString where = TextPlace(item);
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

// Every text of the page that is not centred on `centre`, with where it stands.
inline QStringList TextsNotCentredOn(const PrintPage &page, double centre)
{
    constexpr double tolerance = 0.5;
    QStringList found;
    for (const PrintItem &item : page.items)
        if (item.kind == PrintItem::Text && qAbs(item.box.center().x() - centre) > tolerance)
            found << TextPlace(item);
    return found;
}

// Where the rules drawn one way on the page stand, each once and in order: the heights of the
// rules across it (horizontal lines) from the top, or the places across of the rules down it
// (vertical lines) from the left.
inline QList<double> RulesOneWay(const PrintPage &page, Qt::Orientation way)
{
    QList<double> places;
    for (const PrintItem &item : page.items) {
        const QLineF &l = item.line;
        const bool thatWay = way == Qt::Horizontal ? l.y1() == l.y2() : l.x1() == l.x2();
        const double place = way == Qt::Horizontal ? l.y1() : l.x1();
        if (item.kind == PrintItem::Line && thatWay && !places.contains(place))
            places << place;
    }
    std::sort(places.begin(), places.end());
    return places;
}
inline QList<double> RulesAcross(const PrintPage &page)
{
    return RulesOneWay(page, Qt::Horizontal);
}
inline QList<double> RulesDown(const PrintPage &page)
{
    return RulesOneWay(page, Qt::Vertical);
}

// The columns between the places across, each from `top` to `bottom` and kept `clear` of its two
// sides (half a rule's width where rules stand there): a band of headings between two rules
// across, which the headings reach by their line's height.
inline QList<QRectF> ColumnsBetween(const QList<double> &across, double top, double bottom,
                                    double clear = PrintDocument::kLinePen / 2)
{
    QList<QRectF> cells;
    for (qsizetype c = 0; c + 1 < across.size(); ++c)
        cells << QRectF(QPointF(across[c] + clear, top), QPointF(across[c + 1] - clear, bottom));
    return cells;
}

// What spoils page `number` of a printout whose title stands above `headingsTop` and whose
// headings and rows stand below it in `cells`: a title line outside the page's margins or not
// centred on the page, a heading or row text outside its cell, a text off the paper, starting or
// ending within a quarter inch of its edge, or over another. Empty when the page is sound.
inline QStringList PageLayoutFaults(const PrintDocument &doc, int number, double headingsTop,
                                    const QList<QRectF> &cells)
{
    const PrintPage &page = doc.page(number);
    const PrintPage title = TextsBetween(page, 0, headingsTop);
    QStringList faults;
    for (const QString &text : TextsOutside(title, BetweenTheMargins(doc)))
        faults << QStringLiteral("title outside the margins: ") + text;
    for (const QString &text : TextsNotCentredOn(title, doc.pageWidth() / 2))
        faults << QStringLiteral("title not centred: ") + text;
    faults << TextsOutsideTheirCells(TextsBetween(page, headingsTop, doc.pageHeight() + 1), cells);
    for (const QString &text : TextsOutside(page, PaperArea(doc)))
        faults << QStringLiteral("off the paper: ") + text;
    for (const QString &text : TextsNearTheEdge(doc, page))
        faults << QStringLiteral("near the paper's edge: ") + text;
    for (const QString &pair : OverlappingTexts(page))
        faults << QStringLiteral("over each other: ") + pair;
    return faults;
}

// With KESTROVA_PRINT_SHOTS naming a folder, the printout is also written there as a PDF named
// after the test and its row, to be looked at.
inline void KeepForLooking(const PrintDocument &doc)
{
    const QString folder = qEnvironmentVariable("KESTROVA_PRINT_SHOTS");
    if (folder.isEmpty())
        return;
    static const QRegularExpression apart(QStringLiteral("[^A-Za-z0-9]+"));
    const QString name = QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('-')
                         + QString::fromLatin1(QTest::currentDataTag()).replace(apart, QStringLiteral("-"));
    QString error;
    QVERIFY2(doc.writePdf(QDir(folder).filePath(name + QStringLiteral(".pdf")), &error), qPrintable(error));
}
