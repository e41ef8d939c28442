// The crossword window's controls and menus, as its table gives them.
#include "activities/crossword/crossword_window_private.h"

#include "platform/colors.h"
#include "core/cp1252.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/panel3d.h"
#include "platform/services.h"
#include "core/vb.h"
#include "shared/hinfo1.h"
#include "shared/sound_routines.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <cmath>

namespace {

// The solved-puzzle picture: a smiling face drawn from its shapes, scaled to the panel.
class FinishingFace : public Panel3D {
public:
    using Panel3D::Panel3D;

protected:
    // The face is drawn in twips of a 6060 x 3489 design. sx and sy turn them into pixels of the
    // panel's present size: a 606-pixel-wide panel gives sx = 0.1, so left 150 becomes 15 pixels.
    void paintEvent(QPaintEvent *event) override
    {
        Panel3D::paintEvent(event);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double sx = width() / 6060.0;
        const double sy = height() / 3489.0;
        auto r = [&](double l, double t, double w, double h) { return QRectF(l * sx, t * sy, w * sx, h * sy); };
        const QColor yellow = Colors::toQColor(0x00FFFFu);
        // Blue strip along the bottom edge.
        p.fillRect(r(150, 3200, 5760, 289), Colors::toQColor(kBlue));
        // The face: a circle in its box, bordered.
        const QRectF box = r(150, 144, 5595, 3204);
        // The diameter is the box's smaller side, centred in it, so the face stays round whatever
        // the panel's aspect.
        const double d = std::min(box.width(), box.height());
        const QRectF circle(box.center().x() - d / 2, box.center().y() - d / 2, d, d);
        // The border stays at least 2 pixels wide on a small panel.
        p.setPen(QPen(Qt::black, std::max(2.0, 2 * sx)));
        p.setBrush(yellow);
        p.drawEllipse(circle);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // The eyes come first, then a large black oval. Painting yellow over its top and a smaller
        // yellow ellipse inside it leaves a black crescent, the smile, so this order must stay.
        p.drawEllipse(r(2050, 937, 575, 385));
        p.drawEllipse(r(3195, 924, 575, 385));
        p.drawEllipse(r(1755, 1400, 2340, 1586));
        p.setBrush(yellow);
        // A pixel over the mouth's top edge, so no trace of the black oval shows above the smile.
        p.drawRect(r(1620, 1400, 2685, 548).adjusted(-1, -1, 1, 0));
        p.drawEllipse(r(1845, 1487, 2160, 1240));
    }
};

// A clue list that, like the original's, takes the focus without choosing a clue of its own.
class ClueList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent *e) override
    {
        // This calls QWidget's handler rather than the item view's, whose own focus handling can
        // make an item current. The viewport repaint then updates the list's focus look.
        QWidget::focusInEvent(e);
        viewport()->update();
    }
};

} // namespace

QPushButton *Form25::makeButton(const QString &name, const QString &caption, QWidget *parent, double l,
                                double t, double w, double h)
{
    // With auto-default on, Enter presses the focused button; the filter passes the button's
    // events to Form25::eventFilter.
    QPushButton *b = controls().button(parent, name, caption, {l, t, w, h}, sansFont(8.25, false));
    b->setAutoDefault(true);
    b->installEventFilter(this);
    return b;
}

Panel3D *Form25::makePanel(const QString &name, QWidget *parent, double l, double t, double w, double h)
{
    // Every panel in the window starts as raised, with a bevel of 1, a border of 2 and the
    // 8.25-point font; callers change what differs.
    Panel3D *p = controls().panel(parent, name, {l, t, w, h});
    p->setBevelOuter(Panel3D::BevelRaised);
    p->setBevelWidth(1);
    p->setBorderWidth(2);
    p->setFont(sansFont(8.25, false));
    return p;
}

