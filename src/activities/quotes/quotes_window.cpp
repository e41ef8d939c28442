/*
 * Builds the Famous Quotes window's widget tree, menus and round timer, and runs the window's
 * load, activate, resize and unload steps. buildControls makes the panels and the two rows of
 * boxes, then calls buildStrip, buildPanels and buildMenus, and only then sets the Ready phase,
 * because showCommands reaches into controls from all three. Static fields hold the measured frame
 * heights and the two default-colour flags, and beforeUnload zeroes the heights so the next load
 * measures them again. setOptionSilently and setOption let code check a radio button without its
 * clicked handler, running a handler only when the choice really changes.
 */
#include "activities/quotes/quotes_window.h"

#include "platform/colors.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/fonts.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/panel3d.h"
#include "platform/services.h"
#include "core/vb.h"
#include "shared/hinfo1.h"
#include "shared/setting_records.h"
#include "shared/control_factory.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// Shorthand for the factory flag passed when making the two hidden reference labels below.
constexpr auto NoPopup = ControlFactory::NoPopup;
// Fallback colours in colorRecords: kGreen for the upper panel, kTeal for the lower one;
// panelColorValues also falls back to kGreen.
constexpr quint32 kGreen = 0x8000u;
constexpr quint32 kTeal = 0x808000u;

// Name of element i of a control array, built from its base name by the factory's own rule.
QString indexed(const char *name, int i)
{
    return ControlFactory::indexed(QString::fromLatin1(name), i);
}

} // namespace

// Zero means not yet measured: FitOnePanelLayout takes a nonzero TwoPanelFrameHeight as done, and
// beforeUnload puts both back to zero.
int Form44::TwoPanelFrameHeight = 0;
int Form44::OnePanelFrameHeight = 0;
// Passed by pointer to the colour records and to choosePanelColor, which set them; the reset in
// colorRecords clears both.
int Form44::UpperUsesDefault = 0;
int Form44::LowerUsesDefault = 0;

// Only the window font is set here; the controls are made in buildControls.
Form44::Form44(QWidget *parent) : ActivityWindow(QStringLiteral("Form44"), parent)
{
    setFont(Fonts::sans(8.25, true));
}

// ---------------------------------------------------------------------------------------------
// Controls and menus as designed

