// The To Do grid's handlers: a click on a cell with the calendar for the dates, the end of an
// edit, sorting, the list commands Clear Grid, Delete Item from Grid and Insert New Row, and the
// grid's colours.
#include "plus/todo/todo_window.h"

#include "platform/colors.h"
#include "platform/grid/flex_grid.h"
#include "platform/grid/grid_background_selector.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/panel3d.h"
#include "platform/services.h"
#include "plus/todo/todo_dates.h"
#include "plus/todo/todo_grid_rows.h"
#include "plus/todo/todo_sort.h"
#include "shared/hinfo1.h"
#include "shared/setting_records.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr quint32 kRed = 255;
// Yes/No/Cancel with the second button, No, as the default, so Enter declines.
constexpr int kQuestionNoDefault = StyleYesNoCancel | IconQuestion | DefaultSecond;

// Every date here comes from the services clock, so "today" is the same for cells, the calendar
// and sorting.
QDate today()
{
    return Services::clock().today();
}

} // namespace

void ToDo1::ConnectGrid()
{
    connect(VSGd1, &FlexGrid::cellClicked, this, &ToDo1::CellClicked);
    connect(VSGd1, &FlexGrid::afterEdit, this, &ToDo1::AfterEdit);
    connect(VSGd1, &FlexGrid::editKeyTyped, this, [this] { EditKeyTyped(); });
    connect(VSGd1, &FlexGrid::beforeSort, this, [this](int col, int) { BeforeSort(col); });
    connect(VSGd1, &FlexGrid::afterSort, this, &ToDo1::AfterSort);
    // Dragging a row only marks the list as changed.
    connect(VSGd1, &FlexGrid::rowDragged, this, [] { vars().GridChanged = 1; });
    connect(VSGd1, &FlexGrid::scrollTipRequested, this, &ToDo1::ScrollTip);
    connect(VSGd1, &FlexGrid::gotFocus, this, &ToDo1::GridGotFocus);
    connect(VSGd1, &FlexGrid::rightButtonReleased, this, [this](const QPoint &at) { ShowToDoPopup(at); });
}

// ---------------------------------------------------------------------------------------------
// Cells and dates

void ToDo1::CellClicked(int row, int col)
{
    ToDoVariables &v = vars();
    // Remembered for DayClicked, which writes the calendar's date into this cell later.
    v.ClickedColumn = col;
    v.ClickedRow = row;
    v.SelectedRow = row;
    if (Text1_0->text().trimmed().isEmpty()) {
        // A date cell clicked while the row's item cell is empty brings up the notice instead. The
        // item cell is read by moving the current column to 1.
        if (col > 1) {
            VSGd1->setCol(1);
            if (VSGd1->text().isEmpty()) {
                ShowItemFirstNotice();
                return;
            }
        }
        SetBackColor(Text1_0, BackColor(Text2));
        // Any column but 0 becomes editable by typing.
        if (VSGd1->col() != 0)
            VSGd1->setEditMode(FlexGrid::EditOnTyping);
        // The calendar starts on today; a filled date cell then moves it to the cell's date.
        MonthView1->setSelectedDate(today());
        if (col == 2 || col == 3) {
            ShowMonthViewFor(col);
            VSGd1->setRow(row);
            VSGd1->setCol(col);
            // An empty date cell gets today at once, for example "Monday - Mar 3, 25". Text that
            // cellDate cannot read leaves the calendar on today.
            if (VSGd1->text().isEmpty()) {
                VSGd1->setText(ToDoDates::cellText(today()));
                v.GridChanged = 1;
                if (Command1[4]->isEnabled())
                    Command1[4]->setFocus();
            } else if (const std::optional<QDate> date = ToDoDates::cellDate(VSGd1->text(), today())) {
                MonthView1->setSelectedDate(*date);
            }
        }
        if (col == 1)
            HideMonthView();
        commands_.rowChosen = true;
        showCommands();
        return;
    }
    // With text in the entry box an item cell takes it; a date cell empties the box instead.
    if (col == 1) {
        VSGd1->setTextAt(row, 1, Text1_0->text());
        v.GridChanged = 1;
        // When RememberItemName fails, the box keeps its text and focus stays where it is.
        if (!RememberItemName(Text1_0->text()))
            return;
        Text1_0->clear();
        SetBackColor(Text1_0, BackColor(Text2));
        Command1[0]->setFocus();
    } else if (col == 2 || col == 3) {
        Text1_0->clear();
        SetBackColor(Text1_0, BackColor(Text2));
        ShowMonthViewFor(col);
        VSGd1->setRow(row);
        VSGd1->setCol(col);
        if (VSGd1->text().isEmpty()) {
            // Here an empty date cell takes the calendar's current date, not today as in the
            // branch above.
            VSGd1->setText(ToDoDates::cellText(MonthView1->selectedDate()));
            v.GridChanged = 1;
        } else if (const std::optional<QDate> date = ToDoDates::cellDate(VSGd1->text(), today())) {
            MonthView1->setSelectedDate(*date);
        }
    }
}

