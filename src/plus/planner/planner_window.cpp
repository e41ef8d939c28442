/*
 * Builds the planner window: a hidden content panel holding the day page (month view, one time box
 * and one entry box per row, a time picker and six command buttons), its menus and the rules that
 * enable them, the steps run after loading and activation, the save question on leaving, and key
 * and focus handling. buildControls creates the panels, then the day page, the other panels, the
 * menus and the spell checker, and ends by putting the window's event filter on every child, so
 * filterEvent sees each key before its control does. EntriesChanged is set to 1 when a box changes
 * and to 0 after a load or an answered save question. ExitStarted is set to 9 by askBeforeLeaving
 * and read by the Options menu's hide handler. HINFO1::ScratchNumber is reset here before leaving.
 */
#include "plus/planner/planner_window.h"

#include "platform/colors.h"
#include "core/english_dates.h"
#include "platform/grid/flex_grid.h"
#include "platform/fonts.h"
#include "platform/grid/grid_background_selector.h"
#include "platform/widgets/eight_bit_input.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/panel3d.h"
#include "platform/widgets/selection_kept_line_edit.h"
#include "shared/print_preview_panel.h"
#include "platform/services.h"
#include "shared/command_states.h"
#include "shared/hinfo1.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr auto NoPopup = ControlFactory::NoPopup;
// Top of each row's time and entry boxes in the panel's units, indexed by row. Rows are about 330
// apart (1438 - 1108) and each box is 306 high, so neighbouring rows never overlap.
constexpr std::array<double, DayBoxes::Rows> kRowTops{1108, 1438, 1766, 2091, 2419, 2749, 3077,
                                                       3408, 3736, 4066, 4389, 4719, 5048, 5378};
// The longest time typed into a time box: "12:00 AM" is eight characters.
constexpr int kTimeLimit = 8;

} // namespace

// The smaller font shared by the month view, the picker, the row boxes and the buttons. The window
// itself uses a bold 12-point font.
QFont Zcalandar1::controlFont()
{
    return Fonts::sans(8.25);
}

Zcalandar1::Zcalandar1(QWidget *parent) : ActivityWindow(QStringLiteral("Zcalandar1"), parent)
{
    setFont(Fonts::sans(12, true));
    // The menus keep the desktop's font; the window's large one is for its own texts.
    menuBar()->setFont(QApplication::font());
}

Zcalandar1::~Zcalandar1() = default;

// ---------------------------------------------------------------------------------------------
// Controls and menus as designed

