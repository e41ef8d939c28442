/*
 * Builds the Birthyear window's controls and menus, fills the year box and price grid at load, and
 * keeps each command's state in step with the window's state. buildControls makes the main panels
 * and then calls buildReadingPanels, buildEditPanel, buildChart and buildMenus in that order, each
 * later part setting its controls on panels an earlier one made. showCommands is where commands
 * are enabled and shown; it works from chartOpen_, selectorAvailable_, copyAvailable_,
 * saveAvailable_, EditSide and whether the edit panel is hidden, and it does nothing until the
 * Edit menu's Copy item exists. Keys typed in the edit box pass through filterEvent, which turns
 * them into marked edits.
 */
#include "plus/birthyear/birthyear_window.h"

#include "platform/colors.h"
#include "platform/grid/flex_grid.h"
#include "platform/fonts.h"
#include "platform/grid/grid_background_selector.h"
#include "platform/widgets/panel3d.h"
#include "platform/services.h"
#include "plus/birthyear/birthyear_record.h"
#include "plus/birthyear/edit_box.h"
#include "plus/birthyear/year_box.h"
#include "shared/hinfo1.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

constexpr auto NoPopup = ControlFactory::NoPopup;
// Offsets 0 to 125 give 126 entries, 1900 to 2025, so a year's index in the box is year - 1900, as
// the reading code sets it.
constexpr double kYearCount = 125; // the highest offset from 1900 in the year list

// A label with a single sunken border, its text centred.
void border(QLabel *label)
{
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignCenter);
}

// Colours only the WindowText role, the one labels draw their text with.
void paintText(QWidget *w, quint32 color)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, Colors::toQColor(color));
    w->setPalette(pal);
}

} // namespace

Bday::Bday(QWidget *parent) : ActivityWindow(QStringLiteral("Bday"), parent)
{
    setFont(Fonts::sans(8.25));
}

Bday::~Bday() = default;

// ---------------------------------------------------------------------------------------------
// Controls and menus as designed

void Bday::buildControls()
{
    ControlFactory &make = controls();
    Panel3D1 = make.panel(client(), QStringLiteral("Panel3D1"), {1005, 840, 10825, 7330});
    Panel3D1->setBevelWidth(2);
    Panel3D1->hide();
    Panel3D2 = make.panel(Panel3D1, QStringLiteral("Panel3D2"), {875, 175, 9075, 6847});
    Panel3D2->setBevelWidth(2);
    Panel3D2->setAlignment(Panel3D::CenterTop);
    Panel3D2->setFont(Fonts::sans(8.25, true));
    Panel3D2->setForeColor(Colors::QBColor(1));
    Panel3D2->setCaption(QStringLiteral("What was Happening the Year You Where Born?"));

    Label1 = make.label(Panel3D2, QStringLiteral("Label1"), QStringLiteral("Birth Year:"), {400, 485, 990, 253},
                        Fonts::sans(8.25, true));
    // An inset frame whose only control is the year box.
    Panel3D3 = make.panel(Panel3D2, QStringLiteral("Panel3D3"), {1215, 417, 1350, 402});
    Panel3D3->setBevelOuter(Panel3D::BevelInset);
    Combo1 = make.make<YearBox>(Panel3D3, QStringLiteral("Combo1"), {45, 46, 1260, 315}, NoPopup);
    Combo1->setFont(Fonts::sans(8.25, true));
    Combo1->setMaxVisibleItems(15);
    // The caption's colon runs onto the box's frame in the faces installed here: drawn above
    // it, while clicks there still reach the box (and the panel's pop-up elsewhere).
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label1->raise();
    // A year picked asks about pending edits before it is read; Enter reads only a text that
    // parses as a year.
    connect(Combo1, &YearBox::picked, this, &Bday::YearPicked);
    connect(Combo1, &YearBox::enterPressed, this, &Bday::YearEntered);
    // The answer is ignored: leaving the box only offers the save.
    connect(Combo1, &YearBox::focusTaken, this, [this] { (void)AskSaveTextChanges(); });
    // Any change of the text takes back the grid background command.
    connect(Combo1, &QComboBox::editTextChanged, this, [this] {
        selectorAvailable_ = false;
        showCommands();
    });

    const QFont commandFont = Fonts::sans(8.25, true);
    Command6 = make.button(Panel3D2, QStringLiteral("Command6"), QStringLiteral("&Input/Edit Information"),
                           {2800, 426, 2200, 372}, commandFont);
    connect(Command6, &QPushButton::clicked, this, &Bday::OpenEditPanel);
    Command1 = make.button(Panel3D2, QStringLiteral("Command1"), QStringLiteral("&Five Year Cost Chart"),
                           {5215, 426, 2200, 372}, commandFont);
    connect(Command1, &QPushButton::clicked, this, &Bday::ToggleCostChart);
    Command7 = make.button(Panel3D2, QStringLiteral("Command7"), QStringLiteral("E&xit"), {7630, 426, 1100, 372},
                           commandFont);
    connect(Command7, &QPushButton::clicked, this, [this] { ExitCommand(); });
    // Escape reaches this button only when escapeStep has no chart, edit panel or selector left to
    // close.
    CloseOnEscape(Command7);

    // Panel3D4 comes from buildReadingPanels and is the edit panel's and the chart's parent; the
    // menus come last, because their closing showCommands reads every button made before.
    buildReadingPanels();
    buildEditPanel();
    buildChart();
    buildMenus();

    // Enter presses the button with the focus, as Space does.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(true);
}

