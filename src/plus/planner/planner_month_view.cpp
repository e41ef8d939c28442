// The panels over the day page: the month's entries in a grid and the calendar's display
// options; and the Edit menu's copy and paste of days and its clipboard copy.
#include "plus/planner/planner_window.h"

#include "platform/clipboard_text.h"
#include "platform/grid/flex_grid.h"
#include "platform/grid/grid_background_selector.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/panel3d.h"
#include "platform/services.h"
#include "plus/planner/planner_clipboard.h"
#include "plus/planner/planner_month.h"
#include "shared/hinfo1.h"
#include "shared/setting_records.h"
#include "shared/control_factory.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

constexpr auto NoPopup = ControlFactory::NoPopup;
constexpr double kGridWidth = 6100;

// These are the keys of optionGroups_ and the group argument of CalendarOptionChosen; the panel
// lays its frames out in another order (months, week numbers, today, first day), so
// buildOptionsPanel maps each position through `order`.
enum OptionGroup { MonthsGroup, WeekNumbersGroup, FirstDayGroup, ShowTodayGroup };

} // namespace

// ---------------------------------------------------------------------------------------------
// The panels as designed

void Zcalandar1::buildMonthPanel()
{
    ControlFactory &make = controls();
    SSPanel3 = make.panel(SSPanel1, QStringLiteral("SSPanel3"), {15, 0, 9675, 6945});
    SSPanel3->setBevelWidth(2);
    SSPanel3->setAlignment(Panel3D::CenterTop);
    SSPanel3->setFont(font());
    SSPanel3->hide();
    VSGd1 = make.make<FlexGrid>(SSPanel3, QStringLiteral("VSGd1"), {1800, 449, kGridWidth, 5843}, NoPopup);
    VSGd1->setFont(controlFont());
    VSGd1->setCols(3);
    VSGd1->setFixedCols(0);
    VSGd1->setEditMode(FlexGrid::EditOff);
    const Qt::Alignment cells[] = {Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignLeft};
    for (int c = 0; c < 3; ++c) {
        VSGd1->setColumnAlignment(c, cells[c]);
        VSGd1->setHeadingAlignment(c, Qt::AlignHCenter);
    }
    VSGd1->setScrollTips(true);
    // The tip names the scrolled-to row and its Day cell, which is blank on every row of a day but
    // its first.
    connect(VSGd1, &FlexGrid::scrollTipRequested, this, [this](int r) {
        VSGd1->setScrollTipText(QStringLiteral(" Row ") + QString::number(r) + QStringLiteral(": ")
                                + VSGd1->textAt(r, 0) + QLatin1Char(' '));
    });
    connect(VSGd1, &FlexGrid::rightButtonReleased, this,
            [this](const QPoint &pos) { ShowOptionsPopup(Qt::RightButton, pos); });
    Command6 = make.button(SSPanel3, QStringLiteral("Command6"), QStringLiteral("Print &Month"),
                           {2900, 6480, 1800, 329}, controlFont());
    Command5 = make.button(SSPanel3, QStringLiteral("Command5"), QStringLiteral("&Close"), {5175, 6480, 1800, 329},
                           controlFont());
    connect(Command5, &QPushButton::clicked, this, &Zcalandar1::CloseMonthView);
    connect(Command6, &QPushButton::clicked, this, &Zcalandar1::PrintMonthCommand);
}