void Form25::buildMenus()
{
    // Menu items are made through the factory by name and caption, checkable when asked.
    auto add = [](QMenu *menu, const char *name, const char *caption, bool checkable = false) {
        return ControlFactory::item(menu, QString::fromLatin1(name), QString::fromLatin1(caption), {}, checkable);
    };
    auto separator = [this](const char *name) { ControlFactory::separator(mO, QString::fromLatin1(name)); };
    QMenu *subjects = ControlFactory::menu(mO, QStringLiteral("mOP"), QStringLiteral("&Puzzle Subjects"));
    mOP = subjects->menuAction();
    mOPO = add(subjects, "mOPO", "&Puzzles on Any Subject", true);
    separator("mO5");
    QMenu *levels = ControlFactory::menu(mO, QStringLiteral("mOPL"), QStringLiteral("Puzzle &Level"));
    mOPL = levels->menuAction();
    mOPL1 = add(levels, "mOPL1", "Level &1", true);
    mOPL1->setChecked(true);
    mOPL2 = add(levels, "mOPL2", "Level &2", true);
    separator("mO2");
    mOChk = add(mO, "mOChk", "&Check");
    mOW = add(mO, "mOW", "&Word Help Option", true);
    mOWH = add(mO, "mOWH", "&Word Help");
    separator("mO1");
    mOUse = add(mO, "mOUse", "&Use Puzzle");
    mONew = add(mO, "mONew", "&Next Puzzle");
    separator("mO4");
    mOS = add(mO, "mOS", "&Start");
    mON = add(mO, "mON", "&Next");
    mOEnd = add(mO, "mOEnd", "&View Puzzle Words");
    // The tail adds the exit item after its separator and the help menu, and returns both.
    const auto tail = addMenuTail({.exitSeparator = "mO3", .exit = "mOExit"});
    mOExit = tail.exit;
    mH = tail.help;

    connect(mOPO, &QAction::triggered, this, [this] {
        // The mark is set from the present state first. The change itself runs through the radio
        // button's toggled handler, which fires only when that button was not already checked.
        mOPO->setChecked(PuzzleSubject == 1);
        Option3D1[1]->setChecked(true);
        ChooseSubject(1);
    });
    connect(mOPL1, &QAction::triggered, this, [this] {
        // The level items work the same way: checking Option3D2 runs LayOutBoard through its
        // toggled handler, and only when that level was not already chosen.
        mOPL1->setChecked(round_.PuzzleLevel == 0);
        Option3D2[0]->setChecked(true);
    });
    connect(mOPL2, &QAction::triggered, this, [this] {
        mOPL2->setChecked(round_.PuzzleLevel == 1);
        Option3D2[1]->setChecked(true);
    });
    connect(mOChk, &QAction::triggered, this, [this] { CheckPuzzle(); });
    connect(mOW, &QAction::triggered, this, [this] {
        // A checkable action flips its mark when triggered; flipping it back leaves the mark to
        // the command.
        mOW->setChecked(!mOW->isChecked()); // the command keeps the mark itself
        OpenWordHelpOptions(false);
    });
    connect(mOWH, &QAction::triggered, this, [this] { GiveWordHelp(); });
    connect(mOUse, &QAction::triggered, this, [this] { UsePuzzle(); });
    connect(mONew, &QAction::triggered, this, [this] { NextPuzzle(); });
    // Start and Next both start a round.
    connect(mOS, &QAction::triggered, this, [this] { StartRound(); });
    connect(mON, &QAction::triggered, this, [this] { StartRound(); });
    connect(mOEnd, &QAction::triggered, this, [this] { RevealAllWords(); });
}

void Form25::buildControls()
{
    // The order of the builders matters: the board and clue lists sit in Panel3D1, made by
    // buildFrame. The later panels sit in Panel3D3[0], made by buildChoices. setPhase runs last
    // because it needs every control to exist.
    controls().setExactPlacement(true);
    buildMenus();
    buildFrame();
    buildStrip();
    buildBoard();
    buildClueLists();
    buildChoices();
    buildInformationPanel();
    buildCommands();
    buildPuzzleChoice();
    buildWordHelpOptions();
    AddPopupControl(Image1);
    setPhase(Phase::Idle);
}

