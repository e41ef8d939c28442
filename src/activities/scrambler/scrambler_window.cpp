/*
 * Builds the Word Scrambler window's controls and menus in design units, wires them to Form6's
 * handlers, and runs the window's Load, Activate and Unload. buildControls makes the hidden
 * content frame and its picture, then the content panel, the options panel, the one-second timer
 * and the menus, in that order. afterLoad starts the game's opening, reads the word file through
 * LoadWordFile, draws a panel picture and paints the panels in the face colour taken from the
 * hidden Label1. Activate centres the gauge, lays out the score panels and closes the window when
 * a failed load left its mark in HINFO1::ScratchInteger. Unload stops the timer, clears the shared
 * HINFO1 scratch values and replaces game_ with a fresh one.
 */
#include "activities/scrambler/scrambler_window.h"

#include "activities/scrambler/attempt_box.h"
#include "platform/colors.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/fonts.h"
#include "platform/widgets/gauge.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/panel3d.h"
#include "platform/picture_file.h"
#include "core/program_folder.h"
#include "platform/widgets/stretched_picture.h"
#include "shared/hinfo1.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// The back colour of the content frame SSPanel1.
constexpr quint32 kContentColor = 0xB8C088u;
// Panel3D4's first colour, and the fallback given by panelColorValues.
constexpr quint32 kMainPanelFallback = 0x808000u; // QBColor(3)
constexpr quint32 kNavy = 0x800000u;
constexpr quint32 kGreen = 0x00FF00u;
constexpr quint32 kBlue = 0xFF0000u;
constexpr quint32 kLightBlueFill = 0xFFC080u; // RGB 128, 192, 255
constexpr quint32 kCyan = 0xFFFF00u;
// The value LoadWordFile leaves in HINFO1::ScratchInteger when the word file fails; afterActivate
// looks for it and beforeUnload sets it back to 0.
constexpr int kScratchLoadFailed = 19;

// The name of one member of an indexed control array, such as the four score panels, made by
// ControlFactory.
QString indexed(const char *name, int index)
{
    return ControlFactory::indexed(QLatin1String(name), index);
}

} // namespace

Form6::Form6(QWidget *parent) : ActivityWindow(QStringLiteral("Form6"), parent)
{
    // The controls carry their own fonts; the menus keep the desktop's.
}

// ---------------------------------------------------------------------------------------------
// Controls and menus as designed

void Form6::buildControls()
{
    ControlFactory &c = controls();
    QWidget *form = client();
    // The frame's background picture is this window's Image4; Image1 is the right-answer picture.
    backgroundImage()->setObjectName(QStringLiteral("Image4"));

    // Label1 never shows; afterLoad and panelColorValues use its back colour, the button face, as
    // the reference colour.
    Label1 = c.label(form, QStringLiteral("Label1"), QString(), {120, 975, 255, 435}, Fonts::sans(8.25),
                     ControlFactory::NoPopup);
    SetBackColor(Label1, Colors::kButtonFace);
    Label1->hide();
    // An empty area of the form: it only opens the pop-up.
    Image3 = c.label(form, QStringLiteral("Image3"), QString(), {1665, 1057, 1320, 1110}, Fonts::sans(8.25));

    // The content frame, returned by contentPanel. It starts hidden, with Panel3D4 and its
    // stretched picture Image2 inside, which ShowPanelPicture fills.
    SSPanel1 = c.panel(form, QStringLiteral("SSPanel1"), {0, 0, 9870, 7330});
    SSPanel1->setBevelWidth(2);
    SSPanel1->setBackColor(kContentColor);
    SSPanel1->hide();
    Panel3D4 = c.panel(SSPanel1, QStringLiteral("Panel3D4"), {175, 60, 9510, 7200});
    Panel3D4->setBevelOuter(Panel3D::BevelInset);
    Panel3D4->setBackColor(kMainPanelFallback);
    Image2 = c.make<StretchedPicture>(Panel3D4, QStringLiteral("Image2"), {60, 60, 9390, 7080});
    Image2->setScaledContents(true);

    buildContentPanel();
    buildOptionsPanel();

    // A precise timer whose timeout runs Timer1Tick; StartCommand starts it at one second and
    // stopCountdown stops it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &Form6::Timer1Tick);

    buildMenus();
}