void Zcalandar1::buildOptionsPanel()
{
    ControlFactory &make = controls();
    SSPanel6 = make.panel(SSPanel1, QStringLiteral("SSPanel6"), {4710, 0, 4995, 6960}, NoPopup);
    SSPanel6->setBevelWidth(2);
    SSPanel6->setAlignment(Panel3D::CenterTop);
    SSPanel6->setFont(font());
    SSPanel6->setCaption(QStringLiteral("Calendar Options"));
    SSPanel6->hide();

    struct Choice {
        int index;
        const char *caption;
        TwipsRect place; // in the frame
    };
    struct Group {
        const char *frame;
        const char *caption;
        TwipsRect place;
        const char *option;
        QList<Choice> choices;
    };
    // Each choice's index is its button id and the value its option takes, FirstDayOption adding
    // one; Display Today's Date lists Yes first but gives it id 1, since ApplyCalendarDisplay
    // shows today for any value but 0.
    const QList<Group> groups{
        {"SSFrame2", "Number of Months to Display", {500, 361, 4030, 1740}, "SSOption2",
         {{0, "One Month (1)", {400, 450, 3300, 400}}, {1, "Two Months (2)", {400, 1000, 3300, 400}}}},
        {"SSFrame3", "Display the Week Numbers", {500, 2300, 4030, 768}, "SSOption3",
         {{0, "Yes (Display)", {200, 340, 1700, 330}}, {1, "No (Don't Display)", {1950, 340, 2000, 330}}}},
        {"SSFrame5", "Display Today's Date", {495, 3271, 4030, 768}, "SSOption5",
         {{1, "Yes", {200, 340, 1700, 330}}, {0, "No", {1950, 340, 1700, 330}}}},
        {"SSFrame4", "Start Week With", {495, 4243, 4030, 1928}, "SSOption4",
         {{0, "Sunday", {200, 330, 1800, 330}},
          {1, "Monday", {200, 700, 1800, 330}},
          {2, "Tuesday", {200, 1070, 1800, 330}},
          {3, "Wednesday", {200, 1440, 1800, 330}},
          {4, "Thursday", {2100, 330, 1800, 330}},
          {5, "Friday", {2100, 700, 1800, 330}},
          {6, "Saturday", {2100, 1070, 1800, 330}}}},
    };
    // In the order the keyboard reaches them, top to bottom.
    const OptionGroup order[] = {MonthsGroup, WeekNumbersGroup, ShowTodayGroup, FirstDayGroup};
    for (int g = 0; g < groups.size(); ++g) {
        const Group &group = groups[g];
        QGroupBox *frame = make.frame(SSPanel6, QLatin1String(group.frame), QLatin1String(group.caption), group.place,
                                      controlFont(), NoPopup);
        // One exclusive group per frame, owned by the window; optionGroups_ keeps it under its
        // OptionGroup key, not its position in `groups`.
        auto *buttons = new QButtonGroup(this);
        buttons->setObjectName(QLatin1String(group.option));
        for (const Choice &c : group.choices) {
            QRadioButton *o = make.option(frame, ControlFactory::indexed(QLatin1String(group.option), c.index),
                                          QLatin1String(c.caption), c.place, controlFont(), NoPopup);
            buttons->addButton(o, c.index);
        }
        const OptionGroup which = order[g];
        // idClicked fires on clicks, not on setChecked, so SelectCalendarOptions applies its
        // choices itself.
        connect(buttons, &QButtonGroup::idClicked, this, [this, which](int id) { CalendarOptionChosen(which, id); });
        optionGroups_[which] = buttons;
    }
    Command14 = make.button(SSPanel6, QStringLiteral("Command14"), QStringLiteral("&Close"), {2250, 6334, 1470, 454},
                            controlFont(), NoPopup);
    connect(Command14, &QPushButton::clicked, this, &Zcalandar1::CloseCalendarOptions);
}

// ---------------------------------------------------------------------------------------------
// The month view

bool Zcalandar1::MonthViewShown() const
{
    return SSPanel3->isVisible();
}

// Takes Tab focus away from each widget of SSPanel1, with all its descendants, whose area meets
// `panel`'s, so the keyboard cannot reach controls lying under the panel; each old focus policy is
// kept in covered_ for uncoverDayPage. The panel itself is skipped, so its own controls keep their
// focus.
void Zcalandar1::coverDayPage(QWidget *panel)
{
    // Restores any earlier cover first, so opening one panel over another neither records NoFocus
    // as a policy to restore nor keeps stale entries.
    uncoverDayPage();
    const QRect area = panel->geometry();
    for (QObject *o : SSPanel1->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w == panel || !area.intersects(w->geometry()))
            continue;
        QList<QWidget *> under = w->findChildren<QWidget *>();
        under.prepend(w);
        for (QWidget *c : under) {
            covered_.append({c, c->focusPolicy()});
            c->setFocusPolicy(Qt::NoFocus);
        }
    }
}

void Zcalandar1::uncoverDayPage()
{
    for (const auto &[w, policy] : std::as_const(covered_)) {
        if (w)
            w->setFocusPolicy(policy);
    }
    // Cleared so a second call restores nothing.
    covered_.clear();
}

