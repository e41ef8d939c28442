#pragma once
// Small fixtures of the planner's printout tests: Letter paper, the print group in Times New
// Roman at a size, what a page holds, and measures in that font.

#include "plus/planner/planner_printout.h"
#include "print_checks.h"

#include <QTest>

inline constexpr double W = 12240; // Letter portrait
inline constexpr double H = 15840;

struct Page {
    QList<PrintItem> texts;
    QList<QLineF> lines;
};

inline Page itemsOf(const PrintDocument &doc, int page)
{
    Page out;
    for (const PrintItem &item : doc.page(page).items) {
        if (item.kind == PrintItem::Text)
            out.texts << item;
        else if (item.kind == PrintItem::Line)
            out.lines << item.line;
    }
    return out;
}

inline PlannerPrintGroup times(double size, const TaggedValue &color = TaggedValue())
{
    return {PrintFont{QStringLiteral("Times New Roman"), size}, color};
}

inline double lineHeightAt(double size)
{
    PrintDocument doc;
    doc.setFont(PrintFont{QStringLiteral("Times New Roman"), size});
    return doc.lineHeight();
}

inline double widthAt(double size, const QString &text)
{
    PrintDocument doc;
    doc.setFont(PrintFont{QStringLiteral("Times New Roman"), size});
    return doc.textWidth(text);
}

inline void verifyCentred(const PrintItem &item, double centre)
{
    QVERIFY2(qAbs(item.box.center().x() - centre) < 0.5,
             qPrintable(QStringLiteral("%1 centred at %2, not %3").arg(item.text).arg(item.box.center().x()).arg(centre)));
}

// Letters and marks of the texts, blanks left out: what a page must not lose on the way.
inline qsizetype inkOf(const QStringList &texts)
{
    qsizetype n = 0;
    for (const QString &t : texts)
        n += QString(t).remove(QLatin1Char(' ')).size();
    return n;
}

// Rows of a month list: a day label on every second row, times and entries numbered.
inline QList<MonthListRow> monthRows(int count)
{
    QList<MonthListRow> rows;
    for (int i = 0; i < count; ++i)
        rows.append({i % 2 ? QString() : DayLabel(i / 2 + 1), QStringLiteral("%1:00 AM").arg(i % 12 + 1),
                     QStringLiteral("Entry %1").arg(i + 1)});
    return rows;
}
