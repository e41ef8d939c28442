// The day page: the 28 boxes, loading and saving a day, Save and Clear, the date change, the
// time picker and the prompt before the next action.
#include "plus/planner/planner_window.h"

#include "platform/colors.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/panel3d.h"
#include "platform/services.h"
#include "shared/hinfo1.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The title used by this window's message boxes and file-failure reports.
const QString kTitle = QStringLiteral("Daily Planner");

void setBoxBackground(QLineEdit *box, quint32 color)
{
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, Colors::toQColor(color));
    box->setPalette(pal);
}

} // namespace

DayBoxes Zcalandar1::boxes() const
{
    // Text1 holds the times and Text2 the entries, in row order.
    DayBoxes b;
    for (int i = 0; i < DayBoxes::Rows; ++i) {
        b.times[i] = Text1[i]->text();
        b.entries[i] = Text2[i]->text();
    }
    return b;
}

void Zcalandar1::setBoxText(QLineEdit *box, const QString &text, int limit)
{
    // A stored text longer than the box takes shows whole.
    box->setMaxLength(std::max<int>(limit, text.size()));
    box->setText(text);
    // setText leaves the cursor at the end, which scrolls a text wider than the box off its start.
    box->setCursorPosition(0);
}

void Zcalandar1::setBoxes(const DayBoxes &b)
{
    for (int i = 0; i < DayBoxes::Rows; ++i) {
        // Typing is limited to 8 characters in a time box and 45 in an entry box. A longer stored
        // text raises that box's limit until the box is set again.
        setBoxText(Text1[i], b.times[i], 8);
        setBoxText(Text2[i], b.entries[i], 45);
    }
}

void Zcalandar1::ClearEntryBoxes()
{
    // Emptying the boxes also brings each box's limit back to 8 or 45.
    setBoxes(DayBoxes());
}

// ---------------------------------------------------------------------------------------------
// Loading and saving a day

bool Zcalandar1::LoadDay()
{
    // The picker hides first, because the boxes it writes to are about to be replaced.
    Combo1->hide();
    const QDate date = MonthView1->selectedDate();
    std::optional<PlannerDayRecord> record;
    QString unreadable;
    // The loaded date and keys change only for a valid date. Otherwise no record is read and
    // DayYear keeps its last value.
    if (date.isValid() && date.day() > 0) {
        LoadedDate = date;
        DayYear = date.year();
        DayKey = PlannerDayKey(date);
        record = ReadPlannerDay(DayYear, DayKey, &unreadable);
    }
    // Without a record the boxes empty and the day commands turn off. The result is that of the
    // unreadable-year report, which is true when there is no reason to report.
    if (!record) {
        ClearEntryBoxes();
        DisableDayCommands();
        return ReportUnreadableYear(DayYear, unreadable);
    }
    // A record that was never saved shows as empty boxes but still counts as loaded, so a later
    // save goes to this day.
    setBoxes(DayBoxesFromRecord(*record));
    LoadedKey = DayKey;
    LoadedYear = DayYear;
    UnlockEntryBoxes();
    // Clear is offered only for a day that was saved.
    commands_.clearable = record->isSaved();
    showCommands();
    // When yieldEvents returns false, the heading is left as it is and false is passed on.
    if (!yieldEvents())
        return false;
    ShowDateHeading();
    return true;
}

bool Zcalandar1::ReportUnreadableYear(int year, const QString &reason)
{
    // Each unreadable year is reported only once for this window; later reads of it stay silent
    // and return true.
    if (reason.isEmpty() || unreadableYearsShown_.contains(year))
        return true;
    unreadableYearsShown_.insert(year);
    return reportFileFailure(PlannerYearFileName(year), QStringLiteral("read"), reason, kTitle);
}

WriteResult Zcalandar1::SaveDay()
{
    // The key comes from the month view's present date, which may differ from the day the boxes
    // were loaded from.
    const PlannerDayRecord record = FillDayRecord(boxes());
    const QDate date = MonthView1->selectedDate();
    DayYear = date.year();
    DayKey = PlannerDayKey(date);
    return WritePlannerDay(DayYear, DayKey, record);
}

