// A Calendar Maker month file on arbitrary bytes: the print group read from it is one the page
// can use (a face, a size from 1 to 400), and the file the month writes reads back as the same
// lines and print group.
#include "fuzz_support.h"
#include "core/vb.h"
#include "plus/calendar/month_file.h"
#include "shared/hinfo1.h"

namespace {

struct PrintGroup {
    QString name;
    double size;
    bool bold, italic, underline, strikethru;
    qint32 color;
    bool operator==(const PrintGroup &) const = default;
};

PrintGroup printGroup()
{
    return {HINFO1::PrintFontName.toText(),   HINFO1::PrintFontSize.toDouble(),    HINFO1::PrintFontBold.toBool(),
            HINFO1::PrintFontItalic.toBool(), HINFO1::PrintFontUnderline.toBool(), HINFO1::PrintFontStrikethru.toBool(),
            HINFO1::PrintColor.toInt()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CalendarMonth month;
    month.SelectedDate = QDate(2026, 3, 14);
    fuzz::writeProgramFile(MonthFileName(MonthKeyOf(month.SelectedDate)), fuzz::bytesOf(data, size));
    fuzz::require(ReadMonthFile(month));
    const PrintGroup read = printGroup();
    fuzz::require(!Vb::Trim(read.name).isEmpty());
    fuzz::require(read.size >= 1 && read.size <= 400);

    const auto lines = month.DayLines;
    fuzz::writeProgramFile(MonthFileName(month.MonthKey), MonthFileBytes(month));
    CalendarMonth again;
    again.SelectedDate = month.SelectedDate;
    fuzz::require(ReadMonthFile(again));
    for (int d = 1; d <= CalendarMonth::Days; ++d)
        for (int k = 1; k <= CalendarMonth::LinesPerDay; ++k)
            fuzz::require(again.DayLines[d][k] == QString(lines[d][k]).replace(QLatin1Char('"'), QLatin1Char('\'')));
    PrintGroup written = read;
    written.name.replace(QLatin1Char('"'), QLatin1Char('\''));
    fuzz::require(printGroup() == written);
    return 0;
}
