#include "plus/calendar/calendar_month.h"

#include "platform/colors.h"
#include "platform/english_dates.h"
#include "shared/hinfo1.h"
#include "shared/print_preview_panel.h"

void CalendarMonth::clearLines()
{
    for (auto &day : DayLines)
        day.fill(QString());
}

bool CalendarMonth::storeBoxEdit(int index, const QString &text)
{
    if (!LoadedFlag || ImportingFlag || index < 0 || index >= LinesPerDay || SelectedDay < 1
        || SelectedDay > Days)
        return false;
    DayLines[SelectedDay][index + 1] = text;
    return true;
}

QString MonthKeyOf(QDate date)
{
    return EnglishDates::format(date, QStringLiteral("yyyymm"));
}

QString MonthFileName(const QString &monthKey)
{
    return monthKey + QStringLiteral(".Fil");
}

QString DateLabelText(QDate date)
{
    return EnglishDates::format(date, QStringLiteral("dddd - mmmm d, yyyy"));
}

namespace CalendarPrintGroup {

void SetDefaults()
{
    HINFO1::PrintFontName = QStringLiteral("Times New Roman");
    HINFO1::PrintFontSize = qint32(9);
    HINFO1::PrintFontBold = false;
    HINFO1::PrintFontItalic = false;
    HINFO1::PrintFontUnderline = false;
    HINFO1::PrintFontStrikethru = false;
    HINFO1::PrintColor = qint32(Colors::kWindowText);
}

PrintFont font()
{
    PrintFont f = PrintPreviewPanel::printFont();
    // Another window may have left any number here; the print engine draws 1 to 400 points.
    f.size = f.size >= 1 && f.size <= 400 ? f.size : 9;
    return f;
}

quint32 color()
{
    return quint32(HINFO1::PrintColor.toInt());
}

} // namespace CalendarPrintGroup