void Form6::buildContentPanel()
{
    ControlFactory &c = controls();

    // Holds the scrambled word, or its title between rounds.
    Panel3D1 = c.panel(Panel3D4, QStringLiteral("Panel3D1"), {765, 150, 8010, 840});
    Panel3D1->setFont(Fonts::serif(24, true));
    Panel3D1->setForeColor(kNavy);
    Panel3D1->setBevelInner(Panel3D::BevelInset);
    Panel3D1->setCaption(QStringLiteral("Scrambled Word"));

    // The attempt boxes, each in its panel, between the picture panel and the progress panel.
    auto attemptBox = [&](const char *panelName, const char *boxName, const QString &caption, double top,
                          AttemptBox *&box) {
        Panel3D *holder = c.panel(Panel3D4, QLatin1String(panelName), {2445, top, 4650, 780});
        holder->setBevelOuter(Panel3D::BevelInset);
        holder->setBackColor(kGrey);
        box = c.make<AttemptBox>(holder, QLatin1String(boxName), {75, 75, 4500, 630});
        box->setFont(Fonts::sans(18, true));
        SetBackColor(box, Colors::kButtonFace);
        box->setCaption(caption);
        connect(box, &AttemptBox::keyTyped, this, &Form6::TypeKey);
        connect(box, &AttemptBox::clicked, this, [this, box] { attemptBoxClicked(box); });
        return holder;
    };
    Panel3D15 = attemptBox("Panel3D15", "Command3D1", QStringLiteral("First Attempt"), 1110, Command3D1);
    Panel3D16 = attemptBox("Panel3D16", "Command3D2", QStringLiteral("Second Attempt"), 2010, Command3D2);

    // The help panel, which shows the hint, the help notice or the correct word.
    Panel3D2 = c.panel(Panel3D4, QStringLiteral("Panel3D2"), {765, 2940, 8010, 969});
    Panel3D2->setBackColor(kGreen);
    Panel3D2->setForeColor(Colors::QBColor(0));
    Panel3D2->setFont(Fonts::serif(12, true));
    Panel3D2->setWordWrap(true);
    Panel3D2->setBevelInner(Panel3D::BevelInset);

    // The information message, coloured through ColorMessage and AttemptColorIndex.
    Panel3D3 = c.panel(Panel3D4, QStringLiteral("Panel3D3"), {765, 3990, 8010, 969});
    Panel3D3->setBackColor(kBlue);
    Panel3D3->setForeColor(kGreen);
    Panel3D3->setFont(Fonts::serif(13.5, true));
    Panel3D3->setWordWrap(true);
    Panel3D3->setBevelInner(Panel3D::BevelInset);

    // The level's progress.
    Panel3D17 = c.panel(Panel3D4, QStringLiteral("Panel3D17"), {7215, 1080, 1560, 1730});
    Panel3D17->setFont(Fonts::sans(8.25, true));
    Panel3D17->setForeColor(kNavy);
    Panel3D17->setAlignment(Panel3D::CenterTop);
    // centreGauge later moves the gauge and its percentage label under it.
    Gauge1 = c.make<Gauge>(Panel3D17, QStringLiteral("Gauge1"), {323, 500, 975, 788});
    Gauge1->setFillColor(kNavy);
    Label2 = c.label(Panel3D17, QStringLiteral("Label2"), QStringLiteral("0%"), {323, 1260, 975, 300},
                     Fonts::sans(8.25, true), ControlFactory::NoPopup);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFrameShape(QFrame::Box);

    // The right-answer picture and the typing marker.
    Panel3D19 = c.panel(Panel3D4, QStringLiteral("Panel3D19"), {765, 1080, 1560, 1730});
    // The right-answer picture's panel stays hidden until showRightAnswerPicture shows it;
    // Panel3D20 is the Type=> marker that moveTypingMarker moves.
    Panel3D7 = c.panel(Panel3D19, QStringLiteral("Panel3D7"), {60, 60, 1440, 1610});
    Panel3D7->setBackColor(kCyan);
    Panel3D7->setBevelOuter(Panel3D::BevelInset);
    Image1 = c.label(Panel3D7, QStringLiteral("Image1"), QString(), {60, 230, 1320, 1100}, Fonts::sans(8.25));
    Image1->setScaledContents(true);
    Panel3D7->hide();
    Panel3D20 = c.panel(Panel3D19, QStringLiteral("Panel3D20"), {105, 190, 1350, 390});
    Panel3D20->setCaption(QStringLiteral("Type=>"));
    Panel3D20->setForeColor(kNavy);
    Panel3D20->setFont(Fonts::sans(12, true));
    Panel3D20->hide();
}