void Bday::buildReadingPanels()
{
    ControlFactory &make = controls();
    Panel3D4 = make.panel(Panel3D2, QStringLiteral("Panel3D4"), {165, 870, 8745, 5816});
    Panel3D4->setBevelOuter(Panel3D::BevelInset);

    // Label is taken by reference so that Label5 and Label6 are set; texts are plain, wrapped and
    // read from the top.
    const auto readingPanel = [&](const char *panelName, const TwipsRect &place, const char *labelName,
                                  const TwipsRect &labelPlace, QLabel *&label) {
        Panel3D *panel = make.panel(Panel3D4, QLatin1String(panelName), place);
        panel->setAlignment(Panel3D::CenterTop);
        panel->setFont(Fonts::sans(8.25, true));
        panel->setForeColor(Colors::QBColor(1));
        label = make.label(panel, QLatin1String(labelName), QString(), labelPlace, Fonts::sans(9.75));
        border(label);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->setMargin(4);
        return panel;
    };
    Panel3D5 = readingPanel("Panel3D5", {160, 145, 8445, 2755}, "Label5", {115, 357, 8190, 2213}, Label5);
    Panel3D6 = readingPanel("Panel3D6", {160, 2970, 8445, 2717}, "Label6", {120, 338, 8190, 2213}, Label6);
}