void Form25::buildFrame()
{
    QWidget *c = client();
    Label4 = new QLabel(c);
    Label4->setObjectName(QStringLiteral("Label4"));
    SetBackColor(Label4, Colors::kButtonFace);
    Label4->hide();

    // The outer panel starts hidden and holds the whole activity.
    SSPanel1 = makePanel(QStringLiteral("SSPanel1"), c, 780, 720, 10825, 7335);
    SSPanel1->setBevelWidth(2);
    SSPanel1->hide();

    Panel3D1 = makePanel(QStringLiteral("Panel3D1"), SSPanel1, 160, 90, 10500, 7154);
}

// The top strip: the clue line, its measuring label and the entry box.
void Form25::buildStrip()
{
    Panel3D2 = makePanel(QStringLiteral("Panel3D2"), Panel3D1, 90, 80, 7330, 497);
    Panel3D2->setBevelOuter(Panel3D::BevelInset);
    Label9 = controls().label(Panel3D2, QStringLiteral("Label9"), QString(), {60, 105, 7200, 300}, sansFont(9.75, true));
    Label9->setAttribute(Qt::WA_TranslucentBackground);
    Label5 = new QLabel(Panel3D2);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setFont(sansFont(9.75, true));
    Label5->hide();
    AddPopupControl(Label5);
    // The box keeps its width of so many twips a letter; a word too wide for it at the scaled font
    // is drawn a little smaller.
    Command3D1 = controls().make<FittingButton>(Panel3D2, QStringLiteral("Command3D1"), {3000, 45, 700, 405});
    Command3D1->setFont(sansFont(9.75, true));
    Command3D1->setAutoDefault(false);
    Command3D1->hide();
    // Like the other buttons, its events reach Form25's filter, and a click goes to entryBoxClick.
    Command3D1->installEventFilter(this);
    connect(Command3D1, &QPushButton::clicked, this, [this] { entryBoxClick(); });
}

// The board: the blue backdrop, the solved-puzzle face and the grid of cells.
void Form25::buildBoard()
{
    Panel3D7_1 = makePanel(QStringLiteral("Panel3D7_1"), Panel3D1, 90, 544, 7335, 4561);
    Label2 = controls().make<QLabel>(Panel3D7_1, QStringLiteral("Label2"), {75, 80, 7175, 4406}, ControlFactory::NoPopup);
    SetBackColor(Label2, kBlue);
    Panel3D27 = controls().make<FinishingFace>(Panel3D7_1, QStringLiteral("Panel3D27"), {810, 576, 6060, 3489});
    Panel3D27->setBevelOuter(Panel3D::BevelRaised);
    Panel3D27->setBevelWidth(2);
    Panel3D27->hide();
    board_ = new CrosswordBoard(Panel3D7_1, round_);
    // Where the cells do not cover the board, the board shows the blocked-cell colour.
    SetBackColor(board_, BlockedCellColor);
    // The board places its own cells from the frame's present size.
    vsElasticLight1->exclude(board_);
    // A single placement is set here; after that the board's eventFilter follows the frame's
    // resizes.
    ControlFactory::placeByEdges(board_, {90, 112, 6915, 4241});
    AddPopupControl(board_);
    // Each cell, as well as the board, takes part in the popup handling.
    for (int i = 0; i < CellCount; ++i)
        AddPopupControl(board_->cell(i));
    connect(board_, &CrosswordBoard::cellClicked, this, [this](int i) { boardClick(i); });
}