// Toggles the month list over the day page: a call while it is shown closes it. When the day has
// unsaved entries and AskSaveBeforeNextAction returns false, nothing past the menu check changes.
void Zcalandar1::ViewMonthCommand()
{
    // The item's check follows the panel, not the click.
    mOV->setChecked(MonthViewShown());
    if (EntriesChanged == 1 && !AskSaveBeforeNextAction())
        return;
    Combo1->hide();
    if (MonthViewShown()) {
        CloseMonthView();
        return;
    }
    // Shrinking to the heading row and growing back drops every earlier data row, leaving one data
    // row that the next lines blank.
    VSGd1->setRows(1);
    VSGd1->setRows(2);
    VSGd1->setTextAt(1, 0, QString());
    VSGd1->setTextAt(1, 1, QString());
    VSGd1->setTextAt(1, 2, QString());
    SSPanel3->setCaption(MonthTitle(MonthView1->year(), MonthView1->month()));
    VSGd1->setColumnShares({0.156, 0.2, 0.64});
    VSGd1->setTextAt(0, 0, QStringLiteral("Day"));
    VSGd1->setTextAt(0, 1, QStringLiteral("Time"));
    VSGd1->setTextAt(0, 2, QStringLiteral("Appointment/Activity"));
    QString unreadable;
    const QList<MonthListRow> rows = ReadMonthList(DayYear, MonthView1->month(), &unreadable);
    // The grid gets the heading plus one row per list row: five list rows make six grid rows. An
    // empty list keeps the single blank row.
    if (!rows.isEmpty())
        VSGd1->setRows(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r) {
        VSGd1->setTextAt(r + 1, 0, rows[r].day);
        VSGd1->setTextAt(r + 1, 1, rows[r].time);
        VSGd1->setTextAt(r + 1, 2, rows[r].entry);
    }
    VSGd1->setTopRow(1);
    SSPanel3->raise();
    SSPanel3->show();
    coverDayPage(SSPanel3);
    commands_.monthShown = true;
    commands_.dayItemsHeld = true;
    showCommands();
    VSGd1->setFocus();
    (void)ReportUnreadableYear(DayYear, unreadable);
}