// The right-answer picture is read the first time it shows: most openings never show it, and
// decoding it was a tenth of the work of opening the window.
void Form6::showRightAnswerPicture()
{
    if (Image1->pixmap().isNull())
        Image1->setPixmap(readPixmap(ProgramFolder::contentPath(QStringLiteral("pictures/scrambler-correct.png"))));
    Panel3D7->show();
}

void Form6::buildOptionsPanel()
{
    // Ends above the picture's lower edge, so the main panel's coloured border shows all round.
    Panel3D5 = controls().panel(Panel3D4, QStringLiteral("Panel3D5"), {765, 5000, 8010, 2130});
    Panel3D5->setBevelInner(Panel3D::BevelInset);
    buildPlayerChoices();
    buildLevelAndTimer();
    buildCommandStrip();
    buildScoreArea();
}

void Form6::buildPlayerChoices()
{
    ControlFactory &c = controls();
    const QFont optionFont = Fonts::sans(8.25);
    const QFont frameFont = Fonts::sans(8.25, true);
    Panel3D6[3] = c.panel(Panel3D5, indexed("Panel3D6", 3), {90, 60, 2640, 1050});
    Frame3D1[0] = c.frame(Panel3D6[3], indexed("Frame3D1", 0), QStringLiteral("&Players"), {75, 45, 1050, 945}, frameFont);
    for (int i = 0; i < 4; ++i) {
        // Two options per row: i % 2 picks the column and i / 2 the row, so option 3 (i = 2) sits
        // at 105, 600.
        Option3D1[size_t(i)] = c.option(Frame3D1[0], indexed("Option3D1", i), QString::number(i + 1),
                                        {105.0 + (i % 2) * 480, 300.0 + (i / 2) * 300, 420, 270}, optionFont);
        // Only the option being checked calls SetPlayers; the one losing its check is ignored.
        connect(Option3D1[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                SetPlayers(i);
        });
    }
    // showCommands enables this frame only with two or more players and outside a word.
    Frame1 = c.frame(Panel3D6[3], QStringLiteral("Frame1"), QStringLiteral("P&layer Option "), {1170, 45, 1395, 945}, frameFont);
    const QStringList playerOptions{QStringLiteral("Until Wrong"), QStringLiteral("Next Player")};
    for (int i = 0; i < 2; ++i) {
        Option3D4[size_t(i)] = c.option(Frame1, indexed("Option3D4", i), playerOptions[i],
                                        {75, 300.0 + i * 300, 1290, 270}, optionFont);
        connect(Option3D4[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                SetPlayerOption(i);
        });
    }
}