void Form25::buildClueLists()
{
    const struct {
        int index;
        double left;
        const char *heading;
        quint32 color;
    } lists[] = {{2, 90, "Across", 0x0000C0u}, {3, 5245, "Down", 0x008000u}};
    for (const auto &column : lists) {
        Panel3D *p = makePanel(QStringLiteral("Panel3D3_%1").arg(column.index), Panel3D1, column.left, 5121, 5175, 1960);
        Panel3D3[column.index] = p;
        const int headingIndex = column.index - 2;
        QLabel *heading = controls().label(p, ControlFactory::indexed(QStringLiteral("Label1"), headingIndex),
                                           QString::fromLatin1(column.heading), {60, 45, 5055, 330}, sansFont(12, true));
        heading->setAlignment(Qt::AlignCenter);
        SetBackColor(heading, column.color);
        QPalette pal = heading->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        heading->setPalette(pal);
        Label1[headingIndex] = heading;
        auto *list = controls().make<ClueList>(p, column.index == 2 ? QStringLiteral("List1") : QStringLiteral("List2"),
                                               {60, 390, 5055, 1510});
        list->setFont(sansFont(8.25, true));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setFocusPolicy(Qt::ClickFocus);
        list->installEventFilter(this);
        // The viewport is filtered as well as the list, because mouse presses arrive at the
        // viewport.
        list->viewport()->installEventFilter(this);
        const int which = column.index == 2 ? 1 : 2;
        // A press moves the current row before it selects the item, code and keys select first:
        // the clue is chosen once its item is both current and selected, whichever comes last.
        const auto selectionMoved = [this, which, list] {
            // The flag records that a selection signal fired, so itemClicked does not choose the
            // same clue a second time.
            listPressChanged_ = true;
            QListWidgetItem *current = list->currentItem();
            if (current && current->isSelected())
                chooseSelectedClue(which);
        };
        connect(list, &QListWidget::currentRowChanged, this, selectionMoved);
        connect(list, &QListWidget::itemSelectionChanged, this, selectionMoved);
        connect(list, &QListWidget::itemClicked, this, [this, which](QListWidgetItem *) {
            // A click on the clue that is already chosen chooses it again.
            if (!listPressChanged_)
                chooseSelectedClue(which);
        });
        (which == 1 ? List1 : List2) = list;
    }
}

// The right-hand column's choices: subjects and level.
void Form25::buildChoices()
{
    // The right-hand column is made first, because the information, command, puzzle-choice and
    // word-help panels are all built inside Panel3D3[0].
    Panel3D3[0] = makePanel(QStringLiteral("Panel3D3_0"), Panel3D1, 7410, 80, 3015, 5014);
    QWidget *col = Panel3D3[0];

    Panel3D11 = makePanel(QStringLiteral("Panel3D11"), col, 90, 176, 2820, 1041);
    Frame3D1 = controls().frame(Panel3D11, QStringLiteral("Frame3D1"), QStringLiteral("&Puzzle Subjects"),
                                {90, 60, 2640, 900}, sansFont(8.25, true));
    Option3D1[1] = controls().option(Frame3D1, QStringLiteral("Option3D1_1"), QStringLiteral("Puzzles on Any Subject"),
                                     {180, 390, 2400, 330}, sansFont(8.25, false));
    Option3D1[1]->installEventFilter(this);
    connect(Option3D1[1], &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ChooseSubject(1);
    });

    Panel3D4 = makePanel(QStringLiteral("Panel3D4"), col, 90, 1264, 2820, 943);
    Frame1 = controls().frame(Panel3D4, QStringLiteral("Frame1"), QStringLiteral("Puzzle &Level"), {90, 60, 2640, 810},
                              sansFont(8.25, true));
    for (int i = 0; i < 2; ++i) {
        QRadioButton *o = controls().option(Frame1, ControlFactory::indexed(QStringLiteral("Option3D2"), i),
                                            i == 0 ? QStringLiteral("Level 1") : QStringLiteral("Level 2"),
                                            {i == 0 ? 240.0 : 1440.0, 360, 1100, 330}, sansFont(8.25, false));
        o->installEventFilter(this);
        connect(o, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                LayOutBoard(i);
        });
        Option3D2[i] = o;
    }
    {
        // Blocking signals means the first Level 1 check does not run LayOutBoard while the window
        // is still being built.
        const QSignalBlocker block(Option3D2[0]);
        Option3D2[0]->setChecked(true);
    }
}