void Bday::buildEditPanel()
{
    ControlFactory &make = controls();
    // Its top here is overwritten by placeEditPanel whenever it is opened or a side chosen;
    // whether it is hidden is what editPanelOpen reports.
    Panel3D8 = make.panel(Panel3D4, QStringLiteral("Panel3D8"), {160, 1414, 8445, 2750});
    Panel3D8->setBevelWidth(2);
    Panel3D8->hide();

    const QFont plain = Fonts::sans(8.25);
    const QFont bold = Fonts::sans(8.25, true);
    Label7_0 = make.label(Panel3D8, QStringLiteral("Label7_0"), QStringLiteral("Input/Edit Year:"),
                          {75, 241, 1410, 194}, bold);
    Label7_0->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label3 = make.label(Panel3D8, QStringLiteral("Label3"), QString(), {1530, 224, 525, 253}, bold);
    border(Label3);
    Label7_1 = make.label(Panel3D8, QStringLiteral("Label7_1"), QStringLiteral("Input/Edit Side:"),
                          {2100, 241, 1350, 194}, bold);
    Label4 = make.label(Panel3D8, QStringLiteral("Label4"), QString(), {3500, 228, 2360, 253}, bold);
    border(Label4);
    paintText(Label4, 0xFF0000);
    Label7_2 = make.label(Panel3D8, QStringLiteral("Label7_2"), QStringLiteral("Length (Max. = 500):"),
                          {6015, 241, 1680, 194}, bold);
    Label2 = make.label(Panel3D8, QStringLiteral("Label2"), QString(), {7745, 228, 545, 253}, bold);
    border(Label2);

    Text1 = make.make<EditBox>(Panel3D8, QStringLiteral("Text1"), {270, 654, 6570, 1869});
    Text1->setFont(plain);
    // The right button opens the window's Options menu, not the box's own.
    Text1->setContextMenuPolicy(Qt::PreventContextMenu);
    // Key presses in the box reach filterEvent before the box sees them.
    Text1->installEventFilter(this);
    // Every change, typed or set, is mirrored into the reading panel of the side being edited.
    connect(Text1, &QTextEdit::textChanged, this, &Bday::MirrorEditText);
    // A change made without a key (a drop, a middle-button paste) counts as a key does, once
    // the change is complete.
    connect(
        Text1, &EditBox::userChanged, this,
        whileOpen([this] {
            if (editPanelOpen())
                (void)MarkTextsChanged();
        }),
        Qt::QueuedConnection);

    // The four buttons share a column at left 7015 and one size, differing only in top.
    const auto command = [&](const char *name, const char *caption, double top) {
        return make.button(Panel3D8, QLatin1String(name), QLatin1String(caption), {7015, top, 1275, 372}, bold);
    };
    Command2 = command("Command2", "&Serious Side", 654);
    connect(Command2, &QPushButton::clicked, this, &Bday::SelectSeriousSide);
    Command3 = command("Command3", "&Lighter Side", 1052);
    connect(Command3, &QPushButton::clicked, this, &Bday::SelectLighterSide);
    Command4 = command("Command4", "Save", 1517);
    connect(Command4, &QPushButton::clicked, this, [this] { (void)SaveBirthyearTexts(); });
    Command5 = command("Command5", "&Close", 1958);
    connect(Command5, &QPushButton::clicked, this, [this] { (void)CloseEditPanel(); });
}

void Bday::buildMenus()
{
    // Items are added to mO here; which of them show at any time is up to showCommands.
    mOBC = ControlFactory::item(mO, QStringLiteral("mOBC"), QStringLiteral("&Grid Background Selector"),
                                [this] { SSPanel4->toggle(); });
    mOTC = ControlFactory::item(mO, QStringLiteral("mOTC"), QStringLiteral("&Text Color"), [this] { ChooseTextColor(); });
    ControlFactory::separator(mO, QStringLiteral("mO1"));
    mOI = ControlFactory::item(mO, QStringLiteral("mOI"), QStringLiteral("&Input/Edit Information"),
                               [this] { OpenEditPanel(); });
    mOSide = ControlFactory::item(mO, QStringLiteral("mOSide"), QStringLiteral("&Serious Side"),
                                  [this] { SelectSeriousSide(); });
    mOL = ControlFactory::item(mO, QStringLiteral("mOL"), QStringLiteral("&Ligher Side"), [this] { SelectLighterSide(); });
    mOSave = ControlFactory::item(mO, QStringLiteral("mOSave"), QStringLiteral("&Save"),
                                  [this] { (void)SaveBirthyearTexts(); });
    mOCl = ControlFactory::item(mO, QStringLiteral("mOCl"), QStringLiteral("&Close"), [this] { (void)CloseEditPanel(); });
    ControlFactory::separator(mO, QStringLiteral("mO2"));
    mOF = ControlFactory::item(mO, QStringLiteral("mOF"), QStringLiteral("&Five Year Cost Chart"),
                               [this] { ToggleCostChart(); });
    mOC = ControlFactory::item(mO, QStringLiteral("mOC"), QStringLiteral("&Close Cost Chart"),
                               [this] { ToggleCostChart(); });

    mU = ControlFactory::menu(menuBar(), QStringLiteral("mU"), QStringLiteral("&Edit"));
    mUCopy = ControlFactory::item(mU, QStringLiteral("mUCopy"), QStringLiteral("&Copy"), [this] { CopyBirthyearTexts(); });
    // Adds the exit item after a separator, and the Help menu, under the object names given.
    const auto tail = addMenuTail({.exitSeparator = "mO3", .exit = "mOE"});
    mOE = tail.exit;
    mH = tail.help;
    // The first call that does anything, as mUCopy now exists.
    showCommands();
}