void Form6::buildLevelAndTimer()
{
    ControlFactory &c = controls();
    const QFont optionFont = Fonts::sans(8.25);
    const QFont frameFont = Fonts::sans(8.25, true);
    Panel3D6[2] = c.panel(Panel3D5, indexed("Panel3D6", 2), {2775, 60, 1620, 1050});
    Frame3D1[2] = c.frame(Panel3D6[2], indexed("Frame3D1", 2), QStringLiteral("&Difficulty Level"),
                          {75, 45, 1470, 945}, frameFont);
    for (int i = 0; i < 6; ++i) {
        // Three per row: level 5 (i = 4) sits at 105 + 450 = 555 across and 600 down.
        Option3D3[size_t(i)] = c.option(Frame3D1[2], indexed("Option3D3", i), QString::number(i + 1),
                                        {105.0 + (i % 3) * 450, 300.0 + (i / 3) * 300, 420, 270}, optionFont);
        connect(Option3D3[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                SetLevel(i);
        });
    }

    // The timer and the countdown.
    Panel3D6[1] = c.panel(Panel3D5, indexed("Panel3D6", 1), {4440, 60, 1305, 1050});
    Frame3D1[1] = c.frame(Panel3D6[1], indexed("Frame3D1", 1), QStringLiteral("&Timer"), {75, 45, 1155, 945}, frameFont);
    const QStringList timerOptions{QStringLiteral("Off"), QStringLiteral("On")};
    for (int i = 0; i < 2; ++i) {
        Option3D2[size_t(i)] = c.option(Frame3D1[1], indexed("Option3D2", i), timerOptions[i],
                                        {105, 300.0 + i * 300, 540, 270}, optionFont);
        connect(Option3D2[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                SetTimerOption(i);
        });
    }
    // The countdown bar sits inside the Timer frame and fills from the bottom; it stays hidden
    // until SetTimerOption turns the timer on.
    Panel3D13 = c.panel(Frame3D1[1], QStringLiteral("Panel3D13"), {660, 255, 420, 600});
    Panel3D13->setBevelOuter(Panel3D::BevelInset);
    Panel3D13->setFloodType(Panel3D::BottomToTop);
    Panel3D13->setFloodColor(0x00FFFFu);
    Panel3D13->setFloodShowPct(false);
    Label3 = c.label(Panel3D13, QStringLiteral("Label3"), QString(), {15, 150, 390, 300}, Fonts::sans(13.5, true));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setAttribute(Qt::WA_TranslucentBackground);
    // The seconds stay readable while a word locks the Timer frame around them.
    QPalette figures = Label3->palette();
    figures.setColor(QPalette::Disabled, QPalette::WindowText, figures.color(QPalette::Active, QPalette::WindowText));
    Label3->setPalette(figures);
    Panel3D13->hide();
}

// The commands and the two switches.
void Form6::buildCommandStrip()
{
    ControlFactory &c = controls();
    const QFont optionFont = Fonts::sans(8.25);
    Panel3D6[0] = c.panel(Panel3D5, indexed("Panel3D6", 0), {90, 1155, 5655, 918});
    const QFont commandFont = Fonts::sans(8.25, true);
    Command1 = c.button(Panel3D6[0], QStringLiteral("Command1"), QStringLiteral("&Check"), {105, 225, 960, 465}, commandFont);
    connect(Command1, &QPushButton::clicked, this, &Form6::CheckWord);
    // Start and Next share this button and StartCommand; the text is changed by SetPlayers and
    // StartCommand.
    Command2 = c.button(Panel3D6[0], QStringLiteral("Command2"), QStringLiteral("&Start"), {1140, 225, 960, 465}, commandFont);
    connect(Command2, &QPushButton::clicked, this, &Form6::StartCommand);
    Command3 = c.button(Panel3D6[0], QStringLiteral("Command3"), QStringLiteral("E&xit"), {2175, 225, 960, 465}, commandFont);
    connect(Command3, &QPushButton::clicked, this, [this] { ExitCommand(); });
    CloseOnEscape(Command3);
    // Enter clicks the focused command as Space does.
    for (QPushButton *b : {Command1, Command2, Command3})
        b->setAutoDefault(true);
    // Both check boxes run their handlers on every toggle, including one caused by their menu
    // items.
    Check3D1 = c.make<QCheckBox>(Panel3D6[0], QStringLiteral("Check3D1"), {3300, 165, 2250, 270});
    Check3D1->setText(QStringLiteral("H&elp Display"));
    Check3D1->setFont(optionFont);
    connect(Check3D1, &QCheckBox::toggled, this, &Form6::HelpDisplayClicked);
    Check3D2 = c.make<QCheckBox>(Panel3D6[0], QStringLiteral("Check3D2"), {3300, 480, 2250, 270});
    Check3D2->setText(QStringLiteral("&View Panels"));
    Check3D2->setFont(optionFont);
    connect(Check3D2, &QCheckBox::toggled, this, &Form6::ViewPanelsClicked);
}