void Form25::buildInformationPanel()
{
    Panel3D12 = makePanel(QStringLiteral("Panel3D12"), Panel3D3[0], 90, 2305, 2820, 1254);
    // The look-alike face is wider than the original's: a point smaller keeps the caption inside.
    Panel3D12->setFont(sansFont(12, true));
    Panel3D12->setForeColor(kLetterBlue);
    Panel3D12->setCaption(QStringLiteral("Information Panel"));
    const quint32 barColors[] = {0x800000u, 0xFFu, 0xFF00FFu};
    const double barLefts[] = {465, 1215, 1920};
    for (int i = 0; i < 3; ++i) {
        Panel3D *bar = makePanel(QStringLiteral("Panel3D15_%1").arg(i), Panel3D12, barLefts[i], 144, 495, 780);
        bar->setBevelOuter(Panel3D::BevelInset);
        bar->setBorderWidth(0);
        bar->setBackColor(kWhite);
        // Each bar fills from the bottom in its own colour and shows its percentage.
        bar->setFloodType(Panel3D::BottomToTop);
        bar->setFloodColor(barColors[i]);
        bar->setFloodShowPct(true);
        bar->setForeColor(kBlack);
        bar->setFont(sansFont(8.25, true));
        Panel3D15[i] = bar;
    }
    const double resultTops[] = {30, 404, 793};
    // The three result lines are stacked at tops 30, 404 and 793 in the information panel.
    Panel3D **results[] = {&Panel3D19, &Panel3D20, &Panel3D21};
    const char *resultNames[] = {"Panel3D19", "Panel3D20", "Panel3D21"};
    for (int i = 0; i < 3; ++i) {
        Panel3D *r = makePanel(QString::fromLatin1(resultNames[i]), Panel3D12, 137, resultTops[i], 2545, 400);
        r->setBevelOuter(Panel3D::BevelNone);
        r->setFont(sansFont(12, true));
        r->setForeColor(kLetterBlue);
        *results[i] = r;
    }
}

void Form25::buildCommands()
{
    Panel3D8 = makePanel(QStringLiteral("Panel3D8"), Panel3D3[0], 90, 3660, 2820, 1212);
    Command3 = makeButton(QStringLiteral("Command3"), QStringLiteral("&Check"), Panel3D8, 75, 120, 1320, 450);
    Command4 = makeButton(QStringLiteral("Command4"), QStringLiteral("&Word Help Op"), Panel3D8, 1425, 120, 1320, 450);
    Command1 = makeButton(QStringLiteral("Command1"), QStringLiteral("&Start"), Panel3D8, 75, 645, 1320, 450);
    Command2 = makeButton(QStringLiteral("Command2"), QStringLiteral("E&xit"), Panel3D8, 1425, 645, 1320, 450);
    connect(Command1, &QPushButton::clicked, this, [this] { StartRound(); });
    connect(Command2, &QPushButton::clicked, this, [this] { ExitCommand(); });
    connect(Command3, &QPushButton::clicked, this, [this] { CheckPuzzle(); });
    connect(Command4, &QPushButton::clicked, this, [this] {
        // The button's role follows its caption: "&Word Help Op" opens the options panel, and any
        // other caption gives word help.
        if (Command4->text() == QLatin1String("&Word Help Op"))
            OpenWordHelpOptions(true);
        else
            GiveWordHelp();
    });
    // Escape presses Exit.
    CloseOnEscape(Command2);
}

