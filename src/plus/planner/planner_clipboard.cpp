/*
 * Builds the plain texts that the planner's Copy command puts on the clipboard for a day or a
 * month. The day text pads by character count. The month text pads by measured width through a
 * TextWidthMeasure, which PlannerWindowTextWidth makes from a PrintDocument held inside the
 * returned function.
 */
#include "plus/planner/planner_clipboard.h"

#include "core/english_dates.h"
#include "platform/printing/print_document.h"

#include <memory>

namespace {

constexpr QChar CR(u'\r');
constexpr QChar LF(u'\n');
constexpr QChar TAB(u'\t');
constexpr QChar Blank(u' ');

// The text followed by blanks up to `length` characters; a longer text gets none.
QString padded(const QString &text, int length)
{
    // "9:00 AM" (7 characters) padded to 9 gains two blanks.
    return text + QString(qMax(0, length - int(text.size())), Blank);
}

// Blanks added one at a time until the text is `twips` wide, at most 250 of them.
void padToWidth(QString &text, double twips, const TextWidthMeasure &width)
{
    constexpr int kMostBlanks = 250;
    // The cap ends the loop even if the width never reaches twips, e.g. with a measure that
    // returns 0 for every text.
    for (int added = 0; added < kMostBlanks && width(text) < twips; ++added)
        text += Blank;
}

} // namespace

QString CopyDayText(QDate date, const DayBoxes &boxes)
{
    QString text = QStringLiteral("Appointments/Activities For ") + EnglishDates::longDate(date) + CR + CR;
    text += QStringLiteral(" Time                            Appointment/Activity") + CR;
    for (int n = 0; n < DayBoxes::Rows; ++n)
        text += padded(boxes.times[n], 9) + TAB + padded(boxes.entries[n], 46) + CR;
    return text;
}

TextWidthMeasure PlannerWindowTextWidth()
{
    // The document is shared into the lambda, so it lives as long as the measure is kept.
    auto document = std::make_shared<PrintDocument>();
    document->setFont(PrintFont{QStringLiteral("MS Sans Serif"), 12, true});
    return [document](const QString &text) { return document->textWidth(text); };
}

QString CopyMonthText(const QString &monthCaption, const QList<MonthListRow> &rows,
                      const TextWidthMeasure &width)
{
    QString text = QStringLiteral("Month Calendar For ") + monthCaption + CR + LF + CR + LF;
    text += QStringLiteral("  Day") + QString(18, Blank)
        + QStringLiteral("Time                        Appointment/Activity") + CR;
    for (const MonthListRow &row : rows) {
        QString line = row.day;
        // The day is padded to 500, then the line with its time to 1600, so every row's time and
        // entry start at about the same place after their TABs.
        padToWidth(line, 500, width);
        line += TAB + row.time;
        padToWidth(line, 1600, width);
        line += TAB + row.entry + CR;
        text += line;
    }
    return text;
}