// The score area: four score panels, the second also holding the accuracy bar.
void Form6::buildScoreArea()
{
    ControlFactory &c = controls();
    // The four score panels are stacked 737 apart here; LayOutScorePanels moves them into the one-
    // or two-column grid.
    Panel3D6[4] = c.panel(Panel3D5, indexed("Panel3D6", 4), {5835, 60, 2085, 2012});
    Panel3D6[4]->setAlignment(Panel3D::CenterTop);
    Panel3D6[4]->setFont(Fonts::sans(8.25, true));
    Panel3D6[4]->setForeColor(kNavy);
    const QStringList scoreCaptions{QStringLiteral("Score"), QStringLiteral("Accuracy"), QStringLiteral("Player 3"),
                                    QStringLiteral("Player 4")};
    for (int i = 0; i < 4; ++i) {
        Panel3D10[size_t(i)] = c.panel(Panel3D6[4], indexed("Panel3D10", i), {563, 282.0 + i * 737, 960, 722});
        Panel3D10[size_t(i)]->setCaption(scoreCaptions[i]);
        Panel3D10[size_t(i)]->setAlignment(Panel3D::CenterTop);
        Panel3D10[size_t(i)]->setFont(Fonts::sans(8.25, true));
        Panel3D8[size_t(i)] = c.panel(Panel3D10[size_t(i)], indexed("Panel3D8", i), {90, 300, 780, 330});
        Panel3D8[size_t(i)]->setBevelOuter(Panel3D::BevelInset);
        Panel3D8[size_t(i)]->setFont(Fonts::sans(9.75, true));
        Panel3D8[size_t(i)]->setForeColor(kBlue);
        // The score stays readable while its player's panel is greyed for another's turn.
        QPalette score = Panel3D8[size_t(i)]->palette();
        score.setColor(QPalette::Disabled, QPalette::WindowText, Colors::toQColor(kBlue));
        Panel3D8[size_t(i)]->setPalette(score);
    }
    // The bar takes the same place in the second panel as the score box Panel3D8[1]; in the
    // one-player layout that panel is Accuracy.
    Panel3D18 = c.panel(Panel3D10[1], QStringLiteral("Panel3D18"), {90, 300, 780, 330});
    Panel3D18->setBevelOuter(Panel3D::BevelInset);
    Panel3D18->setFloodType(Panel3D::LeftToRight);
    // A light fill, so the figures read in one dark colour across the bar's edge.
    Panel3D18->setFloodColor(kLightBlueFill);
    Panel3D18->setFloodTextSplit(false);
    Panel3D18->setForeColor(kNavy);
    Panel3D18->setFont(Fonts::sans(8.25, true));
}

