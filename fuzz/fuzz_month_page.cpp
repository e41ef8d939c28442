// The Calendar Maker's month page from a month file of arbitrary bytes (the first byte picks the
// month): the page drawn with the file's lines and print group, and Auto Size, which reads up to
// 500 of its items, stay on one page, and Auto Size picks a size from 1 to 72.
#include "fuzz_gui.h"
#include "fuzz_support.h"
#include "plus/calendar/month_file.h"
#include "plus/calendar/month_page.h"
#include "shared/hinfo1.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    fuzz::guiApplication();
    CalendarMonth month;
    month.SelectedDate = QDate(2026, data[0] % 12 + 1, data[0] / 12 % 28 + 1);
    fuzz::writeProgramFile(MonthFileName(MonthKeyOf(month.SelectedDate)), fuzz::bytesOf(data + 1, size - 1));

    PrintDocument page;
    const WeekGrid grid = DrawMonthPage(month, page, nullptr);
    fuzz::require(month.LoadedFlag && month.SelectedDay == month.SelectedDate.day());
    fuzz::require(grid.rows >= 4 && grid.rows <= 6);
    fuzz::require(page.pageCount() == 1);

    fuzz::require(AutoSizeFont(month, page, nullptr));
    const double autoSize = HINFO1::PrintFontSize.toDouble();
    fuzz::require(autoSize >= 1 && autoSize <= 72);
    fuzz::require(page.pageCount() == 1);
    return 0;
}
