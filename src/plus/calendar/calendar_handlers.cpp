// The Calendar Maker's commands: picking a day, the boxes, alignment, entering and saving,
// the data font, the way out, delete, zoom, Auto Size, print and copy.
#include "plus/calendar/calendar_window.h"

#include "core/english_dates.h"
#include "platform/widgets/month_view.h"
#include "platform/printing/print_preview.h"
#include "platform/services.h"
#include "plus/calendar/calendar_print_group.h"
#include "plus/calendar/import_list.h"
#include "plus/calendar/month_file.h"
#include "shared/hinfo1.h"
#include "shared/print_preview_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

void Calendar::ChangeDay(QDate newDate)
{
    if (!newDate.isValid())
        return;
    bool gone = false;
    if (MonthKeyOf(newDate) != month_.MonthKey && !MonthMayGo(&gone)) {
        // The month view goes back to the month whose lines are held (it raises nothing).
        if (!gone)
            MonthView1->setSelectedDate(month_.SelectedDate);
        return;
    }
    month_.clearLines();
    month_.LoadedFlag = false;
    clearBoxes();
    month_.SelectedDate = newDate;
    drawPage();
    if (!ReportUnreadableFile())
        return;
    cmdPrint->setFocus();
}

bool Calendar::MonthMayGo(bool *gone)
{
    if (month_.ChangedFlag != 1)
        return true;
    std::optional<int> answer = ask(QStringLiteral("Save changes made to data before next action?"),
                                    StyleYesNoCancel | IconQuestion, QStringLiteral("Save Option"));
    WriteResult written;
    if (answer)
        answer = AnswerSaveMonth(month_, *answer, &written);
    // Nothing of the window is touched once it has closed during the question or the report.
    if (!answer || !reportFailedSave(written, windowTitle())) {
        if (gone)
            *gone = true;
        return false;
    }
    if (*answer != AnswerCancel)
        return true;
    HINFO1::ScratchNumber = 0;
    month_.ChangedFlag = 1;
    return false;
}

void Calendar::TextChanged(int index, const QString &text)
{
    (void)month_.storeBoxEdit(index, text);
}

void Calendar::AlignmentChosen(int index)
{
    month_.NumberAlignment = index;
    drawPage();
}

bool Calendar::EnterDataAndSave()
{
    bool written = false;
    return SaveEnteredData(written) && written;
}

bool Calendar::SaveEnteredData(bool &written)
{
    month_.ChangedFlag = 1;
    if (!month_.ImportingFlag)
        drawPage();
    const WriteResult result = WriteMonthFile(month_);
    written = bool(result);
    return reportFailedSave(result, windowTitle());
}

void Calendar::SaveMonth()
{
    month_.MonthKey = MonthKeyOf(MonthView1->selectedDate());
    (void)reportFailedSave(WriteMonthFile(month_), windowTitle());
}

void Calendar::ChooseDataFont()
{
    FontDialogOptions options;
    options.flags = 8450;
    options.minSize = 4;
    options.maxSize = 72;
    const FontChoice initial{CalendarPrintGroup::font().toPointFont(), CalendarPrintGroup::color()};
    std::optional<FontChoice> chosen;
    if (!chooseFont(initial, options, &chosen) || !chosen)
        return;
    month_.ChangedFlag = 1;
    PrintPreviewPanel::takePrintGroup(*chosen);
    setFont(CalendarPrintGroup::font());
    setTextColor(CalendarPrintGroup::color());
    drawPage();
}

void Calendar::ExitWithPrompt()
{
    exitAsksMonth_ = true;
    ExitCommand();
}

bool Calendar::askBeforeLeaving(ExitRoute)
{
    return !std::exchange(exitAsksMonth_, false) || MonthMayGo();
}

void Calendar::DeleteMonth()
{
    const std::optional<int> answer =
        ask(QStringLiteral("Delete ") + EnglishDates::format(month_.SelectedDate, QStringLiteral("mmmm yyyy"))
                + QStringLiteral(" calendar entries and file?"),
            StyleYesNo | IconQuestion | DefaultSecond, QStringLiteral("Save Option"));
    if (!answer)
        return;
    HINFO1::ScratchNumber = *answer;
    if (*answer != AnswerYes)
        return;
    QString failure;
    if (!DeleteMonthData(month_, page(), this, &failure)) {
        (void)reportFileFailure(MonthFileName(month_.MonthKey), QStringLiteral("deleted"), failure, windowTitle());
        return;
    }
    Label3->setText(DateLabelText(month_.SelectedDate));
}

void Calendar::ToggleZoom()
{
    CalendarPage::ToggleZoom(previewControls(), controls());
    (void)yieldEvents();
}

void Calendar::AutoSize()
{
    Combo1->hide();
    if (!AutoSizeFont(month_, page(), this)) {
        if (!ReportUnreadableFile())
            return;
        if (!CalendarPage::IsEnlarged(previewControls()))
            Combo1->show();
        return;
    }
    Label3->setText(DateLabelText(month_.SelectedDate));
    vp->raise();
    SSCommand1->raise();
    SSCommand2->raise();
    if (!CalendarPage::IsEnlarged(previewControls()))
        Combo1->show();
    Combo1->raise();
}

void Calendar::PrintPage()
{
    (void)survives([this] { (void)CalendarPage::PrintPage(*vp); });
}

void Calendar::CopyPage()
{
    // The page onto the clipboard as a picture, the message that says so, then the Exit button.
    vp->copyPage();
    if (!ask(QStringLiteral("Current Calendar has been copied to the Windows Clipboard."), StyleOk | IconInformation,
             QStringLiteral("Copy Option")))
        return;
    Command1->setFocus();
}