// Which items are on offer, and which of Start and Next shows, is showCommands' from the Load on.
void Form6::buildMenus()
{
    using F = ControlFactory;
    mOF = F::menu(mO, QStringLiteral("mOF"), QStringLiteral("&File Options"));
    // Hidden items that are always checked; none of them has an action.
    mOFG = F::item(mOF, QStringLiteral("mOFG"), QStringLiteral("&Gospel Words"), {}, true);
    mOFG->setChecked(true);
    mOFG->setVisible(false);
    // The word file is read when the window loads; choosing it again changes nothing.
    mOFO = F::item(mOF, QStringLiteral("mOFO"), QStringLiteral("&Other Words"), [this] { mOFO->setChecked(true); }, true);
    mOFO->setChecked(true);
    F::separator(mO, QStringLiteral("mO10"));
    mOBP = F::item(mO, QStringLiteral("mOBP"), QStringLiteral("&Background Picture"), {}, true);
    mOBP->setChecked(true);
    mOBP->setVisible(false);
    mOI = F::item(mO, QStringLiteral("mOI"), QStringLiteral("Panel P&icture"), {}, true);
    mOI->setChecked(true);
    mOI->setVisible(false);
    F::separator(mO, QStringLiteral("mO5"));

    mOPl = F::menu(mO, QStringLiteral("mOPl"), QStringLiteral("&Players"));
    for (int i = 0; i < 4; ++i)
        mOPlN[size_t(i)] = F::item(mOPl, QStringLiteral("mOPl%1").arg(i + 1), QStringLiteral("&%1").arg(i + 1),
                                   [this, i] { chooseOption(Option3D1[size_t(i)], &Form6::SetPlayers, i); }, true);
    mOPlN[0]->setChecked(true);
    mOPO = F::menu(mO, QStringLiteral("mOPO"), QStringLiteral("P&layer Option"));
    mOPOUntil = F::item(mOPO, QStringLiteral("mOPOUntil"), QStringLiteral("&Until Wrong"),
                        [this] { chooseOption(Option3D4[0], &Form6::SetPlayerOption, 0); }, true);
    mOPOUntil->setChecked(true);
    mOPONext = F::item(mOPO, QStringLiteral("mOPONext"), QStringLiteral("&Next Player"),
                       [this] { chooseOption(Option3D4[1], &Form6::SetPlayerOption, 1); }, true);
    mOL = F::menu(mO, QStringLiteral("mOL"), QStringLiteral("&Difficulty Level"));
    for (int i = 0; i < 6; ++i)
        mOLN[size_t(i)] = F::item(mOL, QStringLiteral("mOL%1").arg(i + 1), QStringLiteral("&%1").arg(i + 1),
                                  [this, i] { chooseOption(Option3D3[size_t(i)], &Form6::SetLevel, i); }, true);
    mOLN[0]->setChecked(true);
    F::separator(mO, QStringLiteral("mO1"));
    // Runs the same check as the Check button; showCommands offers it only while a word is being
    // solved.
    mOChk = F::item(mO, QStringLiteral("mOChk"), QStringLiteral("&Check"), [this] { CheckWord(); });
    mOT = F::item(mO, QStringLiteral("mOT"), QStringLiteral("&Timer"),
                  [this] { SetTimerOption(mOT->isChecked() ? 1 : 0); }, true);
    F::separator(mO, QStringLiteral("mO4"));
    // The two switches follow their check boxes: choosing one turns its box over.
    mOHD = F::item(mO, QStringLiteral("mOHD"), QStringLiteral("H&elp Display"),
                   [this] { Check3D1->setChecked(mOHD->isChecked()); }, true);
    mOV = F::item(mO, QStringLiteral("mOV"), QStringLiteral("&View Panels"),
                  [this] { Check3D2->setChecked(mOV->isChecked()); }, true);
    mOV->setChecked(true);
    F::separator(mO, QStringLiteral("mO3"));
    // Start and Next run the same command; showCommands shows only one of them at a time.
    mOS = F::item(mO, QStringLiteral("mOS"), QStringLiteral("&Start"), [this] { StartCommand(); });
    mON = F::item(mO, QStringLiteral("mON"), QStringLiteral("&Next"), [this] { StartCommand(); });
    // The Sound item, the Exit item, their separators and Help come from the shared tail of the
    // menu.
    const auto tail = addMenuTail({.soundSeparator = "mO2",
                                   .sound = "mOSO",
                                   .soundCommand = [this] { SoundCommand(); },
                                   .exitSeparator = "mO7",
                                   .exit = "mOExit"});
    mOSO = tail.sound;
    mOExit = tail.exit;
    mH = tail.help;
}

// ---------------------------------------------------------------------------------------------
// Load, Activate, Unload

QWidget *Form6::contentPanel() const
{
    return SSPanel1;
}

PanelColorValues Form6::panelColorValues() const
{
    PanelColorValues values;
    // Both the main panel and the content frame take the panel colour, with Label1's face as the
    // reference colour.
    values.targets = {Panel3D4, SSPanel1};
    values.fallbackTargets = {Panel3D4};
    values.reference = BackColor(Label1);
    values.fallback = kMainPanelFallback;
    return values;
}