WriteResult Zcalandar1::SaveEntriesToLoadedDay()
{
    // Writes to the day the boxes came from, so the prompt raised by a date change saves to the
    // old day, not the one just selected.
    return WritePlannerDay(LoadedYear, LoadedKey, FillDayRecord(boxes()));
}

void Zcalandar1::SaveCommand()
{
    Combo1->hide();
    // Blanks count as text, so a box holding only spaces lets the save go ahead without asking.
    bool save = AnyBoxHasText(boxes());
    if (!save) {
        const std::optional<int> answer = ask(QStringLiteral("There are currently No Entries to Save!\rSave anyway?"),
                                              StyleYesNo | IconInformation | DefaultSecond, QStringLiteral("Save"));
        // With no answer the command ends without saving and leaves the focus where it is.
        if (!answer)
            return;
        save = *answer == AnswerYes;
    }
    if (save) {
        const WriteResult result = SaveDay();
        // A day that could not be written stays marked: the next action asks again.
        if (!reportFailedSave(result, kTitle))
            return;
        if (result)
            EntriesChanged = 0;
    }
    HINFO1::ScratchNumber = 0;
    Command2->setFocus();
}

void Zcalandar1::ClearCommand()
{
    Combo1->hide();
    // Clearing only empties the boxes. Nothing is written until a save, which is why a Yes sets
    // EntriesChanged.
    if (AnyBoxHasText(boxes())) {
        const std::optional<int> answer =
            ask(QStringLiteral("Clear all Entries for ") + SSPanel4->caption() + QLatin1Char('?'),
                StyleYesNoCancel | IconQuestion, QStringLiteral("Clear Entries"));
        if (!answer)
            return;
        if (*answer == AnswerYes) {
            ClearEntryBoxes();
            EntriesChanged = 1;
        }
    } else if (!ask(QStringLiteral("There are currently No Entries to Clear!"), IconInformation,
                    QStringLiteral("Clear Entries"))) {
        // With no answer the focus stays where it is.
        return;
    }
    Command2->setFocus();
}

bool Zcalandar1::AskSaveBeforeNextAction()
{
    const std::optional<int> answer =
        ask(QStringLiteral("Save changes/entries before next action?"), StyleYesNo | IconQuestion, kTitle);
    // Returns false when the caller must stop: either no answer, or a failed save that
    // reportFailedSave does not let through.
    if (!answer)
        return false;
    // ScratchNumber holds the answer only while the save runs, then goes back to 0.
    HINFO1::ScratchNumber = *answer;
    if (*answer == AnswerYes) {
        const WriteResult result = SaveEntriesToLoadedDay();
        if (!reportFailedSave(result, kTitle))
            return false;
    }
    // After either Yes or No the change mark clears and the boxes empty; a No throws away what was
    // typed.
    EntriesChanged = 0;
    HINFO1::ScratchNumber = 0;
    ClearEntryBoxes();
    return yieldEvents();
}

void Zcalandar1::DateChanged(QDate date)
{
    // Selecting the loaded date again does nothing, so the prompt is not asked twice for one day.
    if (date == LoadedDate)
        return;
    // If the prompt stops the action, the new date's day is not loaded.
    if (EntriesChanged == 1 && !AskSaveBeforeNextAction())
        return;
    if (!LoadDay())
        return;
    if (Command4->isEnabled())
        Command4->setFocus();
}

void Zcalandar1::ShowDateHeading()
{
    SSPanel4->setCaption(DateHeadingText(MonthView1->selectedDate()));
}

// ---------------------------------------------------------------------------------------------
// Boxes and day commands

void Zcalandar1::MarkChanged()
{
    EntriesChanged = 1;
    EnableDayCommands();
}

