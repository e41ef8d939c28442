#pragma once
// The Calendar Maker's month page, drawn onto a print document: the month and year as a title,
// a table of the weeks (Sunday first) with the day numbers, and in each day's cell up to ten of
// its lines in the print group's font. US Letter portrait, whatever printer is installed: the
// places of the day lines are fixed fractions of that page.

#include "platform/printing/print_document.h"
#include "plus/calendar/calendar_month.h"
#include "plus/calendar/week_grid.h"

// The window's ten entry boxes Text1(0) .. Text1(9), as the page reaches them.
class DayEntryBoxes {
public:
    virtual ~DayEntryBoxes() = default;
    // The box's text, set as code sets it (the window's change handler then runs as usual).
    virtual void setText(int index, const QString &text) = 0;
    virtual void setTextColor(quint32 color) = 0;
    // Name, size, bold, italic, underline and strikethrough.
    virtual void setFont(const PrintFont &font) = 0;
};

namespace MonthPage {
constexpr double kMargin = 360;          // all round; the title stands at the top margin
constexpr double kColumnWidth = 1613;    // 1.12 in
constexpr double kBodyRowHeight = 2232;  // 1.55 in
constexpr double kHeadRowHeight = 720;   // 0.5 in
constexpr quint32 kSundayColor = 0xC0E0FF;
constexpr quint32 kHeadColor = 0xC0FFFF;
constexpr quint32 kSelectedColor = 0xC0FFC0;
// US Letter portrait with the page's margins; the preview's document keeps it.
PageLayout layout();
} // namespace MonthPage

// Draws the whole page afresh for SelectedDate and sets SelectedDay. While LoadedFlag is false
// the month file is read first (ReadMonthFile) and, when there is one, the boxes get the
// selected day's lines; afterwards LoadedFlag is true. The window shows DateLabelText(SelectedDate)
// in its date label whenever it draws. Returns the weeks drawn.
WeekGrid DrawMonthPage(CalendarMonth &month, PrintDocument &page, DayEntryBoxes *boxes);

// Prints the day lines onto the page being drawn, trimmed, at their fixed places, one line of
// the print font each (an empty line only moves down), below the day's number. A day shows the
// lines that fit above the border under its row (the table's bottom border for the last row),
// each cut at its cell's right edge, so the page, its zoom, the printout and the copy show the
// same.
// The boxes take the print colour and, with `fillBoxes`, the selected day's lines untrimmed.
void PlaceDayLines(const CalendarMonth &month, const WeekGrid &grid, PrintDocument &page,
                   DayEntryBoxes *boxes, bool fillBoxes);

// "Auto Size": reads the month's file again into DayLines (at most 500 items, in file order, so
// the font items land in day 32), finds the longest item, and sets the print size to the
// largest whole size from 1 to 72, stepping from the page's present size, at which that item
// fits one seventh of the page's width. The boxes take the print group; the page is drawn again.
// Nothing is saved and ChangedFlag is left alone. Without a file, or with one that cannot be
// read (UnreadableReason), nothing changes (false).
bool AutoSizeFont(CalendarMonth &month, PrintDocument &page, DayEntryBoxes *boxes);

// The Yes of the window's question "Delete <month> calendar entries and file?": deletes the file,
// empties the month, draws it again empty in the default font and empties the entry boxes.
// Returns whether the month was deleted. ChangedFlag keeps its value. When the file cannot be
// deleted the month stays as it is and `failure` holds the system's reason.
bool DeleteMonthData(CalendarMonth &month, PrintDocument &page, DayEntryBoxes *boxes, QString *failure);
