#include "plus/todo/todo_window.h"

#include "platform/colors.h"
#include "core/english_dates.h"
#include "platform/grid/flex_grid.h"
#include "platform/fonts.h"
#include "platform/grid/grid_background_selector.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/panel3d.h"
#include "platform/services.h"
#include "shared/hinfo1.h"
#include "shared/print_preview_panel.h"
#include "shared/command_states.h"
#include "shared/control_factory.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {

constexpr auto NoPopup = ControlFactory::NoPopup;

} // namespace

ToDoVariables &ToDo1::vars()
{
    static ToDoVariables variables;
    return variables;
}

ToDo1::ToDo1(QWidget *parent) : ActivityWindow(QStringLiteral("ToDo1"), parent)
{
    setFont(Fonts::sans(8.25, true));
}

ToDo1::~ToDo1()
{
    // The controls outlive this part of the window while it is destroyed, and a focus moving
    // among them must not reach its handlers.
    for (QObject *child : findChildren<QObject *>())
        QObject::disconnect(child, nullptr, this, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Controls and menus as designed

void ToDo1::buildControls()
{
    ControlFactory &make = controls();
    QWidget *form = client();

    Label1 = make.label(form, QStringLiteral("Label1"), QStringLiteral("Label1"), {600, 3840, 855, 615}, font());
    SetBackColor(Label1, Colors::kButtonFace);
    Label1->hide();
    Panel3D1 = make.panel(form, QStringLiteral("Panel3D1"), {795, 918, 10825, 7335});
    Panel3D1->setBevelWidth(2);
    Panel3D1->hide();
    buildBands();
    buildPanels();
    buildMenus();
    SetUpGrid();
    buildSpellChecker();
    showCommands();

    // Key preview: the window sees every key before the control that has the focus, the grid's
    // cell editor's included.
    previewKeys();
    SetUpNameControls();
    CloseOnEscape(Command1[0]);
}

void ToDo1::buildBands()
{
    ControlFactory &make = controls();
    const QFont buttons = font();
    auto band = [&](QWidget *parent, int index, const TwipsRect &r) {
        Panel3D *p = make.panel(parent, ControlFactory::indexed(QStringLiteral("Panel3D2"), index), r);
        p->setBevelWidth(2);
        return p;
    };
    auto button = [&](QWidget *parent, int index, const char *caption, const TwipsRect &r) {
        QPushButton *b = make.button(parent, ControlFactory::indexed(QStringLiteral("Command1"), index),
                                     QLatin1String(caption), r, buttons);
        connect(b, &QPushButton::clicked, this, [this, index] { ButtonClick(index); });
        Command1[index] = b;
        return b;
    };

    // The top band: the entry box over the name list, between its two buttons, and the date.
    Panel3D2_2 = band(Panel3D1, 2, {845, 160, 9135, 1075});
    Panel3D2_2->setCaption(QStringLiteral("To Do List"));
    Panel3D2_2->setAlignment(Panel3D::CenterTop);
    button(Panel3D2_2, 1, "&Delete Item fm File", {1030, 494, 2060, 360});
    Panel3D2_0 = band(Panel3D2_2, 0, {3130, 494, 2820, 360});
    Panel3D2_0->setBevelWidth(1);
    Combo1 = make.make<QComboBox>(Panel3D2_0, QStringLiteral("Combo1"), {45, 29, 2730, 315}, NoPopup);
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setEditText(QStringLiteral("Combo1"));
    Text1_0 = make.make<QLineEdit>(Panel3D2_0, QStringLiteral("Text1_0"), {30, 29, 2490, 306}, NoPopup);
    Text1_0->setMaxLength(25);
    // The print font follows the entry box's, which the window never changes.
    Text1_0->setFont(Fonts::sans(8.25));
    Text1_0->setText(QStringLiteral(" "));
    Text1_0->raise();
    connect(Text1_0, &QLineEdit::textChanged, this, [this](const QString &text) {
        commands_.entryToAdd = !text.trimmed().isEmpty();
        showCommands();
    });
    connect(Combo1, &QComboBox::textActivated, this, &ToDo1::NamePicked);
    // Tab reaches the entry box first, then the list's arrow beside it.
    setTabOrder(Text1_0, Combo1);
    button(Panel3D2_2, 2, "&Add to To Do Grid", {6000, 494, 2060, 360});
    Label7 = make.label(Panel3D2_2, QStringLiteral("Label7"), QStringLiteral("Date:"), {6000, 195, 3000, 240}, font());
    Label7->setAttribute(Qt::WA_TranslucentBackground);

    // The middle band: the grid.
    Panel3D2_1 = band(Panel3D1, 1, {845, 1215, 9135, 5296});
    VSGd1 = make.make<FlexGrid>(Panel3D2_1, QStringLiteral("VSGd1"), {120, 108, 8880, 5081}, NoPopup);
    ConnectGrid();

    // The bottom band of buttons, left to right.
    Panel3D2_3 = band(Panel3D1, 3, {845, 6490, 9135, 645});
    button(Panel3D2_3, 3, "&Delete Item from Grid", {160, 140, 1800, 360});
    button(Panel3D2_3, 6, "&Clear Grid", {2200, 140, 1100, 360});
    button(Panel3D2_3, 4, "&Print", {3575, 140, 1100, 360});
    button(Panel3D2_3, 5, "&Save", {4930, 140, 1100, 360});
    Command6 = make.button(Panel3D2_3, QStringLiteral("Command6"), QStringLiteral("Spelling Chec&k"),
                           {6275, 140, 1300, 360}, buttons, NoPopup);
    button(Panel3D2_3, 0, "E&xit", {7875, 140, 1100, 360});

    for (QPushButton *b : Command1) {
        b->installEventFilter(this);
        b->setProperty("todoButton", true);
    }
}

void ToDo1::buildPanels()
{
    ControlFactory &make = controls();
    MonthView1 = make.make<MonthView>(Panel3D1, QStringLiteral("MonthView1"), {870, 1740, 2730, 2370}, NoPopup);
    // The calendar's day names fit its narrow columns in a plain face and without week numbers,
    // which the list has no use for.
    MonthView1->setFont(Fonts::sans(8.25));
    MonthView1->setWeekNumbers(false);
    MonthView1->setShortDayNames(true);
    MonthView1->hide();
    connect(MonthView1, &MonthView::rightButtonReleased, this, [this](const QPoint &at) { ShowToDoPopup(at); });
    connect(MonthView1, &MonthView::dayClicked, this, &ToDo1::DayClicked);

    // Reference colours: the entry box's, and the bands'.
    Text2 = make.make<QLineEdit>(Panel3D1, QStringLiteral("Text2"), {255, 1554, 390, 317}, NoPopup);
    Text2->setFrame(false);
    SetBackColor(Text2, Colors::kWindowBackground);
    Text2->hide();
    Label2 = make.label(Panel3D1, QStringLiteral("Label2"), QString(), {315, 173, 315, 374}, font(), NoPopup);
    SetBackColor(Label2, Colors::kButtonFace);
    Label2->hide();

    // The panels that lie over the list while their commands are in use.
    SSPanel2 = make.panel(Panel3D1, QStringLiteral("SSPanel2"), {60, 60, 10715, 7215}, NoPopup);
    SSPanel2->hide();
    buildExportPanel();
    buildPreviewPanel();
    SSPanel4 = new GridBackgroundSelector(VSGd1, GridBackgroundSelector::toDoLayout(), Panel3D1);
    SSPanel4->setObjectName(QStringLiteral("SSPanel4"));
    SSPanel4->setReferenceColor(BackColor(Text2));
    // Centred across the content panel, at its designed top: a design place, scaled as every
    // control is.
    SSPanel4->setPlacement(
        [this] {
            const double panel = controls().twips(Panel3D1).width;
            return QPoint(int(panel / 2 - controls().twips(SSPanel4).width / 2), 255);
        },
        [this](const QPoint &at) { controls().move(SSPanel4, at.x(), at.y()); });
    SSPanel4->hide();
    connect(SSPanel4, &GridBackgroundSelector::applied, this, [this] { ColorsChanged = 1; });
}

void ToDo1::buildMenus()
{
    auto item = [this](const char *name, const char *caption, std::function<void()> command = {}) {
        return ControlFactory::item(mO, QLatin1String(name), QLatin1String(caption), std::move(command));
    };
    mOBC = item("mOBC", "Grid &Background Selector", [this] { SSPanel4->toggle(); });
    mOTC = item("mOTC", "Grid &Text  Color", [this] { GridTextColorCommand(); });
    ControlFactory::separator(mO, QStringLiteral("mO1"));
    mODel = item("mODel", "&Delete Item fm Grid", [this] { DeleteGridRow(); });
    mOCl = item("mOCl", "&Clear Grid", [this] { ClearToDoGrid(); });
    mOIN = item("mOIN", "&Insert New Row", [this] { InsertGridRow(); });
    ControlFactory::separator(mO, QStringLiteral("mO3"));
    mOW = item("mOW", "Print To Do &Worksheet", [this] { HideMonthView(); WorksheetCommand(); });
    ControlFactory::separator(mO, QStringLiteral("mO5"));
    mOCopy = item("mOCopy", "Cop&y", [this] { CopyListToClipboard(); });
    mOCopy->setVisible(false);
    mOPrt = item("mOPrt", "&Print", [this] { HideMonthView(); PrintCommand(); });
    mOS = item("mOS", "&Save", [this] { HideMonthView(); SaveToDoGrid(); });
    mOSpell = item("mOSpell", "Spelling Chec&k");

    mE1 = ControlFactory::menu(menuBar(), QStringLiteral("mE1"), QStringLiteral("&Edit"));
    mECopy = ControlFactory::item(mE1, QStringLiteral("mECopy"), QStringLiteral("&Copy"),
                                   [this] { CopyListToClipboard(); });
    mU = ControlFactory::menu(menuBar(), QStringLiteral("mU"), QStringLiteral("&Utilities"));
    mUB = ControlFactory::item(mU, QStringLiteral("mUB"), QStringLiteral("&Backup To Do File to Disk"),
                               [this] { BackupCommand(); });
    mUR = ControlFactory::item(mU, QStringLiteral("mUR"), QStringLiteral("&Restore To Do File from Disk"),
                               [this] { RestoreCommand(); });
    ControlFactory::separator(mU, QStringLiteral("mO34"));
    mUExcel = ControlFactory::item(mU, QStringLiteral("mUExcel"), QStringLiteral("Export File in Excel/Spreadsheet Format"),
                                    [this] { ShowExportPanel(); });
    const auto tail = addMenuTail({.exitSeparator = "mO2", .exit = "mOEx"});
    mOEx = tail.exit;
    mH = tail.help;

    connect(mO, &QMenu::aboutToShow, this, [this] { OptionsOpener(); });
    connect(mO, &QMenu::aboutToHide, this, [this] {
        if (!popupInProgress_)
            return;
        QTimer::singleShot(0, this, [this] {
            popupInProgress_ = false;
            if (vars().ExitMark != 9)
                mOCopy->setVisible(false);
            vars().ExitMark = 0;
        });
    });
    connect(mE1, &QMenu::aboutToShow, this, [this] { EditOpener(); });
    connect(mU, &QMenu::aboutToShow, this, [this] { UtilitiesOpener(); });
}

// ---------------------------------------------------------------------------------------------
// The frame's values

QWidget *ToDo1::contentPanel() const
{
    return Panel3D1;
}

PanelColorValues ToDo1::panelColorValues() const
{
    PanelColorValues values;
    values.targets = {Panel3D1, SSPanel80, SSPanel2};
    values.reference = BackColor(Label1);
    values.fallback = 12632256;
    return values;
}

ActivityWindow::FrameValues ToDo1::frameValues() const
{
    FrameValues values;
    values.colorsOnCloseBox = true;
    values.escapeStepBeforePreview = true;
    return values;
}

// ---------------------------------------------------------------------------------------------
// Load

void ToDo1::afterLoad()
{
    ToDoVariables &v = vars();
    v.ExitMark = 0;
    LoadItemNames();
    // The typo table and the print options join these steps with their own commands.
    LoadToDoGrid();
    v.GridChanged = 0;
    for (QWidget *band : std::initializer_list<QWidget *>{Panel3D2_0, Panel3D2_1, Panel3D2_2, Panel3D2_3, SSPanel4})
        SetBackColor(band, BackColor(Label2));
    SetBackColor(Text1_0, BackColor(Text2));
    SetBackColor(Combo1, BackColor(Text2));
    // The print options as the window opens: both ticked, the stored guide lines, portrait.
    HINFO1::ScratchNumber = -899;
    v.OmitGridLines = 0;
    HINFO1::OmitAsOfDate = 0;
    SSPanel80->SelectStoredGuideLines();
    SSPanel80->PrepareForWindow(BackColor(Label2));
    SSPanel80->setPanelColor(BackColor(Panel3D1));
    HINFO1::ScratchNumber = 0;
    HINFO1::PrintFontUnderline = false;
    HINFO1::PrintFontStrikethru = false;
    HINFO1::PrintColor = TaggedValue(qint32(VSGd1->foreColor()));
    (void)ReportUnreadableFiles();
}

void ToDo1::SetUpGrid()
{
    VSGd1->setCols(4);
    VSGd1->setFixedCols(1);
    VSGd1->setRows(ToDoList::RowCount + 1);
    VSGd1->setDateColumn(2, true);
    VSGd1->setDateColumn(3, true);
    VSGd1->setColumnMaxLength(1, 25);
    // Whatever writes a cell (a correction, a Change All carried on, a list read back), the list
    // shows what its file saves.
    VSGd1->setHoldsFileText(true);
    VSGd1->setHeaderSorting(true);
    VSGd1->setRowDragging(true);
    VSGd1->setScrollTips(true);
    VSGd1->setForeColor(0);
}

bool ToDo1::LoadWindowAgain()
{
    // Load as the frame runs it, the design excepted: the window is placed again by the
    // display mode, and its colours and list are read afresh.
    PlaceActivityWindow();
    if (!yieldEvents())
        return false;
    ApplyBackgroundLoad();
    DisableOwnButtons(ownButtons());
    ApplyToolbarStates();
    LoadPanelColor(panelColorValues());
    LoadColorRecords();
    // Its steps may report a file it could not read.
    return survives([this] { afterLoad(); });
}

// ---------------------------------------------------------------------------------------------
// Activate

void ToDo1::layOutOnActivate()
{
    SSPanel80->PlaceForActivation(HINFO1::DisplayMode == 0 ? 30 : 115);
    SetColumnWidths();
}

void ToDo1::SetColumnWidths()
{
    // The width the cells have as shown: in full screen the scaler has made the grid wider than
    // designed, and the vertical scroll bar is left out, so the columns need no horizontal one.
    const int cellsPx = VSGd1->width() - 2 * VSGd1->frameWidth() - VSGd1->verticalScrollBar()->sizeHint().width();
    const double width = ControlFactory::twipsOf(cellsPx);
    VSGd1->setColumnWidthTwips(0, int(std::lround(width * 0.02)));
    VSGd1->setHeadingAlignment(0, Qt::AlignHCenter);
    for (int c = 1; c <= 3; ++c)
        VSGd1->setColumnWidthTwips(c, int(std::lround(width * 0.32)));
}

void ToDo1::afterActivate()
{
    VSGd1->setRow(1);
    VSGd1->setCol(1);
    if (VSGd1->text().isEmpty()) {
        commands_.saving = Saving::Off;
        showCommands();
    }
    if (Command1[0]->isEnabled())
        Command1[0]->setFocus();
    Label7->setText(QStringLiteral("Date: ") + EnglishDates::longDate(Services::clock().today()));
    Label7->adjustSize();
}

void ToDo1::showCommands()
{
    const CommandState &s = commands_;
    const bool saveAndClear = s.saving == Saving::On;
    const bool menus = s.preview == Preview::None;
    const std::pair<QWidget *, bool> controls[] = {{Command1[1], s.namePicked},
                                                   {Command1[2], s.entryToAdd},
                                                   {Command1[3], s.rowChosen},
                                                   {Command1[5], s.saving != Saving::Off},
                                                   {Command1[6], saveAndClear},
                                                   // The worksheet has no dates to print.
                                                   {SSCheck81, s.preview != Preview::Worksheet}};
    const std::pair<QAction *, bool> items[] = {
        {mO->menuAction(), menus}, {mE1->menuAction(), menus}, {mODel, s.rowChosen},
        {mOS, saveAndClear},       {mOCl, saveAndClear},       {mOIN, s.insertOffered},
        {mECopy, s.copyOffered},   {mUB, s.anyItem},           {mUExcel, s.anyItem}};
    setCommandStates(controls, items);
}