void Zcalandar1::buildControls()
{
    ControlFactory &make = controls();
    QWidget *form = client();

    // Hidden, Label2 carries the button-face colour: panelColorValues takes it as its reference,
    // and loadPlannerSteps paints the month view and SSPanel7 with it.
    Label2 = make.label(form, QStringLiteral("Label2"), QString(), {0, 0, 100, 100}, font(), NoPopup);
    SetBackColor(Label2, Colors::kButtonFace);
    Label2->hide();
    Text3 = make.make<QLineEdit>(form, QStringLiteral("Text3"), {0, 0, 100, 100}, NoPopup);
    Text3->hide();
    {
        QPalette pal = Text3->palette();
        pal.setColor(QPalette::Base, Colors::toQColor(Colors::kWindowBackground));
        Text3->setPalette(pal);
    }

    // Panel3D1 is what contentPanel returns; it stays hidden here, and SSPanel1 inside it carries
    // the day page.
    Panel3D1 = make.panel(form, QStringLiteral("Panel3D1"), {795, 735, 10825, 7330});
    Panel3D1->setBevelWidth(2);
    Panel3D1->hide();
    SSPanel1 = make.panel(Panel3D1, QStringLiteral("SSPanel1"), {430, 210, 9705, 6855});
    SSPanel1->setBevelOuter(Panel3D::BevelInset);
    SSPanel1->setBevelWidth(2);

    // Order matters: buildMenus creates mOSpell and calls showCommands, which reads the day page's
    // buttons, and buildSpellChecker connects Command8 and mOSpell, so it must come after both.
    buildDayPage();
    buildMonthPanel();
    buildOptionsPanel();
    // Places the later panels fill: the print preview and the grid background selector.
    buildPreviewPanel();
    buildSelector();
    buildMenus();
    buildSpellChecker();

    // Key preview: every control passes its keys through the window first.
    installEventFilter(this);
    // Only the children that exist now get the filter, which is why this comes after every build
    // step.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

void Zcalandar1::buildDayPage()
{
    ControlFactory &make = controls();
    MonthView1 = make.make<MonthView>(SSPanel1, QStringLiteral("MonthView1"), {105, 375, 4200, 3420}, NoPopup);
    MonthView1->setFont(controlFont());
    // A new date in the month view goes to DateChanged; a right-button release opens the Options
    // pop-up at that point.
    connect(MonthView1, &MonthView::selectionChanged, this, &Zcalandar1::DateChanged);
    connect(MonthView1, &MonthView::rightButtonReleased, this,
            [this](const QPoint &pos) { ShowOptionsPopup(Qt::RightButton, pos); });

    Label3 = make.label(SSPanel1, QStringLiteral("Label3"), QStringLiteral("Daily Planner"), {4980, 49, 4395, 322},
                        font(), NoPopup);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setAttribute(Qt::WA_TranslucentBackground);
    SSPanel4 = make.panel(SSPanel1, QStringLiteral("SSPanel4"), {5000, 449, 2325, 329}, NoPopup);
    SSPanel5 = make.panel(SSPanel1, QStringLiteral("SSPanel5"), {7505, 449, 1890, 329}, NoPopup);
    for (Panel3D *p : {SSPanel4, SSPanel5}) {
        p->setBevelOuter(Panel3D::BevelInset);
        p->setFont(font());
    }
    // The longest dates ("September 30, 2026") are wider than the box in the window's font.
    SSPanel4->setShrinkToFit(true);
    Label1[0] = make.label(SSPanel1, QStringLiteral("Label1_0"), QStringLiteral("Time"), {5000, 763, 1000, 283},
                           Fonts::sans(12), NoPopup);
    Label1[1] = make.label(SSPanel1, QStringLiteral("Label1_1"), QStringLiteral("Appointment/Activity"),
                           {6000, 763, 3400, 283}, Fonts::sans(12), NoPopup);
    for (QLabel *l : Label1) {
        l->setAlignment(Qt::AlignCenter);
        l->setAttribute(Qt::WA_TranslucentBackground);
    }

    // The picker lies under the time box it serves, its button showing beside the box.
    Combo1 = make.make<QComboBox>(SSPanel1, QStringLiteral("Combo1"), {4455, 1102, 1215, 315}, NoPopup);
    Combo1->setFont(controlFont());
    Combo1->setMaxVisibleItems(12);
    // A list of twelve under the box, not every time over the whole page.
    Combo1->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    Combo1->hide();
    connect(Combo1, &QComboBox::activated, this, &Zcalandar1::TimePicked);

    // Row i gets a time box Text1[i] and an entry box Text2[i] at the same top, both with the
    // small font and the same input filter.
    for (int i = 0; i < DayBoxes::Rows; ++i) {
        Text1[i] = make.make<QLineEdit>(SSPanel1, ControlFactory::indexed(QStringLiteral("Text1"), i),
                                        {5000, kRowTops[i], 1000, 306}, NoPopup);
        Text1[i]->setAlignment(Qt::AlignCenter);
        Text1[i]->setMaxLength(kTimeLimit);
        // The word the spell check asks about stays shown beside its dialog.
        Text2[i] = make.make<SelectionKeptLineEdit>(SSPanel1, ControlFactory::indexed(QStringLiteral("Text2"), i),
                                                    {6045, kRowTops[i], 3400, 306}, NoPopup);
        Text2[i]->setMaxLength(kEntryLimit);
        for (QLineEdit *box : {Text1[i], Text2[i]}) {
            box->setFont(controlFont());
            EightBitInput::apply(box, EightBitInput::QuotesKept);
            // Any change by the user counts: the Delete key, cut, paste, undo.
            connect(box, &QLineEdit::textEdited, this, [this] { MarkChanged(); });
            // A box never grows past its limit by typing or pasting, yet shows a longer stored text.
            const int limit = box->maxLength();
            // The limit is read once, at connect time: 8 for a time box and kEntryLimit for an
            // entry box. After each change the box's maximum becomes the larger of that limit and
            // the text's length. For example, a 10-letter text in a time box lifts the maximum to
            // 10, and shortening it to 6 letters brings it back to 8.
            connect(box, &QLineEdit::textChanged, box,
                    [box, limit](const QString &text) { box->setMaxLength(std::max<int>(limit, text.size())); });
        }
        // The tab chain runs MonthView1, Text1[0], Text2[0], Text1[1] and so on to the last entry
        // box, then on through the buttons set below.
        setTabOrder(i == 0 ? static_cast<QWidget *>(MonthView1) : Text2[i - 1], Text1[i]);
        setTabOrder(Text1[i], Text2[i]);
    }

    auto button = [&](const char *name, const char *caption, double left, double top) {
        // Buttons in the middle column (left 6515) are 1460 wide and the others 1500. Every button
        // except Command8 gets the pop-up.
        const double width = left == 6515 ? 1460 : 1500;
        return make.button(SSPanel1, QLatin1String(name), QLatin1String(caption), {left, top, width, 345},
                           controlFont(), QLatin1String(name) == QLatin1String("Command8") ? NoPopup : ControlFactory::WithPopup);
    };
    Command4 = button("Command4", "&View Month", 4915, 5974);
    Command3 = button("Command3", "Clear &Entries", 6515, 5974);
    Command7 = button("Command7", "&Print", 8060, 5974);
    Command1 = button("Command1", "&Save", 4915, 6480);
    Command8 = button("Command8", "Spelling Chec&k", 6515, 6480);
    Command2 = button("Command2", "E&xit", 8060, 6480);
    connect(Command4, &QPushButton::clicked, this, &Zcalandar1::ViewMonthCommand);
    connect(Command3, &QPushButton::clicked, this, &Zcalandar1::ClearCommand);
    connect(Command1, &QPushButton::clicked, this, &Zcalandar1::SaveCommand);
    connect(Command2, &QPushButton::clicked, this, [this] { ExitCommand(); });
    connect(Command7, &QPushButton::clicked, this, &Zcalandar1::PrintDayCommand);
    setTabOrder(Text2[DayBoxes::Rows - 1], Command4);
    setTabOrder(Command4, Command3);
    setTabOrder(Command3, Command7);
    setTabOrder(Command7, Command1);
    setTabOrder(Command1, Command8);
    setTabOrder(Command8, Command2);
    CloseOnEscape(Command2);
}

void Zcalandar1::buildMenus()
{
    // mOSpell gets no slot here: buildSpellChecker connects it to SpellCheckEntries.
    mOGrid = ControlFactory::item(mO, QStringLiteral("mOGrid"), QStringLiteral("Grid &Background Selector"));
    connect(mOGrid, &QAction::triggered, this, [this] { GridSelectorCommand(); });
    mOTC = ControlFactory::item(mO, QStringLiteral("mOTC"), QStringLiteral("&Text Color"), [this] { TextColorCommand(); });
    ControlFactory::separator(mO);
    mOV = ControlFactory::item(mO, QStringLiteral("mOV"), QStringLiteral("&View Entire Month"), [this] { ViewMonthCommand(); },
                               true);
    mOClr = ControlFactory::item(mO, QStringLiteral("mOClr"), QStringLiteral("Clear &Entries"), [this] { ClearCommand(); });
    ControlFactory::separator(mO);
    mOCopy = ControlFactory::item(mO, QStringLiteral("mOCopy"), QStringLiteral("&Copy"), [this] { CopyCommand(); });
    // The pop-up's Copy item starts hidden; only OptionsMenuAboutToShow shows it, and only when
    // the menu is opened away from the menu bar.
    mOCopy->setVisible(false);
    mOP = ControlFactory::item(mO, QStringLiteral("mOP"), QStringLiteral("&Print"), [this] { PrintMenuCommand(); });
    mOS = ControlFactory::item(mO, QStringLiteral("mOS"), QStringLiteral("&Save"), [this] { SaveCommand(); });
    mOSpell = ControlFactory::item(mO, QStringLiteral("mOSpell"), QStringLiteral("Spelling Chec&k"));
    ControlFactory::separator(mO);
    mOCal = ControlFactory::item(mO, QStringLiteral("mOCal"), QStringLiteral("Calendar &Display Options"),
                                 [this] { ShowCalendarOptions(); });

    mE1 = ControlFactory::menu(menuBar(), QStringLiteral("mE1"), QStringLiteral("&Edit"));
    mECopy = ControlFactory::item(mE1, QStringLiteral("mECopy"), QStringLiteral("&Copy"), [this] { CopyCommand(); });
    ControlFactory::separator(mE1);
    mECopyDay = ControlFactory::item(mE1, QStringLiteral("mECopyDay"),
                                     QStringLiteral("C&opy all entries for pasteing to another day"),
                                     [this] { CopyDayCommand(); });
    mEPaste = ControlFactory::item(mE1, QStringLiteral("mEPaste"), QStringLiteral("&Paste all entries from another day"),
                                   [this] { PasteDayCommand(); });
    mU = ControlFactory::menu(menuBar(), QStringLiteral("mU"), QStringLiteral("&Utilities"));
    mUB = ControlFactory::item(mU, QStringLiteral("mUB"), QStringLiteral("&Backup Selected Year File to Disk"),
                               [this] { BackupCommand(); });
    mUR = ControlFactory::item(mU, QStringLiteral("mUR"), QStringLiteral("&Restore Selected Year File from Disk"),
                               [this] { RestoreCommand(); });
    connect(mU, &QMenu::aboutToShow, this, &Zcalandar1::UtilitiesMenuAboutToShow);
    const auto tail = addMenuTail({.exit = "mOE"});
    mOE = tail.exit;
    mH = tail.help;

    connect(mO, &QMenu::aboutToShow, this, &Zcalandar1::OptionsMenuAboutToShow);
    // The zero-delay timer lets the chosen command run first. If that command set ExitStarted to 9
    // (an Exit that went ahead), the Copy item is left as it is.
    connect(mO, &QMenu::aboutToHide, this, [this] {
        // After the command chosen has run; an Exit that closed the window leaves the item be.
        QTimer::singleShot(0, this, [this] {
            if (ExitStarted != 9)
                mOCopy->setVisible(false);
            ExitStarted = 0;
        });
    });
    // Applies the command states once the menus exist.
    showCommands();
}

void Zcalandar1::showCommands()
{
    // Each pair names a command and the state that setCommandStates gives it. The Options menu is
    // off while the options panel or the preview shows, and the Edit menu is off while the preview
    // shows. Clear and Save in the menu also need dayItemsHeld to be false, and the grid selector
    // needs the month view.
    const CommandState &s = commands_;
    const bool day = s.dayCommands;
    // Copy all and Paste act on the day page, which the month view covers.
    const bool dayPage = !s.monthShown;
    const std::pair<QWidget *, bool> controls[] = {{Command4, day}, {Command1, day}, {Command3, s.clearable}};
    const std::pair<QAction *, bool> items[] = {{mO->menuAction(), !s.optionsShown && !s.previewShown},
                                                {mE1->menuAction(), !s.previewShown},
                                                {mOGrid, s.monthShown},
                                                {mOV, day},
                                                {mOClr, s.clearable && !s.dayItemsHeld},
                                                {mOS, day && !s.dayItemsHeld},
                                                {mOCopy, day},
                                                {mECopy, s.copyOffered && !s.optionsShown},
                                                {mECopyDay, dayPage},
                                                {mEPaste, s.pasteReady && dayPage},
                                                {mUB, s.backupOffered}};
    setCommandStates(controls, items);
    // The View Entire Month item stays checked exactly while the month is shown.
    mOV->setChecked(s.monthShown);
}

// The planner's pop-up: nothing over the options or the print preview; "&Copy" offered exactly
// when the Edit menu's is.
void Zcalandar1::OptionsMenuAboutToShow()
{
    // fromBar separates opening from the menu bar from opening as a right-click pop-up. Only the
    // pop-up is refused over the options panel (SSPanel6), over the preview (SSPanel80), or when
    // the menu is disabled.
    const bool fromBar = menuBar()->activeAction() == mO->menuAction();
    if (!fromBar && (SSPanel6->isVisible() || SSPanel80->isVisible() || !mO->menuAction()->isEnabled())) {
        // Queued, so the close runs after the show that is still in progress.
        QMetaObject::invokeMethod(mO, &QMenu::close, Qt::QueuedConnection);
        return;
    }
    mOCopy->setVisible(!fromBar && commands_.copyOffered && !commands_.optionsShown && !commands_.previewShown);
    ExitStarted = 0;
}

QWidget *Zcalandar1::contentPanel() const
{
    return Panel3D1;
}

PanelColorValues Zcalandar1::panelColorValues() const
{
    PanelColorValues values;
    // The panels that take the panel colour, compared against Label2's button-face colour.
    values.targets = {Panel3D1, SSPanel1, SSPanel3, SSPanel4, SSPanel5, SSPanel6, SSPanel80};
    values.reference = BackColor(Label2);
    return values;
}

// ---------------------------------------------------------------------------------------------
// Load and Activate

void Zcalandar1::afterLoad()
{
    (void)loadPlannerSteps();
}

bool Zcalandar1::loadPlannerSteps()
{
    // Reset both before and after LoadDay: whatever LoadDay leaves in it, a fresh load counts as
    // unchanged.
    EntriesChanged = 0;
    SSPanel5->setCaption(EnglishDates::clockTime(Services::clock().now().time()));
    // Loads can run again, for example after a restore, so the clock timer and its connection are
    // created only once.
    if (!Timer1) {
        Timer1 = startClock(QStringLiteral("Timer1"));
        connect(Timer1, &QTimer::timeout, this,
                [this] { SSPanel5->setCaption(EnglishDates::clockTime(Services::clock().now().time())); });
    }
    MonthView1->setSelectedDate(Services::clock().today());
    // A restore may have mended the file: the Load says again what it cannot read.
    unreadableYearsShown_.clear();
    // If LoadDay fails, the remaining steps are skipped and the caller gets false.
    if (!LoadDay())
        return false;
    EntriesChanged = 0;
    // Records which day and year the boxes now hold.
    LoadedKey = DayKey;
    LoadedYear = DayYear;
    MonthView1->setTitleBackColor(BackColor(SSPanel1));
    MonthView1->setBackColor(BackColor(Label2));
    SSPanel7->setBackColor(BackColor(Label2));
    SSPanel80->SelectStoredGuideLines();
    // The preview round the page, its frames, options and value boxes take the panel colour.
    SSPanel80->PrepareForWindow(BackColor(SSPanel1));
    SSPanel80->setPanelColor(BackColor(SSPanel1));
    SSPanel80->setValueBoxColor(BackColor(SSPanel1));
    ReadCalendarSettings();
    ShowDateHeading();
    UnlockEntryBoxes();
    ColorsChanged = 0;
    // Also after a restore: a background chosen before it is no longer one to save.
    SSPanel7->forgetChoice();
    // Cleared first, so a repeated load does not add the picker's times twice.
    Combo1->clear();
    Combo1->addItems(PickerTimes());
    // The print colour follows VSGd1's fore colour.
    HINFO1::PrintColor = TaggedValue(qint32(VSGd1->foreColor()));
    return true;
}

void Zcalandar1::layOutOnActivate()
{
    SSPanel80->PlaceForActivation(HINFO1::DisplayMode == 0 ? 30 : 115);
}

void Zcalandar1::afterActivate()
{
    // A FirstDayOption of 0 is taken as unset and becomes 1.
    if (FirstDayOption == 0)
        FirstDayOption = 1;
    // If either step returns false, activation stops there.
    if (!SelectCalendarOptions() || !yieldEvents())
        return;
    // Opened, the window is ready for the first appointment.
    if (!activatedOnce_) {
        activatedOnce_ = true;
        Text2[0]->setFocus(Qt::OtherFocusReason);
    }
}

// ---------------------------------------------------------------------------------------------
// Leaving

bool Zcalandar1::askBeforeLeaving(ExitRoute route)
{
    Combo1->hide();
    // Clears the spell check's box number, which a later check starts from again.
    HINFO1::ScratchNumber = 0;
    // The close box cannot be refused: its question offers Yes and No only.
    if (route == ExitRoute::CloseBox)
        return EntriesChanged != 1 || AskSaveEntriesOnUnload();
    if (EntriesChanged == 1 && !AskSaveEntries())
        return false;
    // Marks that leaving went ahead; the Options menu's hide handler reads this mark and then
    // resets it.
    ExitStarted = 9;
    return true;
}

std::optional<int> Zcalandar1::askSaveOnExit(int buttons)
{
    const QString title = QStringLiteral("Daily Planner");
    const std::optional<int> answer =
        ask(QStringLiteral("Save changes/entries before exiting?"), buttons | IconQuestion, title);
    if (!answer)
        return std::nullopt;
    // The answer is kept in HINFO1::ScratchNumber. nullopt means the question was dismissed or
    // reportFailedSave refused to go on.
    HINFO1::ScratchNumber = *answer;
    // A Yes whose write failed keeps the entries, as Cancel does.
    if (*answer == AnswerYes) {
        const WriteResult saved = SaveDay();
        if (!reportFailedSave(saved, title))
            return std::nullopt;
        if (saved.failed())
            return AnswerCancel;
    }
    return answer;
}

bool Zcalandar1::AskSaveEntries()
{
    const std::optional<int> answer = askSaveOnExit(StyleYesNoCancel);
    if (!answer || *answer == AnswerCancel)
        return false;
    // Yes (saved) and No both leave the day counted as unchanged; Cancel and a dismissed question
    // return false first.
    EntriesChanged = 0;
    return true;
}

bool Zcalandar1::AskSaveEntriesOnUnload()
{
    return askSaveOnExit(StyleYesNo).has_value();
}

// ---------------------------------------------------------------------------------------------
// Keys

bool Zcalandar1::escapeStep()
{
    // Escape closes one thing at a time, in this order: an open background selector, then the
    // SSPanel3 panel through Command5, then the options panel through Command14. False lets the
    // caller handle the key.
    if (SSPanel7->isOpen()) {
        SSPanel7->cancel();
        return true;
    }
    if (SSPanel3->isVisible()) {
        Command5->click();
        return true;
    }
    if (SSPanel6->isVisible()) {
        Command14->click();
        return true;
    }
    return false;
}

void Zcalandar1::EnterPressed(QWidget *focus)
{
    // An enabled button is clicked by Enter. In a time box, Enter moves to its entry box; in an
    // entry box, it moves to the next row's time box, and the last row wraps to row 0 through the
    // modulo.
    if (auto *button = qobject_cast<QPushButton *>(focus); button && button->isEnabled()) {
        button->click();
        return;
    }
    bool timeBox = false;
    const int row = rowOf(focus, &timeBox);
    if (row < 0)
        return;
    if (timeBox)
        Text2[row]->setFocus(Qt::TabFocusReason);
    else
        Text1[(row + 1) % DayBoxes::Rows]->setFocus(Qt::TabFocusReason);
}

bool Zcalandar1::filterEvent(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    bool timeBox = false;
    const int row = rowOf(watched, &timeBox);
    // Keys are handled only when seen for the focused widget or the window itself. Each event
    // passes through both filters, and this test keeps a key from being handled twice.
    if (type == QEvent::KeyPress && (watched == QApplication::focusWidget() || watched == this)) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Shift is allowed, so Shift+Enter also counts as Enter.
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            EnterPressed(QApplication::focusWidget());
            return true;
        }
        if (row >= 0) {
            // The picker opens from the keyboard as a drop-down list does.
            if (timeBox && (key->key() == Qt::Key_F4 || (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier)))) {
                Combo1->showPopup();
                return true;
            }
            // Every character the box receives marks the day, Backspace in an empty box included.
            const QString text = key->text();
            // Tab, Backtab, Escape and keys the input filter refuses do not mark the day.
            // Printable characters and Backspace do, even when nothing changes in the box.
            if (!text.isEmpty() && !EightBitInput::refuses(key, EightBitInput::QuotesKept) && key->key() != Qt::Key_Tab
                && key->key() != Qt::Key_Backtab && key->key() != Qt::Key_Escape
                && (text.at(0).isPrint() || key->key() == Qt::Key_Backspace))
                MarkChanged();
        }
    }
    if (row >= 0) {
        const FocusMove move = focusMove(watched, event);
        if (move == FocusMove::Got) {
            BoxGotFocus(static_cast<QLineEdit *>(watched), row, timeBox);
        } else if (move == FocusMove::Lost) {
            BoxLostFocus(timeBox);
            if (timeBox)
                HidePickerAwayFromFocus();
        } else if (type == QEvent::MouseButtonPress && SSPanel4->caption().isEmpty()) {
            LockEntryBoxes();
            return true;
        }
    }
    // When the picker itself loses focus it is hidden too, just as when its time box does.
    if (watched == Combo1 && focusMove(watched, event) == FocusMove::Lost)
        HidePickerAwayFromFocus();
    return ActivityWindow::filterEvent(watched, event);
}

// Linear search over every row. timeBox is set only when a box matches, so callers start it at
// false; -1 means the object is not a row box.
int Zcalandar1::rowOf(QObject *box, bool *timeBox) const
{
    for (int i = 0; i < DayBoxes::Rows; ++i) {
        if (box == Text1[i] || box == Text2[i]) {
            *timeBox = box == Text1[i];
            return i;
        }
    }
    return -1;
}