void ToDo1::ShowMonthViewFor(int col)
{
    TwipsRect place = controls().twips(MonthView1);
    // The calendar's left edge is 70% of the panel's width for column 2 and 33% for column 3. A
    // 12000-twip panel gives 8400 or 3960; top and size stay as they are.
    place.left = controls().twips(Panel3D1).width * (col == 2 ? 0.7 : 0.33);
    controls().placeExact(MonthView1, place);
    MonthView1->raise();
    MonthView1->show();
}

void ToDo1::DayClicked(QDate date)
{
    ToDoVariables &v = vars();
    // A calendar click does nothing unless the last cell click was on a list row's date column.
    if (!isListRow(v.ClickedRow) || (v.ClickedColumn != 2 && v.ClickedColumn != 3))
        return;
    VSGd1->setRow(v.ClickedRow);
    VSGd1->setCol(v.ClickedColumn);
    VSGd1->setText(ToDoDates::cellText(date));
    v.GridChanged = 1;
    if (Command1[4]->isEnabled())
        Command1[4]->setFocus();
}

void ToDo1::AfterEdit(int row, int col, const QString &oldText, const QString &newText)
{
    ToDoVariables &v = vars();
    VSGd1->showCell(row, col);
    commands_.namePicked = false;
    commands_.entryToAdd = false;
    showCommands();
    // A typed date is a change like any other.
    if (newText != oldText)
        v.GridChanged = 1;
    // Date cells and blank item text stop here. A nonblank item goes to RememberItemName, and only
    // on success is editing turned off and the entry box emptied.
    if (col != 1 || newText.trimmed().isEmpty())
        return;
    if (!RememberItemName(newText))
        return;
    v.GridChanged = 1;
    VSGd1->setEditMode(FlexGrid::EditOff);
    Text1_0->clear();
}

void ToDo1::EditKeyTyped()
{
    // Only the first key typed while saving is not yet On switches it, so later keys do not redraw
    // the commands.
    if (commands_.saving == Saving::On)
        return;
    vars().GridChanged = 1;
    commands_.saving = Saving::On;
    showCommands();
}

void ToDo1::ScrollTip(int row)
{
    // Row 12 holding "Milk" shows " Row 12: Milk ".
    VSGd1->setScrollTipText(QStringLiteral(" Row ") + QString::number(row) + QStringLiteral(": ")
                            + VSGd1->textAt(row, 1) + QLatin1Char(' '));
}

void ToDo1::GridGotFocus()
{
    const bool editing = VSGd1->editMode() == FlexGrid::EditOnTyping;
    if (editing)
        vars().SelectedRow = VSGd1->row();
    // A row counts as chosen only while editing on typing with a nonblank item in the current
    // cell.
    commands_.rowChosen = VSGd1->col() == 1 && !VSGd1->text().trimmed().isEmpty() && editing;
    showCommands();
}

