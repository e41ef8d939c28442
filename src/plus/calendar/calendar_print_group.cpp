#include "plus/calendar/calendar_print_group.h"

#include "platform/colors.h"
#include "shared/hinfo1.h"
#include "shared/print_preview_panel.h"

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