void Form44::buildControls()
{
    ControlFactory &make = controls();
    make.setExactPlacement(true);
    QWidget *form = client();

    // Label3 and Frame1Reference never show: their back colours are read as references, Label3's
    // for the panel colours and Frame1Reference's for the inner panels in afterLoad.
    Label3 = make.make<QLabel>(form, QStringLiteral("Label3"), {60, 975, 255, 435}, NoPopup);
    SetBackColor(Label3, Colors::kButtonFace);
    Label3->hide();
    Frame1Reference = make.make<QLabel>(form, QStringLiteral("Frame1Reference"), {60, 1500, 255, 435}, NoPopup);
    SetBackColor(Frame1Reference, Colors::kButtonFace);
    Frame1Reference->hide();

    // contentPanel returns this panel; it starts hidden.
    SSPanel1 = make.panel(form, QStringLiteral("SSPanel1"), {480, 615, 10825, 7330});
    SSPanel1->setBevelWidth(2);
    SSPanel1->hide();
    Panel3D28 = make.panel(SSPanel1, QStringLiteral("Panel3D28"), {630, 90, 9570, 7123});
    Panel3D28->setBevelOuter(Panel3D::BevelNone);

    // Panel3D19 ends at 3045 and Panel3D20 starts at 3030, so the two frames overlap by 15 twips;
    // FitOnePanelLayout takes off the same 15.
    Panel3D19 = make.panel(Panel3D28, QStringLiteral("Panel3D19"), {0, 0, 9570, 3045});
    Panel3D1 = make.panel(Panel3D19, QStringLiteral("Panel3D1"), {60, 64, 9435, 2917});
    Panel3D1->setBevelOuter(Panel3D::BevelInset);
    Panel3D20 = make.panel(Panel3D28, QStringLiteral("Panel3D20"), {0, 3030, 9570, 3062});
    Panel3D2 = make.panel(Panel3D20, QStringLiteral("Panel3D2"), {60, 64, 9435, 2933});
    Panel3D2->setBevelOuter(Panel3D::BevelInset);
    // The lower frame starts hidden, as in the one-panel layout.
    Panel3D20->hide();

    // Each slot gets one box in each panel. The window's event filter gets every box's events, and
    // only the upper boxes track the mouse without a button held.
    for (int i = 0; i < QuotesGame::BoxSlots; ++i) {
        for (int panel = 0; panel < 2; ++panel) {
            QWidget *parent = panel == 0 ? Panel3D1 : Panel3D2;
            auto *box = make.make<QLabel>(parent, indexed(panel == 0 ? "Label1" : "Label2", i), {100, 800, 1200, 257});
            box->setAlignment(Qt::AlignCenter);
            box->hide();
            box->installEventFilter(this);
            box->setMouseTracking(panel == 0);
            (panel == 0 ? Label1 : Label2)[size_t(i)] = box;
        }
    }
    // The keyboard goes through the upper boxes in order, then the lower ones. (The order is
    // only kept between widgets that take the focus; a box takes it in click mode.)
    for (int i = 0; i < QuotesGame::BoxSlots - 1; ++i) {
        // The boxes take focus only for the setTabOrder calls below and go back to NoFocus
        // afterwards; the last slot stays out of the chain.
        Label1[size_t(i)]->setFocusPolicy(Qt::TabFocus);
        Label2[size_t(i)]->setFocusPolicy(Qt::TabFocus);
    }
    for (int i = 1; i < QuotesGame::BoxSlots - 1; ++i)
        setTabOrder(Label1[size_t(i - 1)], Label1[size_t(i)]);
    // Joins the last chained upper box, slot BoxSlots - 2, to the first lower box.
    setTabOrder(Label1[QuotesGame::BoxSlots - 2], Label2[0]);
    for (int i = 1; i < QuotesGame::BoxSlots - 1; ++i)
        setTabOrder(Label2[size_t(i - 1)], Label2[size_t(i)]);
    // The chain stays recorded, so it applies once click mode lets the boxes take the focus.
    for (int i = 0; i < QuotesGame::BoxSlots - 1; ++i) {
        Label1[size_t(i)]->setFocusPolicy(Qt::NoFocus);
        Label2[size_t(i)]->setFocusPolicy(Qt::NoFocus);
    }
    // Slot 66 of each panel shows the directions. Mouse events pass through it to what lies below.
    for (QLabel *direction : {Label1[66], Label2[66]}) {
        direction->setFont(Fonts::serif(18, true));
        direction->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        direction->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Top 2400 is only a start: StartRound moves both author labels to 0.85 of the panel height,
    // or 0.65 for the upper one in Word Entry.
    Label4 = make.label(Panel3D1, QStringLiteral("Label4"), QString(), {100, 2400, 6000, 285}, Fonts::sans(9.75, true));
    Label5 = make.label(Panel3D2, QStringLiteral("Label5"), QString(), {100, 2400, 6000, 285}, Fonts::sans(9.75, true));
    for (QLabel *author : {Label4, Label5}) {
        author->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        author->hide();
    }

    // Must come before setPhase, whose showCommands uses the buttons, frames, panels and menu
    // items these make.
    buildStrip();
    buildPanels();
    buildMenus();
    setPhase(Phase::Ready);

    // StartRound gives the interval of 1000 ms; each timeout runs TickRoundTimer.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, [this] { TickRoundTimer(); });
    installEventFilter(this);
}

void Form44::buildStrip()
{
    ControlFactory &make = controls();
    const QFont bold = Fonts::sans(8.25, true);
    // The command strip fills the bottom of Panel3D28, from 6110 to 7123.
    Panel3D3 = make.panel(Panel3D28, QStringLiteral("Panel3D3"), {0, 6110, 9570, 1013});
    Panel3D3->installEventFilter(this);

    auto button = [&](const char *name, const char *caption, TwipsRect r) {
        return make.button(Panel3D3, QString::fromLatin1(name), QString::fromLatin1(caption), r, bold);
    };
    Command1 = button("Command1", "&Start", {90, 90, 850, 390});
    Command3 = button("Command3", "&Check", {90, 530, 850, 390});
    Command5 = button("Command5", "&D. Opt.", {990, 90, 850, 390});
    Command2 = button("Command2", "E&xit", {990, 530, 850, 390});
    Command1->setDefault(true);
    Command1->setAutoDefault(false);
    Command1->installEventFilter(this);
    // Start, Next and End all go through RoundButtonClick, which picks between starting and ending
    // from the game's round caption.
    connect(Command1, &QPushButton::clicked, this, [this] { RoundButtonClick(); });
    connect(Command2, &QPushButton::clicked, this, [this] { ExitCommand(); });
    connect(Command5, &QPushButton::clicked, this, [this] { OpenDisplayOptions(); });
    connect(Command3, &QPushButton::clicked, this, [this] { CheckCommand(); });

    // Panel3D10 and Panel3D23 share one rectangle in the strip.
    Panel3D10 = make.panel(Panel3D3, QStringLiteral("Panel3D10"), {1900, 75, 3000, 860});
    Panel3D10->setBevelOuter(Panel3D::BevelInset);
    Panel3D10->setFont(Fonts::sans(18, true));
    Panel3D10->installEventFilter(this);
    Panel3D23 = make.panel(Panel3D3, QStringLiteral("Panel3D23"), {1900, 75, 3000, 860});
    Panel3D23->setBevelOuter(Panel3D::BevelInset);
    Panel3D23->setWordWrap(true);
    Panel3D23->setFont(Fonts::sans(9.75, true));
    Panel3D23->installEventFilter(this);
    const char *results[3] = {"Panel3D16", "Panel3D17", "Panel3D18"};
    const char *resultCaptions[3] = {"Correct", "Wrong", "Blank"};
    for (int i = 0; i < 3; ++i) {
        // Three 940-wide panels 970 apart: lefts 45, 1015 and 1985, so the last ends at 2925,
        // inside Panel3D10's 3000.
        Panel3D *p = make.panel(Panel3D10, QString::fromLatin1(results[i]), {45.0 + i * 970, 550, 940, 255});
        p->setBorderWidth(1);
        p->setCaption(QString::fromLatin1(resultCaptions[i]));
        p->setFont(Fonts::sans(7.5, true));
        p->hide();
        ResultPanels[size_t(i)] = p;
    }

    // Both count boxes stand at left 4960, one at top 25 and one at 515.
    auto countBox = [&](const char *name, const char *caption, double top) {
        Panel3D *box = make.panel(Panel3D3, QString::fromLatin1(name), {4960, top, 1000, 480});
        box->setCaption(QString::fromLatin1(caption));
        box->setAlignment(Panel3D::CenterTop);
        box->setBorderWidth(1);
        box->setFont(bold);
        return box;
    };
    // The count sits under its title, with no border inside its bevel: the figures keep their
    // full height in the smaller display too.
    Panel3D11 = countBox("Panel3D11", "# Moves", 25);
    Panel3D13 = make.panel(Panel3D11, QStringLiteral("Panel3D13"), {60, 225, 880, 240});
    Panel3D13->setBevelOuter(Panel3D::BevelInset);
    Panel3D14 = countBox("Panel3D14", "Accuracy", 515);
    Panel3D15 = make.panel(Panel3D14, QStringLiteral("Panel3D15"), {60, 225, 880, 240});
    Panel3D15->setFloodColor(0xFF0000);
    Panel3D13->setForeColor(0x800000);
    Panel3D15->setForeColor(0x0000C0);
    for (Panel3D *count : {Panel3D13, Panel3D15}) {
        count->setFont(Fonts::sans(7.5, true));
        count->setBorderWidth(0);
    }

    Frame3D1 = make.frame(Panel3D3, QStringLiteral("Frame3D1"), QStringLiteral("&Timer"), {6020, 30, 1250, 480}, bold);
    const char *timerCaptions[2] = {"Off", "On"};
    // Off at left 60 and On at left 650. The index is passed on as the timer option, so 0 is Off
    // and 1 is On.
    for (int i = 0; i < 2; ++i) {
        Option3D1[size_t(i)] = make.option(Frame3D1, indexed("Option3D1", i), QString::fromLatin1(timerCaptions[i]),
                                           {60.0 + i * 590, 230, 560, 240}, bold);
        connect(Option3D1[size_t(i)], &QRadioButton::clicked, this, [this, i] { SetTimerOption(i); });
    }
    Panel3D5 = make.panel(Panel3D3, QStringLiteral("Panel3D5"), {6020, 540, 1250, 420});
    Panel3D5->setBevelOuter(Panel3D::BevelInset);
    Panel3D5->setFloodType(Panel3D::LeftToRight);
    Panel3D5->setFloodColor(0x00C000);
    Panel3D5->setFloodShowPct(false); // the time label shows over the bar
    Panel3D5->hide();
    Label7 = make.label(Panel3D5, QStringLiteral("Label7"), QString(), {30, 60, 1190, 300}, Fonts::sans(14, true));
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setStyleSheet(QStringLiteral("background: transparent;"));

    Frame3D2 = make.frame(Panel3D3, QStringLiteral("Frame3D2"), QStringLiteral("&Words"), {7330, 30, 1050, 920}, bold);
    // A 2 by 2 grid: i % 2 picks the column and i / 2 the row, so button 3 (i = 2) sits at left
    // 80, top 580.
    for (int i = 0; i < 4; ++i) {
        Option3D2[size_t(i)] = make.option(Frame3D2, indexed("Option3D2", i), QString::number(i + 1),
                                           {80.0 + (i % 2) * 480, 260.0 + (i / 2) * 320, 450, 240}, bold);
        connect(Option3D2[size_t(i)], &QRadioButton::clicked, this, [this, i] { SetWordsPerBox(i); });
    }
    Frame3D3 = make.frame(Panel3D3, QStringLiteral("Frame3D3"), QStringLiteral("&Mode"), {8440, 30, 1070, 920}, bold);
    const char *modeCaptions[2] = {"Click", "Drag"};
    for (int i = 0; i < 2; ++i) {
        Option3D3[size_t(i)] = make.option(Frame3D3, indexed("Option3D3", i), QString::fromLatin1(modeCaptions[i]),
                                           {80, 260.0 + i * 320, 950, 240}, bold);
        connect(Option3D3[size_t(i)], &QRadioButton::clicked, this, [this, i] { SetPlacementMode(i); });
    }
}

void Form44::buildPanels()
{
    ControlFactory &make = controls();
    const QFont bold = Fonts::sans(8.25, true);

    // The display options, at the top of the upper panel while open: short enough to stand above
    // the One Panel and Word Entry directions.
    Panel3D25 = make.panel(Panel3D28, QStringLiteral("Panel3D25"), {2385, 90, 4800, 1860});
    // The display options overlay. overlayPanel finds it at the third place of its panel list,
    // after the report and errors panels.
    Panel3D25->setCaption(QStringLiteral("Display Option"));
    Panel3D25->setAlignment(Panel3D::CenterTop);
    Panel3D25->setBevelWidth(2);
    Panel3D25->hide();
    Frame1 = make.frame(Panel3D25, QStringLiteral("Frame1"), QStringLiteral("&Qutoes"), {150, 280, 3000, 1480}, bold);
    const char *captions[3] = {"In Order (1, 2, 3, ...)", "In Random Order (5, 2, 11, ...)", "Select:"};
    // Index 2, Select:, is the choice under which showCommands turns on Increase, Decrease and the
    // number panel.
    for (int i = 0; i < 3; ++i) {
        Option3D4[size_t(i)] = make.option(Frame1, indexed("Option3D4", i), QString::fromLatin1(captions[i]),
                                           {120, 300.0 + i * 400, 2800, 300}, bold);
        connect(Option3D4[size_t(i)], &QRadioButton::clicked, this, [this, i] { ChooseDisplayOption(i); });
    }
    Panel3D26 = make.panel(Frame1, QStringLiteral("Panel3D26"), {1200, 1085, 700, 330});
    Panel3D26->setBevelOuter(Panel3D::BevelInset);
    Panel3D26->setCaption(QStringLiteral("1"));
    Command7 = make.button(Panel3D25, QStringLiteral("Command7"), QStringLiteral("&Increase"), {3300, 340, 1350, 400}, bold);
    Command8 = make.button(Panel3D25, QStringLiteral("Command8"), QStringLiteral("&Decrease"), {3300, 810, 1350, 400}, bold);
    Command6 = make.button(Panel3D25, QStringLiteral("Command6"), QStringLiteral("&OK"), {3300, 1320, 1350, 430}, bold);
    // Increase and Decrease show the new number at once; the window title takes it only when a
    // round starts.
    connect(Command7, &QPushButton::clicked, this, [this] {
        game_.choice.Increase();
        Panel3D26->setCaption(QString::number(game_.choice.QuoteNumber));
    });
    connect(Command8, &QPushButton::clicked, this, [this] {
        game_.choice.Decrease();
        Panel3D26->setCaption(QString::number(game_.choice.QuoteNumber));
    });
    // OK goes through CloseDisplayOptions, which brings back the stepped-aside directions and the
    // held-off controls. A start or a game option uses leaveDisplayOptions instead.
    connect(Command6, &QPushButton::clicked, this, [this] { CloseDisplayOptions(); });

    buildReport();
    buildKeyboard();
    // Made after the report and keyboard, so it stacks above them among Panel3D28's children.
    // CloseRoundPanels hides it and clears its caption.
    Panel3D27 = make.panel(Panel3D28, QStringLiteral("Panel3D27"), {4000, 3000, 0, 400});
    Panel3D27->hide();
}

void Form44::buildMenus()
{
    using F = ControlFactory;
    mOOpt = F::menu(mO, QStringLiteral("mOOpt"), QStringLiteral("&Game Options"));
    mOOpt1 = F::item(
        mOOpt, QStringLiteral("mOOpt1"), QStringLiteral("&One Panel"), [this] { OnePanelCommand(); }, true);
    mOOpt2 = F::item(
        mOOpt, QStringLiteral("mOOpt2"), QStringLiteral("&Two Panels"), [this] { TwoPanelsCommand(); }, true);
    mOOpt3 = F::menu(mOOpt, QStringLiteral("mOOpt3"), QStringLiteral("&Word Entry"));
    const char *entryNames[6] = {"mOOpt3A3", "mOOpt3A4", "mOOpt3A35", "mOOpt3A5", "mOOpt3A6", "mOOpt3All"};
    const char *entryCaptions[6] = {"&3 Letters or Less", "&4 Letters or Less", "3 to 5 &Letter Words",
                                    "&5 Letters or More", "&6 Letters or Less", "&All Words"};
    for (int i = 0; i < 6; ++i)
        mOOpt3Items[size_t(i)] = F::item(
            mOOpt3, QString::fromLatin1(entryNames[i]), QString::fromLatin1(entryCaptions[i]),
            [this, i] { WordEntryItem(i); }, true);
    F::separator(mO, QStringLiteral("mO6"));
    mODOpt = F::item(
        mO, QStringLiteral("mODOpt"), QStringLiteral("&Display Option"), [this] { OpenDisplayOptions(); }, true);
    mOP = F::menu(mO, QStringLiteral("mOP"), QStringLiteral("Panel C&olor"));
    mOPUp = F::item(mOP, QStringLiteral("mOPUp"), QStringLiteral("&Upper Panel"), [this] { UpperPanelColor(); });
    mOPLow = F::item(mOP, QStringLiteral("mOPLow"), QStringLiteral("&Lower Panel"), [this] { LowerPanelColor(); });
    mOI = F::item(mO, QStringLiteral("mOI"), QStringLiteral("Panel P&icture"));
    // The Panel Picture item is made but never shown.
    mOI->setVisible(false);
    F::separator(mO, QStringLiteral("mO5"));
    mOM = F::menu(mO, QStringLiteral("mOM"), QStringLiteral("&Mode"));
    mOMClick = F::item(
        mOM, QStringLiteral("mOMClick"), QStringLiteral("&Click"),
        [this] {
            setOptionSilently(Option3D3[0]);
            SetPlacementMode(0);
        },
        true);
    mOMDrag = F::item(
        mOM, QStringLiteral("mOMDrag"), QStringLiteral("&Drag"),
        [this] {
            setOptionSilently(Option3D3[1]);
            SetPlacementMode(1);
        },
        true);
    mOW = F::menu(mO, QStringLiteral("mOW"), QStringLiteral("&Words"));
    for (int i = 0; i < 4; ++i)
        mOW1[size_t(i)] = F::item(
            mOW, QStringLiteral("mOW%1").arg(i + 1), QStringLiteral("&") + QString::number(i + 1),
            [this, i] { setOption(Option3D2[size_t(i)], [this, i] { SetWordsPerBox(i); }); }, true);
    F::separator(mO, QStringLiteral("mO2"));
    // Check and Continue run the same command; showCommands shows only one of the two, by the
    // game's check caption.
    mOChk = F::item(mO, QStringLiteral("mOChk"), QStringLiteral("&Check"), [this] { CheckCommand(); });
    mOCon = F::item(mO, QStringLiteral("mOCon"), QStringLiteral("&Continue"), [this] { CheckCommand(); });
    mORep = F::item(
        mO, QStringLiteral("mORep"), QStringLiteral("Performance &Report"),
        [this] {
            mORep->setChecked(!mORep->isChecked()); // the command sets the mark
            CheckCommand();
        },
        true);
    // Starts checked and passes its mark to the game on each click; showCommands shows it only in
    // One Panel.
    mOEr = F::item(
        mO, QStringLiteral("mOEr"), QStringLiteral("Show &Errors"), [this] { game_.ShowErrors(mOEr->isChecked()); },
        true);
    mOEr->setChecked(true);
    mOT = F::item(
        mO, QStringLiteral("mOT"), QStringLiteral("&Timer"),
        [this] {
            // The item's mark has flipped already: it shows the state asked for.
            const int index = mOT->isChecked() ? 1 : 0;
            // Sets the mark back. setOption runs SetTimerOption only when the radio button
            // changes, so choosing the state already set does nothing.
            mOT->setChecked(!mOT->isChecked());
            setOption(Option3D1[size_t(index)], [this, index] { SetTimerOption(index); });
        },
        true);
    F::separator(mO, QStringLiteral("mO4"));
    // All three run RoundButtonClick; showCommands shows Start only when Ready, Next after a
    // cancelled or finished round, and End while one runs.
    mOS = F::item(mO, QStringLiteral("mOS"), QStringLiteral("&Start"), [this] { RoundButtonClick(); });
    mON = F::item(mO, QStringLiteral("mON"), QStringLiteral("&Next"), [this] { RoundButtonClick(); });
    mOE = F::item(mO, QStringLiteral("mOE"), QStringLiteral("&End"), [this] { RoundButtonClick(); });
    const auto tail = addMenuTail({.soundSeparator = "mO3", .sound = "mOSO", .exitSeparator = "mO7", .exit = "mOExit"});
    mOSO = tail.sound;
    mOExit = tail.exit;
    mH = tail.help;
}

QWidget *Form44::contentPanel() const
{
    return SSPanel1;
}

ActivityWindow::FrameValues Form44::frameValues() const
{
    FrameValues values;
    values.restoresOnActivate = false;
    return values;
}

// ---------------------------------------------------------------------------------------------
// Load, Activate, Unload

PanelColorValues Form44::panelColorValues() const
{
    PanelColorValues values;
    values.targets = {SSPanel1};
    values.reference = BackColor(Label3);
    values.fallback = kGreen;
    return values;
}

ColorRecords Form44::colorRecords()
{
    const quint32 reference = BackColor(Label3);
    // One record per panel: upper Panel3D1 with fallback kGreen and lower Panel3D2 with kTeal,
    // both measured against Label3's colour.
    return {ColorQuestion::PanelColors,
            {ColorRecord::panel(Settings::QuotesUpperPanelColorSetting, Panel3D1, reference, kGreen, &UpperUsesDefault),
             ColorRecord::panel(Settings::QuotesLowerPanelColorSetting, Panel3D2, reference, kTeal, &LowerUsesDefault)},
            [] { UpperUsesDefault = LowerUsesDefault = 0; }};
}

void Form44::afterLoad()
{
    // Timer Off, display option In Order, and SetWordsPerBox(2). The radio buttons are set
    // silently so no clicked handler runs twice.
    Timer1->stop();
    SetTimerOption(0);
    setOptionSilently(Option3D1[0]);
    SetWordsPerBox(2);
    setOptionSilently(Option3D4[0]);
    // The quote table is filled before OnePanelCommand sets the layout. If yieldEvents returns
    // false, the rest of the load is skipped.
    game_.table.FillQuoteTable();
    if (!yieldEvents())
        return;
    OnePanelCommand();
    const quint32 inner = BackColor(Frame1Reference);
    // Every other Panel3D in the window, strip and overlays included, takes Frame1Reference's
    // colour. The outer panel and the two quote panels keep their own.
    for (Panel3D *p : findChildren<Panel3D *>()) {
        if (p != SSPanel1 && p != Panel3D1 && p != Panel3D2)
            p->setBackColor(inner);
    }
}

namespace {

// A control's height in twips as it shows: its design height while the window is not scaled, so
// that fractions of a pixel are kept, else what it measures now.
double heightTwips(ControlFactory &controls, const ElasticScaler *scaler, QWidget *w)
{
    return scaler->isEnabled() ? ControlFactory::twipsOf(w->height()) : controls.twips(w).height;
}

// Gives a control the height in twips it is to show at the present scale.
void setHeightTwips(ControlFactory &controls, const ElasticScaler *scaler, QWidget *w, double twips)
{
    const TwipsRect design = controls.twips(w);
    // Scale is the shown height over the design height, and the asked height is divided by it
    // because resize takes design twips. For example, a design of 3045 showing at 4567.5 twips
    // gives 1.5, so asking 6000 stores 4000.
    const double scale =
        scaler->isEnabled() && design.height > 0 ? ControlFactory::twipsOf(w->height()) / design.height : 1.0;
    controls.resize(w, design.width, twips / (scale > 0 ? scale : 1.0));
}

} // namespace

void Form44::FitOnePanelLayout()
{
    // Runs once per load: once TwoPanelFrameHeight is set, later activations keep the measured
    // heights.
    if (TwoPanelFrameHeight != 0)
        return;
    // The two-panel height is taken before the frame grows.
    TwoPanelFrameHeight = int(Vb::Round(heightTwips(controls(), scaler(), Panel3D19)));
    // Unscaled this is 3045 + 3062 - 15 = 6092, which makes the upper frame reach the lower
    // frame's bottom edge at 3030 + 3062.
    const double one = heightTwips(controls(), scaler(), Panel3D19) + heightTwips(controls(), scaler(), Panel3D20) - 15;
    setFrameHeight(int(Vb::Round(one)));
    // Read back rather than taken from one, so it holds the height as it shows; at a scale that is
    // the measured pixel height.
    OnePanelFrameHeight = int(Vb::Round(heightTwips(controls(), scaler(), Panel3D19)));
}

void Form44::setFrameHeight(int height)
{
    setHeightTwips(controls(), scaler(), Panel3D19, height);
    // The inner panel stays 145 twips shorter than its frame: for 6092 it gets 5947.
    setHeightTwips(controls(), scaler(), Panel3D1, height - 145);
}

void Form44::layOutOnActivate()
{
    FitOnePanelLayout();
}

void Form44::afterActivate()
{
    fitReportColumns();
    focusStartButton();
}

void Form44::afterResize()
{
    placeViewErrors();
    focusStartButton();
}

void Form44::focusStartButton()
{
    // Focus goes to the round button only while it reads Start, so an activation or resize
    // mid-round leaves the focus where it is.
    if (Command1 && Command1->text() == QuotesGame::StartCaption && Command1->isVisible())
        Command1->setFocus();
}

void Form44::beforeUnload()
{
    // The timer and any drag stop before the game state is reset. The heights go back to zero so
    // the next load measures them again, and the two HINFO1 values are zeroed.
    Timer1->stop();
    endPointerDrag();
    game_.ResetGameState();
    game_.table.EmptyTextsAndCounts();
    TwoPanelFrameHeight = OnePanelFrameHeight = 0;
    HINFO1::ScratchInteger = 0;
    HINFO1::CorrectFilePicked = 0;
}

// ---------------------------------------------------------------------------------------------
// Colours, Exit

void Form44::UpperPanelColor()
{
    // The flag is passed by pointer so the colour choice can set it.
    choosePanelColor(Panel3D1, &UpperUsesDefault);
}

void Form44::LowerPanelColor()
{
    choosePanelColor(Panel3D2, &LowerUsesDefault);
}

void Form44::choosePanelColor(QWidget *panel, int *usesDefault)
{
    // Typing goes on at the on-screen keyboard once the colour is taken.
    if (ChoosePanelColor({{panel}, BackColor(Label3), usesDefault, {}}) && game_.GameOption == WordEntry
        && Command13[0]->isVisible() && Command13[0]->isEnabled())
        Command13[0]->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Option buttons set from code

void Form44::setOptionSilently(QRadioButton *option)
{
    // The blocker holds back the button's signals for this scope, so checking it from code runs
    // none of its handlers.
    const QSignalBlocker block(option);
    option->setChecked(true);
}

void Form44::setOption(QRadioButton *option, const std::function<void()> &click)
{
    // Choosing the option already checked runs no handler, as with a menu item for the current
    // word count.
    if (option->isChecked())
        return;
    setOptionSilently(option);
    click();
}