QWidget *Bday::contentPanel() const
{
    return Panel3D1;
}

PanelColorValues Bday::panelColorValues() const
{
    PanelColorValues values;
    // Only these two follow the panel colour the main window sets; afterLoad fixes the inner
    // panels to the button face.
    values.targets = {Panel3D1, Panel3D2};
    values.reference = Colors::kButtonFace; // Label9's
    values.fallback = 0xC0C0C0;
    return values;
}

// ---------------------------------------------------------------------------------------------
// Load

void Bday::afterLoad()
{
    HINFO1::YearCount = TaggedValue(kYearCount);
    // Inclusive of kYearCount, so 2025 is the last entry.
    for (int offset = 0; offset <= int(kYearCount); ++offset)
        Combo1->addItem(QString::number(BirthyearRecord::FirstYear + offset));
    // No year is read at load: the box stays empty.
    Combo1->setCurrentIndex(-1);
    Combo1->clearEditText();
    // Headings and the year column first, then the prices into the cells.
    LayoutPriceGrid();
    LoadPriceTable();
    // These always show the system's button face; the boxes the system's window colour.
    for (Panel3D *p : std::initializer_list<Panel3D *>{SSPanel4, Panel3D3, Panel3D5, Panel3D6, Panel3D7, Panel3D8})
        p->setBackColor(Colors::kButtonFace);
    // The selector command is offered only once the chart opens; any edit of the year text takes
    // it back.
    selectorAvailable_ = false;
    showCommands();
}

void Bday::layOutOnActivate()
{
    // Panel3D1's width may differ since the selector was placed, so it is centred again.
    if (SSPanel4->isOpen())
        placeSelector(selectorPlace());
    LayoutPriceGrid();
}

// ---------------------------------------------------------------------------------------------
// What is enabled and shown

bool Bday::editPanelOpen() const
{
    // isHidden, not isVisible: the panel counts as open while Panel3D1 or the window is hidden.
    return !Panel3D8->isHidden();
}

void Bday::showCommands()
{
    if (!mUCopy)
        return;
    const bool editing = editPanelOpen();
    // Input/Edit waits while the chart is open, and stays off under a chart closed over the edit
    // panel, so its unsaved edits cannot be dropped.
    Command6->setEnabled(!editing && !chartOpen_);
    mOI->setVisible(!editing);
    mOI->setEnabled(!chartOpen_);
    // Exit waits while editing; the panel's Close asks about saving first.
    Command7->setEnabled(!editing);
    mOE->setEnabled(!editing);
    for (QAction *a : {mOSide, mOL, mOSave, mOCl})
        a->setVisible(editing);
    // The side being edited cannot be picked again; with no side both can.
    Command2->setEnabled(EditSide != Side::Serious);
    mOSide->setEnabled(EditSide != Side::Serious);
    Command3->setEnabled(EditSide != Side::Lighter);
    mOL->setEnabled(EditSide != Side::Lighter);
    Command4->setEnabled(saveAvailable_);
    mOSave->setEnabled(saveAvailable_);
    // The one button toggles the chart; the menu swaps two items instead.
    Command1->setText(chartOpen_ ? QStringLiteral("&Close Cost Chart") : QStringLiteral("&Five Year Cost Chart"));
    mOF->setVisible(!chartOpen_);
    mOC->setVisible(chartOpen_);
    mOBC->setEnabled(selectorAvailable_);
    mUCopy->setEnabled(copyAvailable_);
    // While editing, Tab passes over the year box and the chart button.
    Combo1->setFocusPolicy(editing ? Qt::ClickFocus : Qt::StrongFocus);
    Command1->setFocusPolicy(editing ? Qt::ClickFocus : Qt::StrongFocus);
}

// ---------------------------------------------------------------------------------------------
// Keys

bool Bday::filterEvent(QObject *watched, QEvent *event)
{
    // A key other than Tab or Backtab (a Ctrl or Alt Tab included) marks an edit; with no side
    // chosen the key is swallowed and the box stays empty.
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Tab moves on, as it does from every control; every other key counts as an edit.
        const bool tab = (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
                         && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (!tab && !MarkTextsChanged())
            return true;
    }
    return ActivityWindow::filterEvent(watched, event);
}