void Zcalandar1::CloseMonthView()
{
    // The selector works on the grid only: it goes with it, as its Cancel.
    if (SSPanel7->isOpen())
        SSPanel7->cancel();
    commands_.dayItemsHeld = false;
    // When LoadDay fails, the return leaves the panel shown, the day page covered and monthShown
    // set.
    if (!LoadDay())
        return;
    SSPanel3->hide();
    uncoverDayPage();
    commands_.monthShown = false;
    showCommands();
    Command2->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Copy and paste of days, the clipboard copy

void Zcalandar1::CopyDayCommand()
{
    // Keeps the day's boxes in Copied whether or not they hold text; paste is offered only when
    // one does, and otherwise the message says there was nothing.
    Copied = boxes();
    commands_.pasteReady = AnyBoxHasText(Copied);
    showCommands();
    if (commands_.pasteReady)
        return;
    (void)ask(QStringLiteral("No Entries to Copy have been found!"), IconInformation,
              QStringLiteral("Copy all entries for pasteing to another day"));
}

// Only copied slots with more than blanks overwrite: a blank copied time or entry keeps what the
// day shows. For example, copied entries in the first and third slots replace only those two, and
// the day's second entry stays.
void Zcalandar1::PasteDayCommand()
{
    DayBoxes shown = boxes();
    bool pasted = false;
    for (int i = 0; i < DayBoxes::Rows; ++i) {
        if (!Copied.times[i].trimmed().isEmpty()) {
            shown.times[i] = Copied.times[i];
            pasted = true;
        }
        if (!Copied.entries[i].trimmed().isEmpty()) {
            shown.entries[i] = Copied.entries[i];
            pasted = true;
        }
    }
    // Nothing pasted leaves the day as it was and not marked as changed.
    if (!pasted)
        return;
    setBoxes(shown);
    EntriesChanged = 1;
    EnableDayCommands();
}

void Zcalandar1::CopyCommand()
{
    const bool month = MonthViewShown();
    bool found;
    if (month) {
        // This moves the grid's current cell to the first data row's Day cell, which is blank
        // exactly when the list has no entries, since a list's first row always carries a day
        // label.
        VSGd1->setRow(1);
        VSGd1->setCol(0);
        found = !VSGd1->text().trimmed().isEmpty();
    } else {
        found = AnyBoxHasText(boxes());
    }
    if (!found) {
        (void)ask(QStringLiteral("There are currently No Entries to Copy!"), IconInformation, QStringLiteral("Copy"));
        return;
    }
    if (month) {
        QList<MonthListRow> rows;
        // Rows are read back from the grid, heading row left out, so the text matches what is
        // shown.
        for (int r = 1; r < VSGd1->rows(); ++r)
            rows.append({VSGd1->textAt(r, 0), VSGd1->textAt(r, 1), VSGd1->textAt(r, 2)});
        ClipboardText::put(CopyMonthText(SSPanel3->caption(), rows, PlannerWindowTextWidth()));
    } else {
        ClipboardText::put(CopyDayText(MonthView1->selectedDate(), boxes()));
    }
    (void)ask(QStringLiteral("Data has been copied to the Windows Clipboard."), IconInformation,
              QStringLiteral("Copy Option"));
}

// ---------------------------------------------------------------------------------------------
// Calendar options

void Zcalandar1::ReadCalendarSettings()
{
    // A file that cannot be read leaves the options as they were.
    const RecordFile file = OpenSettingsFile(SettingsFile::SWR2);
    // targets and records pair by index; a record for which ReadIntegerRecord gives no value
    // leaves its option as it was.
    int *const targets[] = {&MonthsOption, &WeekNumbersOption, &FirstDayOption, &ShowTodayOption};
    const SettingRecord records[] = {Settings::PlannerMonthsSetting, Settings::PlannerWeekNumbersSetting,
                                     Settings::PlannerFirstDaySetting, Settings::PlannerShowTodaySetting};
    for (int i = 0; i < 4; ++i) {
        if (const auto value = file.ReadIntegerRecord(records[i].record))
            *targets[i] = *value;
    }
}

// Checks each group's button for its stored option and applies each change through
// CalendarOptionChosen; as soon as one apply fails it returns false, later groups left as they
// were.
bool Zcalandar1::SelectCalendarOptions()
{
    // These follow OptionGroup order, matching optionGroups_'s keys. FirstDayOption is kept as 1
    // to 7 and its buttons as 0 to 6: a stored 2 checks Monday, id 1.
    const int indexes[] = {MonthsOption, WeekNumbersOption, FirstDayOption - 1, ShowTodayOption};
    for (int g = 0; g < 4; ++g) {
        QAbstractButton *button = optionGroups_[g]->button(indexes[g]);
        // A stored value no button stands for selects none.
        if (!button || button->isChecked())
            continue;
        {
            // The group's signals are held while the button is checked; the change is applied just
            // below instead.
            const QSignalBlocker quiet(optionGroups_[g]);
            button->setChecked(true);
        }
        if (!CalendarOptionChosen(g, indexes[g]))
            return false;
    }
    return true;
}

// Stores a chosen id in its option and redraws the calendar; an unknown group changes nothing and
// reports success.
bool Zcalandar1::CalendarOptionChosen(int group, int index)
{
    switch (group) {
    case MonthsGroup:
        MonthsOption = index;
        break;
    case WeekNumbersGroup:
        WeekNumbersOption = index;
        break;
    case FirstDayGroup:
        FirstDayOption = index + 1;
        break;
    case ShowTodayGroup:
        ShowTodayOption = index;
        break;
    default:
        return true;
    }
    return ApplyCalendarDisplay();
}

// Month rows, week numbers and the left edge change only when both options are 0 or 1; the first
// day and today line always follow their options. The height is one month height per month row
// plus the today line when shown, and the top centres that height in SSPanel1. Returns what
// yieldEvents returns.
bool Zcalandar1::ApplyCalendarDisplay()
{
    TwipsRect place = controls().twips(MonthView1);
    const bool knownPair = (MonthsOption == 0 || MonthsOption == 1) && (WeekNumbersOption == 0 || WeekNumbersOption == 1);
    if (knownPair) {
        MonthView1->setMonthRows(MonthsOption == 1 ? 2 : 1);
        MonthView1->setWeekNumbers(WeekNumbersOption == 0);
        place.left = WeekNumbersOption == 0 ? 100 : 400;
    }
    MonthView1->setFirstDayOfWeek(FirstDayOption);
    MonthView1->setShowToday(ShowTodayOption != 0);
    place.height = MonthView1->monthRows() * MonthView::kMonthHeightTwips
        + (MonthView1->showToday() ? MonthView::kTodayLineTwips : 0);
    place.top = controls().twips(SSPanel1).height / 2 - place.height / 2;
    controls().placeExact(MonthView1, place);
    return yieldEvents();
}

void Zcalandar1::ShowCalendarOptions()
{
    // The saved options are reread each time the panel opens; when applying them fails the panel
    // is not shown.
    ReadCalendarSettings();
    if (!SelectCalendarOptions())
        return;
    commands_.optionsShown = true;
    showCommands();
    Combo1->hide();
    SSPanel6->raise();
    SSPanel6->show();
    coverDayPage(SSPanel6);
    if (QAbstractButton *chosen = optionGroups_[MonthsGroup]->checkedButton())
        chosen->setFocus();
}

void Zcalandar1::CloseCalendarOptions()
{
    // All four options are written as 16-bit values keyed by their setting records, FirstDayOption
    // as 1 to 7.
    const QMap<int, qint16> values{
        {Settings::PlannerMonthsSetting.record, qint16(MonthsOption)},
        {Settings::PlannerWeekNumbersSetting.record, qint16(WeekNumbersOption)},
        {Settings::PlannerFirstDaySetting.record, qint16(FirstDayOption)},
        {Settings::PlannerShowTodaySetting.record, qint16(ShowTodayOption)},
    };
    const WriteResult result = OpenSettingsFile(SettingsFile::SWR2).WriteIntegerRecords(values);
    // When reportFailedSave returns false the panel stays open with the day page still covered.
    if (!reportFailedSave(result, QStringLiteral("Daily Planner")))
        return;
    commands_.optionsShown = false;
    commands_.copyOffered = true;
    showCommands();
    SSPanel6->hide();
    uncoverDayPage();
    Command2->setFocus();
}