void ToDo1::ShowItemFirstNotice()
{
    HideMonthView();
    if (!ask(QStringLiteral("Please, enter an Item before any dates."), IconInformation, QStringLiteral("Item Grid")))
        return;
    VSGd1->setCol(1);
    // Starts at 1 to skip the heading row. With no empty item cell, only the column moves.
    for (int r = 1; r < VSGd1->rows(); ++r) {
        if (VSGd1->textAt(r, 1).isEmpty()) {
            VSGd1->scrollFullyLeft();
            VSGd1->setRow(r);
            VSGd1->setTopRow(r);
            // Repeats the click on the empty item cell. With the entry box empty, this hides the
            // calendar and chooses the row.
            CellClicked(r, 1);
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Sorting

void ToDo1::BeforeSort(int col)
{
    if (col != 2 && col != 3)
        return;
    ToDoRows rows = ToDoGridRows::read(*VSGd1);
    ToDoSort::beforeSort(rows, col, today());
    ToDoGridRows::write(*VSGd1, rows);
}

void ToDo1::AfterSort(int col, int order)
{
    if (col == 1)
        HideMonthView();
    ToDoRows rows = ToDoGridRows::read(*VSGd1);
    // The list counts as changed only when afterSort reports a change.
    if (ToDoSort::afterSort(rows, col, order, today()))
        vars().GridChanged = 1;
    ToDoGridRows::write(*VSGd1, rows);
    // write sized the grid from the rows; this restores the list length, 501 for 500 rows.
    VSGd1->setRows(ToDoList::RowCount + 1);
}

// ---------------------------------------------------------------------------------------------
// The list commands

void ToDo1::ClearToDoGrid()
{
    HideMonthView();
    const std::optional<int> answer =
        ask(QStringLiteral("Do you really want To Clear the Grid?"), kQuestionNoDefault, QStringLiteral("Clear Grid"));
    if (!answer)
        return;
    // Any answer, including No or Cancel, is stored; a dismissed question stores nothing.
    HINFO1::ScratchNumber = *answer;
    if (*answer != AnswerYes)
        return;
    // Shrinking to the heading row and growing back empties every list row.
    VSGd1->setRows(1);
    VSGd1->setRows(ToDoList::RowCount + 1);
    vars().GridChanged = 1;
}

void ToDo1::DeleteGridRow()
{
    ToDoVariables &v = vars();
    const int row = v.SelectedRow;
    if (!isListRow(row))
        return;
    HideMonthView();
    VSGd1->setEditMode(FlexGrid::EditOff);
    // The row's three cells turn kRed while the question shows, and No or Cancel clears them.
    VSGd1->setCellBackColor(row, 1, row, 3, kRed);
    // The question names the row that Yes removes.
    const QString item = VSGd1->textAt(row, 1);
    const QString text = item.isEmpty() ? QStringLiteral("Delete This Row?")
                                        : QStringLiteral("Delete Activity and Dates for - \r") + item
                                              + QStringLiteral(", ") + VSGd1->textAt(row, 2) + QLatin1Char('?');
    const std::optional<int> answer = ask(text, kQuestionNoDefault, QStringLiteral("Delete Row"));
    if (!answer)
        return;
    HINFO1::ScratchNumber = *answer;
    if (*answer == AnswerYes) {
        v.GridChanged = 1;
        VSGd1->removeRow(row);
        // removeRow leaves one row fewer; setRows restores RowCount + 1 with an empty row at the
        // end.
        VSGd1->setRows(ToDoList::RowCount + 1);
        VSGd1->setRow(row);
        v.SelectedRow = NoRow;
    } else {
        VSGd1->clearCellBackColor(row, 1, row, 3);
    }
    // Cell colours would hide a picture: the rows are rebuilt under it.
    if (!wallpaperFileName(SSPanel4->value()).isEmpty())
        SSPanel4->refreshGridWallpaper();
    VSGd1->setEditMode(FlexGrid::EditOff);
    commands_.rowChosen = false;
    // Saving that is On stays On; only Off becomes SaveButton.
    if (commands_.saving == Saving::Off)
        commands_.saving = Saving::SaveButton;
    showCommands();
    Command1[0]->setFocus();
}

void ToDo1::InsertGridRow()
{
    ToDoVariables &v = vars();
    const int row = v.SelectedRow;
    if (!isListRow(row))
        return;
    VSGd1->insertRow(row);
    // The inserted empty row pushes the rest down; setRows brings the count back to RowCount + 1.
    VSGd1->setRows(ToDoList::RowCount + 1);
    VSGd1->setRow(row);
    v.SelectedRow = NoRow;
    VSGd1->setEditMode(FlexGrid::EditOff);
    Command1[0]->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Colours

ColorRecords ToDo1::colorRecords()
{
    ColorRecords records;
    records.question = ColorQuestion::PanelAndTextColor;
    // The panel's colour is written for the record's sake only: the panels follow the colour
    // for all activities.
    records.records.append({Settings::ToDoPanelColorSetting, nullptr,
                            [this]() -> std::optional<QString> { return Colors::toText(BackColor(Panel3D1)); }});
    records.records.append(ColorRecord::gridBackground(Settings::ToDoGridBackgroundSetting, SSPanel4));
    records.records.append(ColorRecord::textColor(
        Settings::ToDoGridTextColorSetting, [this] { return VSGd1->foreColor(); },
        [this](quint32 color) { VSGd1->setForeColor(color); }, 0));
    return records;
}

void ToDo1::GridTextColorCommand()
{
    HideMonthView();
    std::optional<quint32> chosen;
    if (!chooseColor(VSGd1->foreColor(), &chosen))
        return;
    // No choice leaves the colour unchanged. A choice equal to the grid's background is refused;
    // unless showColorConflict returns true, the method stops there.
    if (chosen) {
        if (*chosen == VSGd1->backColor()) {
            if (!showColorConflict())
                return;
        } else {
            VSGd1->setForeColor(*chosen);
            ColorsChanged = 1;
        }
    }
    // Reached on every path that does not return early, so PrintColor always ends as the grid's
    // current text colour.
    HINFO1::PrintColor = TaggedValue(qint32(VSGd1->foreColor()));
}