// The puzzle choice panel, over the column.
void Form25::buildPuzzleChoice()
{
    Panel3D16 = makePanel(QStringLiteral("Panel3D16"), Panel3D3[0], 75, 85, 2850, 4864);
    Panel3D16->setAlignment(Panel3D::CenterTop);
    Panel3D16->setFont(sansFont(8.25, true));
    Command5 = makeButton(QStringLiteral("Command5"), QStringLiteral("&Use Puzzle"), Panel3D16, 285, 2700, 2280, 450);
    Command6 = makeButton(QStringLiteral("Command6"), QStringLiteral("&Next Puzzle"), Panel3D16, 285, 3210, 2280, 450);
    Command10 = makeButton(QStringLiteral("Command10"), QStringLiteral("&Word Help Opt"), Panel3D16, 285, 3720, 2280, 450);
    Command11 = makeButton(QStringLiteral("Command11"), QStringLiteral("Exit &Activity"), Panel3D16, 285, 4230, 2280, 450);
    connect(Command5, &QPushButton::clicked, this, [this] { UsePuzzle(); });
    connect(Command6, &QPushButton::clicked, this, [this] { NextPuzzle(); });
    connect(Command10, &QPushButton::clicked, this, [this] { OpenWordHelpOptions(false); });
    connect(Command11, &QPushButton::clicked, this, [this] {
        // Leaving the activity from the puzzle choice resets the crossword state before the exit.
        ResetCrosswordState();
        ExitCommand();
    });
    // Hidden until the window shows the puzzle choice.
    Panel3D16->hide();
}

// The word-help option panel, over the column too.
void Form25::buildWordHelpOptions()
{
    Panel3D23 = makePanel(QStringLiteral("Panel3D23"), Panel3D3[0], 75, 81, 2865, 4869);
    Panel3D23->setAlignment(Panel3D::CenterTop);
    Panel3D23->setFont(sansFont(9.75, true));
    Panel3D23->setCaption(QStringLiteral("Word Help Option"));
    const struct {
        int index;
        TwipsRect place;
        const char *text;
    } notes[] = {{3, {120, 390, 2625, 1140},
                  "This Option gives you the ability to view the correct word, if you give up and want to see the "
                  "answer for the currently selected clue."},
                 {4, {120, 1560, 2625, 1900},
                  "To provide some challenge to this activity, there is a limit on the number of times the Word Help "
                  "can be used within a puzzle.  The default is set at 3 times when you enter this activity, but you "
                  "can select from 0 to 6 times:"}};
    for (const auto &note : notes) {
        QLabel *l = controls().label(Panel3D23, ControlFactory::indexed(QStringLiteral("Label1"), note.index),
                                     QString::fromLatin1(note.text), note.place, sansFont(8, false));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Label1[size_t(note.index)] = l;
    }
    // The box shows the limit, starting at 3 as the note above says; Increase and Decrease change
    // it and OK closes the panel.
    Panel3D24 = makePanel(QStringLiteral("Panel3D24"), Panel3D23, 1057, 3500, 750, 420);
    Panel3D24->setBevelOuter(Panel3D::BevelInset);
    Panel3D24->setFont(sansFont(12, true));
    Panel3D24->setCaption(QStringLiteral("3"));
    Command8 = makeButton(QStringLiteral("Command8"), QStringLiteral("&Increase"), Panel3D23, 150, 3990, 1230, 405);
    Command9 = makeButton(QStringLiteral("Command9"), QStringLiteral("&Decrease"), Panel3D23, 1485, 3990, 1230, 405);
    Command7 = makeButton(QStringLiteral("Command7"), QStringLiteral("&OK"), Panel3D23, 817, 4440, 1230, 375);
    connect(Command7, &QPushButton::clicked, this, [this] { CloseWordHelpOptions(); });
    connect(Command8, &QPushButton::clicked, this, [this] { IncreaseWordHelpLimit(); });
    connect(Command9, &QPushButton::clicked, this, [this] { DecreaseWordHelpLimit(); });
    // Hidden until the word-help options are opened.
    Panel3D23->hide();
}