ActivityWindow::FrameValues Form6::frameValues() const
{
    FrameValues values;
    // Activating the window again does not restore its frame.
    values.restoresOnActivate = false;
    return values;
}

void Form6::afterLoad()
{
    // When LoadWordFile returns false, Load ends here, before the picture and the face colours.
    game_.beginOpening();
    if (!LoadWordFile())
        return;
    // View Panels is checked between the two readings, so its handler runs before the second reset
    // and reading.
    Check3D2->setChecked(true);
    if (!LoadWordFile())
        return;
    ShowPanelPicture();
    // Every option, score, progress and marker panel takes the face colour read from Label1.
    const quint32 face = BackColor(Label1);
    for (Panel3D *p : Panel3D6)
        p->setBackColor(face);
    for (Panel3D *p : {Panel3D1, Panel3D5, Panel3D13, Panel3D17, Panel3D18, Panel3D19, Panel3D20})
        p->setBackColor(face);
    SetBackColor(Label2, face);
    for (int i = 0; i < 4; ++i) {
        Panel3D8[size_t(i)]->setBackColor(face);
        Panel3D10[size_t(i)]->setBackColor(face);
    }
}

void Form6::centreGauge()
{
    const QRectF panel = scaler()->designGeometry(Panel3D17);
    QRectF gauge = scaler()->designGeometry(Gauge1);
    // For a panel 1560 wide and a gauge 975 wide, the left edge comes to 292.5 plus pixelsOf(30).
    gauge.moveLeft(panel.width() / 2 - gauge.width() / 2 + ControlFactory::pixelsOf(30));
    scaler()->setDesignGeometry(Gauge1, gauge);
    QRectF label = scaler()->designGeometry(Label2);
    // At 96.5% of the gauge's height, the label's top for a gauge at 500 with height 788 comes to
    // about 1260, the label's designed top.
    label.moveTo(gauge.left(), gauge.top() + gauge.height() * 0.965);
    label.setWidth(gauge.width());
    scaler()->setDesignGeometry(Label2, label);
}

void Form6::layOutOnActivate()
{
    centreGauge();
    LayOutScorePanels();
}

void Form6::afterActivate()
{
    FocusStartButton();
    // The close is queued with a zero delay, so it runs after the activation has finished.
    if (HINFO1::ScratchInteger == kScratchLoadFailed) {
        // The word file could not be read: the window goes as soon as it has come.
        QTimer::singleShot(0, this, [this] { closeWindow(); });
    }
}

void Form6::beforeUnload()
{
    // The timer stops first, so no tick reaches the game while it is being reset and replaced.
    Timer1->stop();
    ResetScrambler();
    HINFO1::ScratchInteger = 0;
    // Unlike ResetScrambler, this also drops the two switches, since the whole game is replaced.
    game_.endOpening();
}

void Form6::ResetScrambler()
{
    // The shared scratch values and the colour index are cleared with the game; the game's own
    // reset keeps the two switches.
    HINFO1::PrintColor = QString();
    HINFO1::ScratchText.clear();
    HINFO1::ScratchNumber = 0;
    AttemptColorIndex = 0;
    game_.ResetScrambler();
}

bool Form6::LoadWordFile()
{
    ResetScrambler();
    // Each option goes back to its first choice through chooseOption, so each Set handler runs
    // exactly once.
    chooseOption(Option3D1[0], &Form6::SetPlayers, 0);
    chooseOption(Option3D2[0], &Form6::SetTimerOption, 0);
    chooseOption(Option3D3[0], &Form6::SetLevel, 0);
    chooseOption(Option3D4[0], &Form6::SetPlayerOption, 0);
    stopCountdown();
    game_.beginLoad();
    if (!game_.readWordFile()) {
        // If showLoadingError returns false, Load stops; otherwise the failure mark is left for
        // afterActivate to close the window, and Load goes on.
        if (!showLoadingError())
            return false;
        HINFO1::ScratchInteger = kScratchLoadFailed;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Commands

void Form6::SoundCommand()
{
    // The Sound menu item opens the sound window.
    ShowSoundWindow();
}