void Zcalandar1::BoxGotFocus(QLineEdit *box, int row, bool timeBox)
{
    // The focused box keeps this background until BoxLostFocus puts the normal one back.
    setBoxBackground(box, Colors::QBColor(14));
    if (!timeBox) {
        Combo1->hide();
        return;
    }
    // The row is kept so that TimePicked writes to this box.
    TimeBoxIndex = row;
    TwipsRect place = controls().twips(Combo1);
    const TwipsRect at = controls().twips(box);
    // The picker takes the box's top and sits 15 right of its left, keeping its own width and
    // height.
    place.top = at.top;
    place.left = at.left + 15;
    controls().placeExact(Combo1, place);
    // No item is selected, so any pick, even the first item, changes the index.
    Combo1->setCurrentIndex(-1);
    Combo1->raise();
    Combo1->show();
    // The box is raised above the picker so that it stays on top.
    box->raise();
}

void Zcalandar1::BoxLostFocus(bool timeBox)
{
    // Text3's field colour serves as the normal background. All 14 boxes of the kind are reset,
    // not only the one that lost the focus.
    const QPalette normal = Text3->palette();
    for (QLineEdit *box : timeBox ? Text1 : Text2)
        setBoxBackground(box, Colors::fromQColor(normal.color(QPalette::Base)));
}

void Zcalandar1::HidePickerAwayFromFocus()
{
    // The focus passes over the boxes as panels close and commands place it: a picker left behind
    // would write the time of a box nobody is in.
    const QWidget *focus = QApplication::focusWidget();
    // TimeBoxIndex is checked to be in range before it indexes Text1.
    const bool inHand = TimeBoxIndex >= 0 && TimeBoxIndex < DayBoxes::Rows && focus == Text1[TimeBoxIndex];
    // The picker's list is a window of its own; dropping down for the first time (and after the
    // panels have moved the focus about) it takes the focus from the picker like any control.
    const bool inPicker = focus && (focus == Combo1 || focus->window() == Combo1->view()->window());
    if (!inPicker && !inHand)
        Combo1->hide();
}

void Zcalandar1::TimePicked(int index)
{
    // Index -1 comes from the selection being cleared in BoxGotFocus. Without a time box in hand
    // there is nothing to write.
    if (index < 0 || TimeBoxIndex < 0 || TimeBoxIndex >= DayBoxes::Rows)
        return;
    setBoxText(Text1[TimeBoxIndex], Combo1->itemText(index), 8);
    // Moving to the same row's entry box hides the picker through BoxGotFocus.
    Text2[TimeBoxIndex]->setFocus(Qt::OtherFocusReason);
    MarkChanged();
}

void Zcalandar1::LockEntryBoxes()
{
    // Boxes that are already locked return at once, so the message shows only once per lock.
    if (!Text1[0]->isEnabled())
        return;
    // Without an answer the boxes stay enabled.
    if (!ask(QStringLiteral("Please select a Day before entering data!"), IconInformation,
             QStringLiteral("Data Entry")))
        return;
    for (int i = 0; i < DayBoxes::Rows; ++i) {
        Text1[i]->setEnabled(false);
        Text2[i]->setEnabled(false);
    }
    if (Command2->isVisible())
        Command2->setFocus();
}

void Zcalandar1::UnlockEntryBoxes()
{
    // Boxes that are already enabled return at once; only an actual unlock moves the focus to
    // Command2.
    if (Text1[0]->isEnabled())
        return;
    for (int i = 0; i < DayBoxes::Rows; ++i) {
        Text1[i]->setEnabled(true);
        Text2[i]->setEnabled(true);
    }
    Command2->setFocus();
}

void Zcalandar1::DisableDayCommands()
{
    // Clear and Copy go off together with the day commands; showCommands applies the flags.
    commands_.dayCommands = false;
    commands_.clearable = false;
    commands_.copyOffered = false;
    showCommands();
}

void Zcalandar1::EnableDayCommands()
{
    commands_.dayCommands = true;
    commands_.clearable = true;
    commands_.copyOffered = true;
    // Each change also resets dayItemsHeld before the commands are shown.
    commands_.dayItemsHeld = false;
    showCommands();
}
