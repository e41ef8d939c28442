#include "activities/crossword/crossword_window.h"

#include "platform/colors.h"
#include "platform/cp1252.h"
#include "platform/elastic_scaler.h"
#include "platform/main_toolbar.h"
#include "platform/panel3d.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "platform/vb.h"
#include "shared/hinfo1.h"
#include "shared/sound_routines.h"

#include <QApplication>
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

constexpr quint32 kWhite = 0xFFFFFFu;        // QBColor(15)
constexpr quint32 kLetterBlue = 0x800000u;   // QBColor(1)
constexpr quint32 kHighlight = 0xFFFF00u;    // QBColor(11)
constexpr quint32 kLightRed = 0xFFu;         // QBColor(12)
constexpr quint32 kLightMagenta = 0xFF00FFu; // QBColor(13)
constexpr quint32 kBlack = 0x000000u;        // QBColor(0)
constexpr quint32 kBlue = 0xFF0000u;

// Board frame at its design size, in twips: fonts of the cells grow with it.
constexpr double kFrameDesignWidth = 7335;
constexpr double kFrameDesignHeight = 4561;

Form25::PuzzleLoader &puzzleLoader()
{
    static Form25::PuzzleLoader loader = [](CrosswordPuzzle &p) { LoadBuiltInPuzzle(p); };
    return loader;
}

QFont sansFont(double points, bool bold)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// A caption as a button shows it: an ampersand typed by the user is a letter, not a mnemonic.
QString literalCaption(const QString &text)
{
    QString t = text;
    return t.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// The solved-puzzle picture: a smiling face drawn from its shapes, scaled to the panel.
class FinishingFace : public Panel3D {
public:
    using Panel3D::Panel3D;

protected:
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
        const double d = std::min(box.width(), box.height());
        const QRectF circle(box.center().x() - d / 2, box.center().y() - d / 2, d, d);
        p.setPen(QPen(Qt::black, std::max(2.0, 2 * sx)));
        p.setBrush(yellow);
        p.drawEllipse(circle);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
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
        QWidget::focusInEvent(e);
        viewport()->update();
    }
};

int wordLength(const PuzzleWord &w)
{
    return w.Word.length();
}

} // namespace

void Form25::setPuzzleLoader(PuzzleLoader loader)
{
    puzzleLoader() = loader ? std::move(loader) : PuzzleLoader([](CrosswordPuzzle &p) { LoadBuiltInPuzzle(p); });
}

// =============================================================================================
// Load

Form25::Form25(QWidget *parent) : ActivityWindow(QStringLiteral("Form25"), parent) {}

PanelColorValues Form25::panelColorValues() const
{
    PanelColorValues values;
    values.targets = {SSPanel1};
    values.reference = BackColor(Label4);
    values.fallback = 0xC0C0C0u;
    return values;
}

QWidget *Form25::contentPanel() const
{
    return SSPanel1;
}

void Form25::afterLoad()
{
    Option3D1[1]->setChecked(true);
    ChooseSubject(1);
    PuzzleSubject = 1;
    ResetCrosswordState();
    WordHelpLimit = 3;
    SetResultPanelsVisible(false);
    for (Panel3D *bar : Panel3D15)
        bar->hide();
    PuzzleNumber = 0;
    RoundPhase = 1;

    for (int n = 0; n < CellCount; ++n) {
        Label3[n]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setLetterColor(n, kLetterBlue);
        if (n >= 104)
            Panel3D14[n]->hide();
    }
    LayOutBoard(0);
    ActiveList = 0;

    Panel3D16->setCaption(QStringLiteral("\r\rThere are several\rdiferent puzzles available\rfor the Subject and\r"
                                         "Level currently selected.\rPlease select the\rAppropriate Command\r"
                                         "Button Below\rto Continue."));

    const quint32 frameColor = Colors::kButtonFace;
    for (QWidget *panel : {static_cast<QWidget *>(Panel3D1), static_cast<QWidget *>(Panel3D2)})
        SetBackColor(panel, frameColor);
    for (Panel3D *panel : Panel3D3)
        if (panel)
            SetBackColor(panel, frameColor);
    for (Panel3D *panel : {Panel3D4, Panel3D8, Panel3D11, Panel3D16, Panel3D23, Panel3D12, Panel3D19, Panel3D20,
                           Panel3D21, Panel3D24})
        SetBackColor(panel, frameColor);
}

Form25::~Form25() = default;

void Form25::placeDesign(QWidget *w, double left, double top, double width, double height)
{
    controls().place(w, {left, top, width, height});
}

QPushButton *Form25::makeButton(const QString &name, const QString &caption, QWidget *parent, double l,
                                double t, double w, double h)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFont(sansFont(8.25, false));
    b->setAutoDefault(true);
    placeDesign(b, l, t, w, h);
    b->installEventFilter(this);
    AddPopupControl(b);
    return b;
}

Panel3D *Form25::makePanel(const QString &name, QWidget *parent, double l, double t, double w, double h)
{
    auto *p = new Panel3D(parent);
    p->setObjectName(name);
    p->setBevelOuter(Panel3D::BevelRaised);
    p->setBevelWidth(1);
    p->setBorderWidth(2);
    p->setFont(sansFont(8.25, false));
    placeDesign(p, l, t, w, h);
    AddPopupControl(p);
    return p;
}

void Form25::buildMenus()
{
    auto add = [this](QMenu *menu, const QString &name, const QString &caption) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(name);
        return a;
    };
    QMenu *subjects = mO->addMenu(QStringLiteral("&Puzzle Subjects"));
    mOP = subjects->menuAction();
    mOP->setObjectName(QStringLiteral("mOP"));
    mOPO = add(subjects, QStringLiteral("mOPO"), QStringLiteral("&Puzzles on Any Subject"));
    mOPO->setCheckable(true);
    mO->addSeparator();
    QMenu *levels = mO->addMenu(QStringLiteral("Puzzle &Level"));
    mOPL = levels->menuAction();
    mOPL->setObjectName(QStringLiteral("mOPL"));
    mOPL1 = add(levels, QStringLiteral("mOPL1"), QStringLiteral("Level &1"));
    mOPL1->setCheckable(true);
    mOPL1->setChecked(true);
    mOPL2 = add(levels, QStringLiteral("mOPL2"), QStringLiteral("Level &2"));
    mOPL2->setCheckable(true);
    mO->addSeparator();
    mOChk = add(mO, QStringLiteral("mOChk"), QStringLiteral("&Check"));
    mOChk->setEnabled(false);
    mOW = add(mO, QStringLiteral("mOW"), QStringLiteral("&Word Help Option"));
    mOW->setCheckable(true);
    mOWH = add(mO, QStringLiteral("mOWH"), QStringLiteral("&Word Help"));
    mOWH->setVisible(false);
    mO->addSeparator();
    mOUse = add(mO, QStringLiteral("mOUse"), QStringLiteral("&Use Puzzle"));
    mOUse->setEnabled(false);
    mONew = add(mO, QStringLiteral("mONew"), QStringLiteral("&Next Puzzle"));
    mONew->setEnabled(false);
    mO->addSeparator();
    mOS = add(mO, QStringLiteral("mOS"), QStringLiteral("&Start"));
    mON = add(mO, QStringLiteral("mON"), QStringLiteral("&Next"));
    mON->setVisible(false);
    mOEnd = add(mO, QStringLiteral("mOEnd"), QStringLiteral("&View Puzzle Words"));
    mOEnd->setEnabled(false);
    mO->addSeparator();
    mOExit = add(mO, QStringLiteral("mOExit"), QStringLiteral("E&xit"));

    mH = menuBar()->addAction(QStringLiteral("&Help"));
    mH->setObjectName(QStringLiteral("mH"));

    connect(mOPO, &QAction::triggered, this, [this] {
        mOPO->setChecked(PuzzleSubject == 1);
        Option3D1[1]->setChecked(true);
        ChooseSubject(1);
    });
    connect(mOPL1, &QAction::triggered, this, [this] {
        mOPL1->setChecked(PuzzleLevel == 0);
        Option3D2[0]->setChecked(true);
    });
    connect(mOPL2, &QAction::triggered, this, [this] {
        mOPL2->setChecked(PuzzleLevel == 1);
        Option3D2[1]->setChecked(true);
    });
    connect(mOChk, &QAction::triggered, this, [this] { CheckPuzzle(); });
    connect(mOW, &QAction::triggered, this, [this] {
        mOW->setChecked(!mOW->isChecked()); // the command keeps the mark itself
        OpenWordHelpOptions(false);
    });
    connect(mOWH, &QAction::triggered, this, [this] { GiveWordHelp(); });
    connect(mOUse, &QAction::triggered, this, [this] {
        mONew->setEnabled(false);
        mOUse->setEnabled(false);
        UsePuzzle();
    });
    connect(mONew, &QAction::triggered, this, [this] { NextPuzzle(); });
    connect(mOS, &QAction::triggered, this, [this] { StartRound(); });
    connect(mON, &QAction::triggered, this, [this] { StartRound(); });
    connect(mOEnd, &QAction::triggered, this, [this] { RevealAllWords(); });
    connect(mOExit, &QAction::triggered, this, [this] { ExitCommand(); });
    connect(mH, &QAction::triggered, this, [this] { HelpCommand(); });
}

void Form25::buildControls()
{
    controls().setExactPlacement(true);
    buildMenus();
    QWidget *c = client();

    Label4 = new QLabel(c);
    Label4->setObjectName(QStringLiteral("Label4"));
    SetBackColor(Label4, Colors::kButtonFace);
    Label4->hide();

    SSPanel1 = makePanel(QStringLiteral("SSPanel1"), c, 780, 720, 10825, 7335);
    SSPanel1->setBevelWidth(2);
    {
        // The content keeps the system's control colours, whatever the window's background.
        QPalette pal = SSPanel1->palette();
        const QPalette app = QApplication::palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::Text,
                                             QPalette::ButtonText, QPalette::WindowText})
                pal.setColor(group, role, app.color(group, role));
        SSPanel1->setPalette(pal);
    }
    SSPanel1->hide();

    Panel3D1 = makePanel(QStringLiteral("Panel3D1"), SSPanel1, 160, 90, 10500, 7154);

    // Top strip: the clue line, its measuring label and the entry box.
    Panel3D2 = makePanel(QStringLiteral("Panel3D2"), Panel3D1, 90, 80, 7330, 497);
    Panel3D2->setBevelOuter(Panel3D::BevelInset);
    Label9 = new QLabel(Panel3D2);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setFont(sansFont(9.75, true));
    Label9->setAttribute(Qt::WA_TranslucentBackground);
    placeDesign(Label9, 60, 105, 7200, 300);
    AddPopupControl(Label9);
    Label5 = new QLabel(Panel3D2);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setFont(sansFont(9.75, true));
    Label5->hide();
    AddPopupControl(Label5);
    Command3D1 = new QPushButton(Panel3D2);
    Command3D1->setObjectName(QStringLiteral("Command3D1"));
    Command3D1->setFont(sansFont(9.75, true));
    Command3D1->setAutoDefault(false);
    placeDesign(Command3D1, 3000, 45, 700, 405);
    Command3D1->hide();
    Command3D1->installEventFilter(this);
    AddPopupControl(Command3D1);
    connect(Command3D1, &QPushButton::clicked, this, [this] { entryBoxClick(); });

    // The board.
    Panel3D7[1] = makePanel(QStringLiteral("Panel3D7_1"), Panel3D1, 90, 544, 7335, 4561);
    Label2 = new QLabel(Panel3D7[1]);
    Label2->setObjectName(QStringLiteral("Label2"));
    SetBackColor(Label2, kBlue);
    placeDesign(Label2, 75, 80, 7175, 4406);
    Panel3D27 = new FinishingFace(Panel3D7[1]);
    Panel3D27->setObjectName(QStringLiteral("Panel3D27"));
    Panel3D27->setBevelOuter(Panel3D::BevelRaised);
    Panel3D27->setBevelWidth(2);
    placeDesign(Panel3D27, 810, 576, 6060, 3489);
    Panel3D27->hide();
    AddPopupControl(Panel3D27);
    Panel3D7[0] = new Panel3D(Panel3D7[1]);
    Panel3D7[0]->setObjectName(QStringLiteral("Panel3D7_0"));
    Panel3D7[0]->setBevelOuter(Panel3D::BevelNone);
    SetBackColor(Panel3D7[0], BlockedCellColor);
    // The board places its own cells from the frame's present size.
    vsElasticLight1->exclude(Panel3D7[0]);
    Twips::place(Panel3D7[0], 90, 112, 6915, 4241);
    AddPopupControl(Panel3D7[0]);
    Panel3D7[1]->installEventFilter(this);
    for (int i = 0; i < CellCount; ++i) {
        auto *cellPanel = new Panel3D(Panel3D7[0]);
        cellPanel->setObjectName(QStringLiteral("Panel3D14_%1").arg(i));
        cellPanel->setBevelOuter(Panel3D::BevelInset);
        cellPanel->setBevelWidth(1);
        cellPanel->setBorderWidth(0);
        cellPanel->setAlignment(Panel3D::LeftTop);
        cellPanel->setForeColor(kBlack);
        cellPanel->setBackColor(kWhite);
        Panel3D14[i] = cellPanel;
        auto *l = new QLabel(cellPanel);
        l->setObjectName(QStringLiteral("Label3_%1").arg(i));
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setAttribute(Qt::WA_TranslucentBackground);
        Label3[i] = l;
        connect(cellPanel, &Panel3D::clicked, this, [this, i] { boardClick(i); });
        AddPopupControl(cellPanel);
    }

    // Clue lists.
    const struct {
        int index;
        double left;
        const char *heading;
        quint32 color;
    } lists[] = {{2, 90, "Across", 0x0000C0u}, {3, 5245, "Down", 0x008000u}};
    for (const auto &column : lists) {
        Panel3D *p = makePanel(QStringLiteral("Panel3D3_%1").arg(column.index), Panel3D1, column.left, 5121, 5175, 1960);
        Panel3D3[column.index] = p;
        auto *heading = new QLabel(QString::fromLatin1(column.heading), p);
        const int headingIndex = column.index - 2;
        heading->setObjectName(QStringLiteral("Label1_%1").arg(headingIndex));
        heading->setFont(sansFont(12, true));
        heading->setAlignment(Qt::AlignCenter);
        SetBackColor(heading, column.color);
        QPalette pal = heading->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        heading->setPalette(pal);
        placeDesign(heading, 60, 45, 5055, 330);
        AddPopupControl(heading);
        Label1[headingIndex] = heading;
        auto *list = new ClueList(p);
        list->setObjectName(column.index == 2 ? QStringLiteral("List1") : QStringLiteral("List2"));
        list->setFont(sansFont(8.25, true));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setFocusPolicy(Qt::ClickFocus);
        placeDesign(list, 60, 390, 5055, 1510);
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
        AddPopupControl(list);
        const int which = column.index == 2 ? 1 : 2;
        connect(list, &QListWidget::currentRowChanged, this, [this, which](int) {
            listPressChanged_ = true;
            chooseSelectedClue(which);
        });
        connect(list, &QListWidget::itemClicked, this, [this, which](QListWidgetItem *) {
            // A click on the clue that is already chosen chooses it again.
            if (!listPressChanged_)
                chooseSelectedClue(which);
        });
        (which == 1 ? List1 : List2) = list;
    }

    // Right-hand column.
    Panel3D3[0] = makePanel(QStringLiteral("Panel3D3_0"), Panel3D1, 7410, 80, 3015, 5014);
    QWidget *col = Panel3D3[0];

    Panel3D11 = makePanel(QStringLiteral("Panel3D11"), col, 90, 176, 2820, 1041);
    Frame3D1 = new QGroupBox(QStringLiteral("&Puzzle Subjects"), Panel3D11);
    Frame3D1->setObjectName(QStringLiteral("Frame3D1"));
    Frame3D1->setFont(sansFont(8.25, true));
    placeDesign(Frame3D1, 90, 60, 2640, 900);
    AddPopupControl(Frame3D1);
    Option3D1[1] = new QRadioButton(QStringLiteral("Puzzles on Any Subject"), Frame3D1);
    Option3D1[1]->setObjectName(QStringLiteral("Option3D1_1"));
    Option3D1[1]->setFont(sansFont(8.25, false));
    placeDesign(Option3D1[1], 180, 390, 2400, 330);
    Option3D1[1]->installEventFilter(this);
    AddPopupControl(Option3D1[1]);
    connect(Option3D1[1], &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ChooseSubject(1);
    });

    Panel3D4 = makePanel(QStringLiteral("Panel3D4"), col, 90, 1264, 2820, 943);
    Frame1 = new QGroupBox(QStringLiteral("Puzzle &Level"), Panel3D4);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(sansFont(8.25, true));
    placeDesign(Frame1, 90, 60, 2640, 810);
    AddPopupControl(Frame1);
    for (int i = 0; i < 2; ++i) {
        auto *o = new QRadioButton(i == 0 ? QStringLiteral("Level 1") : QStringLiteral("Level 2"), Frame1);
        o->setObjectName(QStringLiteral("Option3D2_%1").arg(i));
        o->setFont(sansFont(8.25, false));
        placeDesign(o, i == 0 ? 240 : 1440, 360, 1100, 330);
        o->installEventFilter(this);
        AddPopupControl(o);
        connect(o, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                LayOutBoard(i);
        });
        Option3D2[i] = o;
    }
    {
        const QSignalBlocker block(Option3D2[0]);
        Option3D2[0]->setChecked(true);
    }

    Panel3D12 = makePanel(QStringLiteral("Panel3D12"), col, 90, 2305, 2820, 1254);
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
        bar->setFloodType(Panel3D::BottomToTop);
        bar->setFloodColor(barColors[i]);
        bar->setFloodShowPct(true);
        bar->setForeColor(kBlack);
        bar->setFont(sansFont(8.25, true));
        Panel3D15[i] = bar;
    }
    const double resultTops[] = {30, 404, 793};
    Panel3D **results[] = {&Panel3D19, &Panel3D20, &Panel3D21};
    const char *resultNames[] = {"Panel3D19", "Panel3D20", "Panel3D21"};
    for (int i = 0; i < 3; ++i) {
        Panel3D *r = makePanel(QString::fromLatin1(resultNames[i]), Panel3D12, 137, resultTops[i], 2545, 400);
        r->setBevelOuter(Panel3D::BevelNone);
        r->setFont(sansFont(12, true));
        r->setForeColor(kLetterBlue);
        *results[i] = r;
    }

    Panel3D8 = makePanel(QStringLiteral("Panel3D8"), col, 90, 3660, 2820, 1212);
    Command3 = makeButton(QStringLiteral("Command3"), QStringLiteral("&Check"), Panel3D8, 75, 120, 1320, 450);
    Command3->setEnabled(false);
    Command4 = makeButton(QStringLiteral("Command4"), QStringLiteral("&Word Help Op"), Panel3D8, 1425, 120, 1320, 450);
    Command1 = makeButton(QStringLiteral("Command1"), QStringLiteral("&Start"), Panel3D8, 75, 645, 1320, 450);
    Command2 = makeButton(QStringLiteral("Command2"), QStringLiteral("E&xit"), Panel3D8, 1425, 645, 1320, 450);
    connect(Command1, &QPushButton::clicked, this, [this] { StartRound(); });
    connect(Command2, &QPushButton::clicked, this, [this] { ExitCommand(); });
    connect(Command3, &QPushButton::clicked, this, [this] { CheckPuzzle(); });
    connect(Command4, &QPushButton::clicked, this, [this] {
        if (Command4->text() == QLatin1String("&Word Help Op"))
            OpenWordHelpOptions(true);
        else
            GiveWordHelp();
    });
    CloseOnEscape(Command2);

    // Puzzle choice panel, over the column.
    Panel3D16 = makePanel(QStringLiteral("Panel3D16"), col, 75, 85, 2850, 4864);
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
        ResetCrosswordState();
        ExitCommand();
    });
    Panel3D16->hide();

    // Word-help option panel, over the column too.
    Panel3D23 = makePanel(QStringLiteral("Panel3D23"), col, 75, 81, 2865, 4869);
    Panel3D23->setAlignment(Panel3D::CenterTop);
    Panel3D23->setFont(sansFont(9.75, true));
    Panel3D23->setCaption(QStringLiteral("Word Help Option"));
    Label1[3] = new QLabel(QStringLiteral("This Option gives you the ability to view the correct word, if you give up and "
                                          "want to see the answer for the currently selected clue."),
                           Panel3D23);
    Label1[4] = new QLabel(QStringLiteral("To provide some challenge to this activity, there is a limit on the number of "
                                          "times the Word Help can be used within a puzzle.  The default is set at 3 "
                                          "times when you enter this activity, but you can select from 0 to 6 times:"),
                           Panel3D23);
    for (int i : {3, 4}) {
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setWordWrap(true);
        Label1[i]->setFont(sansFont(8, false));
        Label1[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        AddPopupControl(Label1[i]);
    }
    placeDesign(Label1[3], 120, 390, 2625, 1140);
    placeDesign(Label1[4], 120, 1560, 2625, 1900);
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
    Panel3D23->hide();

    AddPopupControl(Image1);
}

// =============================================================================================
// Activate, Unload and the state

void Form25::layOutOnActivate()
{
    // The board is laid out once, at the first activation; later ones (after Sound
    // Information) keep the level and the board the user has.
    if (!boardLaidOutAtActivation_) {
        boardLaidOutAtActivation_ = true;
        LayOutBoard(PuzzleLevel);
    }
    QWidget *frame = Panel3D7[1];
    Panel3D27->move(frame->width() / 2 - Panel3D27->width() / 2, frame->height() / 2 - Panel3D27->height() / 2);
}

void Form25::afterActivate()
{
    if (Command1->isVisibleTo(this))
        focusTo(Command1);
}

bool Form25::Unload()
{
    ResetCrosswordState();
    setRoundMark(QString());
    return ActivityWindow::Unload();
}

void Form25::ResetCrosswordState()
{
    HINFO1::ScratchInteger = 0;
    RoundPhase = 0;
    ActiveList = 0;
    SavedActiveList = 0;
    WordIndex = 0;
    WordDirection = 0;
    PuzzleLevel = 0;
    PuzzleNumber = 0;
    EntryLength = 0;
    ResultsShownMark = 0;
    WordHelpLimit = 0;
    WordHelpsLeft = 0;
    Level1DrawCount = 0;
    Level2DrawCount = 0;
    AcrossListIndex = 0;
    DownListIndex = 0;
    CellChoiceCounter = 0;
    LastClickedNumber = 0;
    HighlightDirection = 0;
    HighlightStart = 0;
    HighlightLimit = 0;
    PendingKey = 0;
    EntryText.clear();
    CurrentAnswer.clear();
    BoardPattern.clear();
    HINFO1::ScratchNumber = 0;
    puzzle_.ClearLists();
    puzzle_.PuzzleLevel = 0;
    puzzle_.PuzzleNumber = 0;
    Level1Drawn.fill(0);
    Level2Drawn.fill(0);
}

void Form25::ChooseSubject(int index)
{
    PuzzleSubject = index;
    if (index == 1)
        mOPO->setChecked(true);
}

void Form25::ToggleWordHelpOptionMark()
{
    mOW->setChecked(!mOW->isChecked());
}

void Form25::setRoundMark(const QString &mark)
{
    HINFO1::PrintColor = mark;
}

QString Form25::roundMark() const
{
    return HINFO1::PrintColor.toText();
}

bool Form25::gone(const QPointer<Form25> &self) const
{
    return !self || self->isClosing();
}

QAction *Form25::menuItem(const QString &name) const
{
    return findChild<QAction *>(name);
}

// =============================================================================================
// Board

void Form25::setCellColor(int i, quint32 color)
{
    if (i < 0 || i >= CellCount)
        return;
    Panel3D14[i]->setBackColor(color);
    Label3[i]->setProperty("kestrovaBackColor", QVariant::fromValue(color));
}

void Form25::setLetterColor(int i, quint32 color)
{
    if (i < 0 || i >= CellCount)
        return;
    QLabel *l = Label3[i];
    l->setProperty("kestrovaForeColor", QVariant::fromValue(color));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Colors::toQColor(color));
    l->setPalette(pal);
}

quint32 Form25::letterColor(int i) const
{
    return Label3[i]->property("kestrovaForeColor").value<quint32>();
}

quint32 Form25::cellColor(int i) const
{
    return Panel3D14[i]->backColor();
}

QString Form25::cellLetter(int i) const
{
    return (i >= 0 && i < CellCount) ? Label3[i]->text() : QString();
}

void Form25::setCellLetter(int i, const QString &text)
{
    if (i >= 0 && i < CellCount)
        Label3[i]->setText(text);
}

int Form25::wordCell(const PuzzleWord &w, int j, int direction) const
{
    const int s = int(Vb::Val(w.StartCell));
    return direction == 1 ? s + j : s + j * BoardColumns;
}

void Form25::placeCells()
{
    QWidget *frame = Panel3D7[1];
    const float frameW = float(frame->width() * Twips::kPerPixel);
    const float frameH = float(frame->height() * Twips::kPerPixel);
    const float aw = frameW - 300.0f;
    const float ah = frameH - 400.0f;
    const float w = aw / float(BoardColumns);
    const float h = ah / 8.0f;
    float x = 0, y = 0, tw = 0, th = 0;
    int c = 0;
    const bool level1 = PuzzleLevel == 0;
    const double ratio = std::max(0.5, std::min(frameW / kFrameDesignWidth, frameH / kFrameDesignHeight));
    const QFont letterFont = sansFont(8.25 * ratio, true);
    const QFont numberFont = sansFont(6.75 * ratio, false);
    for (int i = 0; i < CellCount; ++i) {
        Panel3D *cellPanel = Panel3D14[i];
        const int left = Twips::toPx(x);
        const int top = Twips::toPx(y);
        cellPanel->setGeometry(left, top, Twips::toPx(x + w) - left, Twips::toPx(y + h) - top);
        if (cellPanel->font() != numberFont)
            cellPanel->setFont(numberFont);
        QLabel *l = Label3[i];
        const float lw = level1 ? 0.8f * h : 0.5f * w;
        l->setGeometry(Twips::toPx(0.2f * w), Twips::toPx(0.3f * h), Twips::toPx(lw), Twips::toPx(0.8f * h));
        if (l->font() != letterFont)
            l->setFont(letterFont);
        if (c == BoardColumns - 1) {
            c = 0;
            y = float(Vb::Round(double(y + h - 15.0f)));
            if (!level1 || i < 104)
                th += h - 15.0f;
            x = 0;
        } else {
            ++c;
            x = float(Vb::Round(double(x + w - 15.0f)));
            if (i < BoardColumns + 1)
                tw += w - 15.0f;
        }
    }
    QWidget *grid = Panel3D7[0];
    const float left = frameW / 2.0f - tw / 2.0f;
    const float top = frameH / 2.0f - th / 2.0f;
    grid->setGeometry(Twips::toPx(left), Twips::toPx(top), Twips::toPx(left + tw) - Twips::toPx(left),
                      Twips::toPx(top + th) - Twips::toPx(top));
    lastFrameSize_ = frame->size();
    boardPlaced_ = true;
}

void Form25::LayOutBoard(int level)
{
    HINFO1::ShowBusyPointer();
    PuzzleLevel = level;
    List1->clear();
    List2->clear();
    Panel3D7[0]->hide();
    Panel3D7[1]->hide();
    if (level == 0) {
        mOPL1->setChecked(true);
        mOPL2->setChecked(false);
        BoardColumns = 13;
        LastCellIndex = 103;
    } else {
        mOPL1->setChecked(false);
        mOPL2->setChecked(true);
        BoardColumns = 18;
        LastCellIndex = 143;
    }
    for (int i = 0; i < CellCount; ++i) {
        if (i > 103)
            Panel3D14[i]->setEnabled(level == 1);
        Panel3D14[i]->setCaption(QString());
        setCellColor(i, kWhite);
        if (level == 1)
            Panel3D14[i]->show();
        if (level == 0)
            setCellLetter(i, QString());
    }
    placeCells();
    WordIndex = 0;
    WordDirection = 0;
    HighlightDirection = 0;
    Panel3D7[1]->show();
    Panel3D7[0]->show();
    HINFO1::ShowDefaultPointer();
}

void Form25::ClearBoard()
{
    for (int i = 0; i < CellCount; ++i) {
        Panel3D14[i]->setCaption(QString());
        setCellColor(i, kWhite);
        setCellLetter(i, QString());
    }
}

void Form25::NumberBoard()
{
    int n = 0;
    for (int i = 0; i <= LastCellIndex && i < CellCount; ++i) {
        const QChar ch = i < BoardPattern.size() ? BoardPattern.at(i) : QChar();
        if (ch == QLatin1Char('1')) {
            ++n;
            Panel3D14[i]->setCaption(QString::number(n));
        } else if (ch == QLatin1Char('*')) {
            setCellColor(i, BlockedCellColor);
        }
    }
}

// =============================================================================================
// Puzzle selection

void Form25::Puz2222()
{
    if (puzzle_.PuzzleLevel == 1 && puzzle_.PuzzleNumber >= 16 && puzzle_.PuzzleNumber <= 20)
        LoadBuiltInPuzzle(puzzle_);
}

void Form25::SelectPuzzle()
{
    QPointer<Form25> self(this);
    HINFO1::ShowBusyPointer();
    {
        const QSignalBlocker b1(List1), b2(List2);
        List1->clear();
        List2->clear();
    }
    puzzle_.ClearLists();
    ClearBoard();
    HighlightDirection = 0;
    CellChoiceCounter = 0;
    LastClickedNumber = 0;
    int &count = PuzzleLevel == 1 ? Level2DrawCount : Level1DrawCount;
    std::array<int, 22> &drawn = PuzzleLevel == 1 ? Level2Drawn : Level1Drawn;
    if (count >= PuzzleCycleSize) {
        count = 0;
        drawn.fill(0);
        HINFO1::ShowAllDisplayed(QStringLiteral("Puzzles for this Subject and Level"));
        if (gone(self))
            return;
    }
    ++count;
    int n = Vb::Draw(PuzzleCycleSize, Services::random().uniform());
    // A generator stuck on drawn numbers must not hang the window: after many tries take the
    // first number not drawn yet.
    for (int tries = 0; (n < 1 || n > PuzzleCycleSize || drawn[n] == 1); ++tries) {
        if (tries > 1000) {
            n = 1;
            while (n < PuzzleCycleSize && drawn[n] == 1)
                ++n;
            break;
        }
        n = Vb::Draw(PuzzleCycleSize, Services::random().uniform());
    }
    drawn[n] = 1;
    PuzzleNumber = n;
    puzzle_.PuzzleLevel = PuzzleLevel;
    puzzle_.PuzzleNumber = PuzzleNumber;
    puzzleLoader()(puzzle_);

    const QSignalBlocker b1(List1), b2(List2);
    int k = 0;
    for (; k < int(puzzle_.DownWords.size()); ++k) {
        const PuzzleWord &w = puzzle_.DownWords[k];
        if (w.NumberLabel == QLatin1String("End"))
            break;
        if (k > 0)
            List2->addItem(w.NumberLabel + QStringLiteral(" - ") + w.Clue);
    }
    DownEndIndex = k;
    BoardPattern = puzzle_.DownWords[0].NumberLabel;
    k = 1;
    for (; k < int(puzzle_.AcrossWords.size()); ++k) {
        const PuzzleWord &w = puzzle_.AcrossWords[k];
        if (w.NumberLabel == QLatin1String("End"))
            break;
        List1->addItem(w.NumberLabel + QStringLiteral(" - ") + w.Clue);
    }
    AcrossEndIndex = k;
    PuzzleWordCount = DownEndIndex + AcrossEndIndex - 2;
    List1->setCurrentRow(-1);
    List2->setCurrentRow(-1);
    NumberBoard();
    HINFO1::ShowDefaultPointer();
}

// =============================================================================================
// Round control

void Form25::StartRound()
{
    QPointer<Form25> self(this);
    Toolbar1->setButtonEnabled(QStringLiteral("17"), false);
    setRoundMark(QStringLiteral("S"));
    mOPL->setEnabled(false);
    mONew->setEnabled(true);
    mOUse->setEnabled(true);
    List1->setEnabled(true);
    List2->setEnabled(true);
    {
        const QSignalBlocker b1(List1), b2(List2);
        List1->clear();
        List2->clear();
    }
    Command4->setEnabled(false);
    mOWH->setEnabled(false);
    Label9->hide();
    Panel3D16->show();
    Panel3D16->raise();
    focusTo(Command5);
    WordIndex = 0;
    WordDirection = 0;
    HighlightDirection = 0;
    SelectPuzzle();
    if (gone(self))
        return;
    ResultsShownMark = 1;
    ActiveList = 0;
    Command1->setText(QStringLiteral("&Next"));
    mOS->setVisible(false);
    mON->setVisible(true);
    Command1->setEnabled(false);
    mON->setEnabled(false);
    Command3->setEnabled(false);
    mOChk->setEnabled(false);
    Frame3D1->setEnabled(false);
    Frame1->setEnabled(false);
    setInfoCaption(QStringLiteral("Information Panel"));
    SetResultPanelsVisible(false);
}

void Form25::UsePuzzle()
{
    mOEnd->setEnabled(true);
    mONew->setEnabled(false);
    mOUse->setEnabled(false);
    mON->setEnabled(false);
    mOW->setVisible(false);
    mOWH->setVisible(true);
    Command4->setText(QStringLiteral("&Word Help"));
    if (WordHelpLimit > 0) {
        WordHelpsLeft = WordHelpLimit;
        Command4->setEnabled(true);
        mOWH->setEnabled(true);
    }
    Panel3D16->hide();
    Command3->setEnabled(true);
    mOChk->setEnabled(true);
    setInfoCaption(QStringLiteral("Start"));
    RoundPhase = 0;
    Label9->show();
    for (QWidget *w : {static_cast<QWidget *>(Command2), static_cast<QWidget *>(Command3),
                       static_cast<QWidget *>(List1), static_cast<QWidget *>(List2)})
        setTabStop(w, true);
    DownListIndex = 1111;
    focusTo(List1);
}

void Form25::NextPuzzle()
{
    SelectPuzzle();
    HINFO1::ShowDefaultPointer();
}

void Form25::EndRound()
{
    Command1->setEnabled(true);
    mOEnd->setEnabled(false);
    mOW->setVisible(true);
    mOWH->setVisible(false);
    mON->setEnabled(true);
    focusTo(Command1);
    Frame3D1->setEnabled(true);
    Frame1->setEnabled(true);
    Command4->setText(QStringLiteral("&Word Help Op"));
    Command4->setEnabled(true);
    mOWH->setEnabled(true);
    mOPL->setEnabled(true);
    mOW->setEnabled(true);
    ActiveList = 0;
    ButtonTabStopsOn();
    setTabStop(List1, false);
    setTabStop(List2, false);
    Command3->setEnabled(false);
    mOChk->setEnabled(false);
    mONew->setEnabled(false);
    mOUse->setEnabled(false);
}

void Form25::yieldEvents()
{
    ++yielding_;
    YieldEvents();
    --yielding_;
}

void Form25::setInfoCaption(const QString &text)
{
    Panel3D12->setCaption(text);
}

// =============================================================================================
// Focus and keys

void Form25::focusTo(QWidget *w)
{
    if (!w || !w->isVisible() || !w->isEnabled())
        return;
    const bool active = isActiveWindow();
    const bool already = active ? w->hasFocus() : focusWidget() == w;
    if (already)
        return;
    focusSeen_ = nullptr;
    w->setFocus(Qt::OtherFocusReason);
    // While the window is not the active one Qt only remembers the focus; the control's
    // focus handling still belongs to this move.
    if (focusSeen_ != w)
        gotFocus(w);
}

void Form25::gotFocus(QWidget *w)
{
    if (w == List1) {
        listGotFocus(1);
    } else if (w == List2) {
        listGotFocus(2);
    } else if (w == Command1) {
        setInfoCaption(Command1->text() == QLatin1String("&Start") ? QStringLiteral("Information Panel")
                                                                   : QStringLiteral("Next Puzzle Button"));
        if (RoundPhase == 2)
            RoundPhase = 1;
    } else if (w == Command2) {
        if (ActiveList == 2 && DownListIndex >= 0 && DownListIndex <= 49) {
            deselectListRow(List2, DownListIndex);
            for (int i = 0; i <= LastCellIndex; ++i)
                if (cellColor(i) == kHighlight)
                    setCellColor(i, kWhite);
            DownListIndex = 1111;
            WordDirection = 0;
            Command4->setEnabled(false);
            mOWH->setEnabled(false);
        }
        setInfoCaption(QStringLiteral("Exit Button"));
    } else if (w == Command3) {
        setInfoCaption(QStringLiteral("Check Button"));
    } else if (w == Command4) {
        setInfoCaption(Command4->text() == QLatin1String("&Word Help Op") ? QStringLiteral("Word Help Option")
                                                                          : QStringLiteral("Word Help"));
    } else if (w == Command5) {
        AllTabStopsOff();
        for (QWidget *b : {static_cast<QWidget *>(Command5), static_cast<QWidget *>(Command6),
                           static_cast<QWidget *>(Command10), static_cast<QWidget *>(Command11)})
            setTabStop(b, true);
    } else if (w == Command7) {
        AllTabStopsOff();
        for (QWidget *b : {static_cast<QWidget *>(Command7), static_cast<QWidget *>(Command8),
                           static_cast<QWidget *>(Command9)})
            setTabStop(b, true);
    } else if (w == Command3D1) {
        ApplyEntryKey(-1);
    } else if (w == Option3D1[1]) {
        setInfoCaption(QStringLiteral("Puzzle Subjects"));
    } else if (w == Option3D2[0] || w == Option3D2[1]) {
        setInfoCaption(QStringLiteral("Puzzle Level"));
    }
}

void Form25::setTabStop(QWidget *w, bool on)
{
    if (w)
        w->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void Form25::AllTabStopsOff()
{
    for (QWidget *w : {static_cast<QWidget *>(Command1), static_cast<QWidget *>(Command2),
                       static_cast<QWidget *>(Command3), static_cast<QWidget *>(Command4),
                       static_cast<QWidget *>(Command5), static_cast<QWidget *>(Command6),
                       static_cast<QWidget *>(Command7), static_cast<QWidget *>(Command8),
                       static_cast<QWidget *>(Command9), static_cast<QWidget *>(Command10),
                       static_cast<QWidget *>(Command11), static_cast<QWidget *>(List1),
                       static_cast<QWidget *>(List2)})
        setTabStop(w, false);
    if (RoundPhase != 2) {
        Frame3D1->setEnabled(false);
        Frame1->setEnabled(false);
    }
}

void Form25::ClueTabStopsOn()
{
    for (QWidget *w : {static_cast<QWidget *>(List1), static_cast<QWidget *>(List2),
                       static_cast<QWidget *>(Command2), static_cast<QWidget *>(Command3)})
        setTabStop(w, true);
}

void Form25::ButtonTabStopsOn()
{
    for (QWidget *w : {static_cast<QWidget *>(Command1), static_cast<QWidget *>(Command2),
                       static_cast<QWidget *>(Command3), static_cast<QWidget *>(Command4)})
        setTabStop(w, true);
}

void Form25::queueKey(int qtKey, bool keepResults)
{
    QTimer::singleShot(yielding_ > 0 ? 10 : 0, this, [this, qtKey, keepResults] {
        if (isClosing())
            return;
        if (yielding_ > 0) {
            queueKey(qtKey, keepResults);
            return;
        }
        QWidget *target = isActiveWindow() ? QApplication::focusWidget() : focusWidget();
        if (!target || target->window() != this)
            return;
        QPointer<Form25> self(this);
        keepResults_ = keepResults;
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        if (gone(self))
            return;
        keepResults_ = false;
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
    });
}

namespace {

// The 8-bit code of a typed key, as a key-press event of the original delivers it; 0 for keys
// that deliver none (arrows, function keys).
int keyCode(const QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    const QString text = e->text();
    if (text.size() != 1)
        return 0;
    const QByteArray b = Cp1252::encode(text);
    return b.size() == 1 ? int(quint8(b.at(0))) : 0;
}

} // namespace

void Form25::keyPressEvent(QKeyEvent *e)
{
    // Enter reaches the window when no control took it: the default button takes it.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && Command1->isVisible() && Command1->isEnabled()) {
        Command1->click();
        return;
    }
    ActivityWindow::keyPressEvent(e);
}

bool Form25::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        auto *fe = static_cast<QFocusEvent *>(event);
        const Qt::FocusReason reason = fe->reason();
        // A focus that comes back with the window (after a message box, another program, a
        // pop-up menu) is not a move inside the window.
        const bool windowMove = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
            || reason == Qt::MenuBarFocusReason;
        auto *w = qobject_cast<QWidget *>(watched);
        if (type == QEvent::FocusIn && w) {
            focusSeen_ = w;
            if (!windowMove && !isClosing())
                gotFocus(w);
        } else if (type == QEvent::FocusOut && w == Command1 && !windowMove && !isClosing()) {
            SetResultPanelsVisible(false);
        }
        return ActivityWindow::eventFilter(watched, event);
    }

    if (watched == Panel3D7[1] && type == QEvent::Resize) {
        if (boardPlaced_ && Panel3D7[1]->size() != lastFrameSize_)
            placeCells();
        return ActivityWindow::eventFilter(watched, event);
    }

    // Clue lists: a press while no puzzle is in use only warns; keys go to the entry.
    for (int which : {1, 2}) {
        QListWidget *list = which == 1 ? List1 : List2;
        if (!list)
            continue;
        if (watched == list->viewport() && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
            listPressChanged_ = false;
            auto *me = static_cast<QMouseEvent *>(event);
            if (me->button() == Qt::LeftButton && RoundPhase == 1) {
                // The press gave the list the focus first, and its focus handling has warned
                // already; a list that kept the focus warns here.
                if (list->hasFocus())
                    ShowNotStartedWarning();
                return true;
            }
        }
        if (watched == list && type == QEvent::KeyPress) {
            auto *ke = static_cast<QKeyEvent *>(event);
            const int key = ke->key();
            if (key == Qt::Key_Escape)
                return false;
            if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown
                || key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_Left || key == Qt::Key_Right) {
                if (RoundPhase == 1)
                    return true;
                return false; // the list moves its selection itself, which chooses the clue
            }
            if (key == Qt::Key_Tab && ke->modifiers() == Qt::NoModifier) {
                // Tab is a key of the Across list only while no control takes Tab.
                if (which == 1 && !(List2->focusPolicy() & Qt::TabFocus)) {
                    listKeyPress(1, 9);
                    return true;
                }
                return false;
            }
            if (key == Qt::Key_Backtab)
                return false;
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Command1->isVisible() && Command1->isEnabled()) {
                Command1->click();
                return true;
            }
            const int code = keyCode(ke);
            if (code > 0)
                listKeyPress(which, code);
            return true;
        }
    }

    // The entry box: typed keys build the entry; Space never presses it.
    if (watched == Command3D1 && (type == QEvent::KeyPress || type == QEvent::KeyRelease)) {
        auto *ke = static_cast<QKeyEvent *>(event);
        const int key = ke->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape)
            return false;
        if (type == QEvent::KeyRelease)
            return true;
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            if (ke->modifiers() == Qt::ShiftModifier)
                entryBoxShiftArrow(key);
            return true;
        }
        const int code = keyCode(ke);
        if (code > 0) {
            QPointer<Form25> self(this);
            ApplyEntryKey(code);
            // Enter presses the entry box as a click does.
            if (code == 13 && !gone(self) && Command3D1->isVisible())
                entryBoxClick();
        }
        return true;
    }

    return ActivityWindow::eventFilter(watched, event);
}

// =============================================================================================
// Word choice

QListWidget *Form25::currentWordList() const
{
    return WordDirection == 1 ? List1 : List2;
}

void Form25::selectListRow(QListWidget *list, int row)
{
    if (row < 0 || row >= list->count())
        return;
    list->setCurrentRow(row);
    if (QListWidgetItem *it = list->item(row); it && !it->isSelected()) {
        const QSignalBlocker block(list);
        it->setSelected(true);
    }
}

void Form25::deselectListRow(QListWidget *list, int row)
{
    if (row < 0 || row >= list->count() || list->currentRow() != row)
        return;
    const QSignalBlocker block(list);
    list->selectionModel()->clear();
}

void Form25::ClearClueSelections()
{
    if (List1->count() == 0)
        return;
    for (QListWidget *list : {List1, List2}) {
        const QSignalBlocker block(list);
        list->selectionModel()->clear();
    }
}

void Form25::chooseSelectedClue(int which)
{
    QListWidget *list = which == 1 ? List1 : List2;
    HideCheckResults();
    if (!Command3D1->isVisible())
        Command3D1->show();
    Command3D1->setText(QString());
    const int row = list->currentRow();
    const QString text = (row >= 0 && list->item(row) && list->item(row)->isSelected()) ? list->item(row)->text()
                                                                                        : QString();
    if (Vb::Val(text) <= 0) {
        setInfoCaption(QString());
        Label9->setText(QString());
        return;
    }
    EntryText.clear();
    EntryLength = 0;
    QString trimmed = text;
    while (trimmed.startsWith(QLatin1Char(' ')))
        trimmed.remove(0, 1);
    setInfoCaption(trimmed.left(2) + (which == 1 ? QStringLiteral(" - Across") : QStringLiteral(" - Down")));
    const int dash = text.indexOf(QLatin1Char('-'));
    const QString clueLine = QStringLiteral(" ") + text.mid(dash + 2) + QStringLiteral(":") + QString(30, QLatin1Char(' '));
    Label9->setText(clueLine);
    Label5->setText(clueLine);
    // Sized to its caption, trailing blanks included. The entry box stands 30 blanks after the
    // clue, less 1770 twips; the look-alike face has narrower blanks than the original's, so a
    // blank is measured at a third of the font's height at least, keeping the box clear of the clue.
    {
        const QFontMetricsF fm(Label5->font());
        const double blank = std::max(fm.horizontalAdvance(QLatin1Char(' ')), fm.height() / 3.0);
        Label5->resize(int(std::lround(fm.horizontalAdvance(clueLine.trimmed()) + 31 * blank)), Label5->height());
    }
    const int left = int(Label5->width() * Twips::kPerPixel + 100 - 1770);
    const int k = row + 1;
    const PuzzleWord &entry = which == 1 ? puzzle_.AcrossWords[std::min(k, 20)] : puzzle_.DownWords[std::min(k, 30)];
    QString word = entry.Word;
    while (word.startsWith(QLatin1Char(' ')))
        word.remove(0, 1);
    int width = int(word.length()) * (which == 1 ? 190 : 200);
    if (width < 600)
        width = 700;
    if (HINFO1::DisplayMode == 0)
        width += 300;
    Command3D1->setGeometry(Twips::toPx(left), Command3D1->y(), Twips::toPx(width), Command3D1->height());
    Command3D1->show();
    Command3D1->raise();
    WordIndex = std::min(k, which == 1 ? 20 : 30);
    if (which == 1)
        AcrossListIndex = row;
    else
        DownListIndex = row;
    CurrentAnswer = entry.Word;
    WordDirection = which;
    HighlightWord();
    ActiveList = which;
}

void Form25::listGotFocus(int which)
{
    QPointer<Form25> self(this);
    if (which == 1) {
        ActiveList = 1;
        deselectListRow(List2, DownListIndex);
        if (RoundPhase == 1) {
            ShowNotStartedWarning();
            return;
        }
        chooseSelectedClue(1);
        if (DownListIndex == 1111) {
            selectListRow(List1, 0);
            AcrossListIndex = 0;
            DownListIndex = 0;
            queueKey(Qt::Key_Return);
        }
        WordDirection = 1;
        AllTabStopsOff();
    } else {
        ActiveList = 2;
        deselectListRow(List1, AcrossListIndex);
        if (RoundPhase == 1) {
            ShowNotStartedWarning();
            return;
        }
        chooseSelectedClue(2);
        if (SelectFirstDownClue == 99) {
            SelectFirstDownClue = 0;
            selectListRow(List2, 0);
        }
        WordDirection = 2;
        ClueTabStopsOn();
    }
    if (gone(self))
        return;
    if (WordHelpsLeft > 0) {
        Command4->setEnabled(true);
        mOWH->setEnabled(true);
    }
}

void Form25::listKeyPress(int which, int code)
{
    if (which == 1 && code == 9) {
        ClueTabStopsOn();
        SelectFirstDownClue = 99;
        focusTo(List2);
        return;
    }
    PendingKey = code;
    FocusEntryBox();
}

void Form25::boardClick(int i)
{
    if (RoundPhase == 1) {
        ShowNotStartedWarning();
        return;
    }
    if (Vb::Val(Panel3D14[i]->caption()) >= 1)
        PickWordAtCell(i);
}

void Form25::PickWordAtCell(int cell)
{
    HideCheckResults();
    WordDirection = 0;
    if (!Command3D1->isVisible())
        Command3D1->show();
    Command3D1->setText(QString());
    EntryText.clear();
    EntryLength = 0;
    const int n = int(Vb::Val(Panel3D14[cell]->caption()));
    auto find = [n](const auto &list) {
        for (int k = 1; k < int(list.size()); ++k) {
            if (list[k].NumberLabel == QLatin1String("End"))
                break;
            if (int(Vb::Val(list[k].NumberLabel)) == n)
                return k;
        }
        return 0;
    };
    const int across = find(puzzle_.AcrossWords);
    const int down = find(puzzle_.DownWords);
    if (n != LastClickedNumber || CellChoiceCounter != 9) {
        LastClickedNumber = n;
        if (across)
            CellChoiceCounter = 7;
        if (down)
            CellChoiceCounter += 1;
    }
    if (across && CellChoiceCounter < 9) {
        WordIndex = across;
        WordDirection = 1;
        if (CellChoiceCounter == 8)
            CellChoiceCounter = 9;
    } else if (down) {
        WordIndex = down;
        WordDirection = 2;
        if (CellChoiceCounter == 9)
            CellChoiceCounter = 10;
    }
    if (CellChoiceCounter == 10)
        CellChoiceCounter = 0;
    if (WordDirection == 0)
        return; // no word of either list has this number
    QListWidget *list = WordDirection == 1 ? List1 : List2;
    CurrentAnswer = WordDirection == 1 ? puzzle_.AcrossWords[WordIndex].Word : puzzle_.DownWords[WordIndex].Word;
    selectListRow(list, WordIndex - 1);
    HighlightWord();
    focusTo(list);
}

void Form25::HighlightWord()
{
    if (HighlightDirection == 1) {
        for (int i = HighlightStart; i <= HighlightStart + HighlightLimit; ++i)
            setCellColor(i, kWhite);
    } else if (HighlightDirection == 2) {
        for (int i = HighlightStart; i <= HighlightLimit && i < CellCount; i += BoardColumns)
            setCellColor(i, kWhite);
    }
    if (WordIndex < 0)
        return;
    if (WordDirection == 1) {
        if (WordIndex > 20)
            return;
        const PuzzleWord &w = puzzle_.AcrossWords[WordIndex];
        const int s = int(Vb::Val(w.StartCell));
        const int m = wordLength(w);
        HighlightStart = s;
        HighlightLimit = m - 1;
        HighlightDirection = 1;
        for (int i = s; i <= s + m - 1; ++i)
            setCellColor(i, kHighlight);
    } else {
        if (WordIndex > 30)
            return;
        const PuzzleWord &w = puzzle_.DownWords[WordIndex];
        const int s = int(Vb::Val(w.StartCell));
        const int m = wordLength(w);
        HighlightStart = s;
        HighlightLimit = s + BoardColumns * (m - 1);
        HighlightDirection = 2;
        if (m == 0)
            return;
        for (int i = s; i <= HighlightLimit && i < CellCount; i += BoardColumns)
            setCellColor(i, kHighlight);
    }
}

void Form25::PlaceEntry()
{
    QPointer<Form25> self(this);
    const QString text = Command3D1->text().replace(QLatin1String("&&"), QLatin1String("&"));
    const int direction = WordDirection == 1 ? 1 : 2;
    const int maxIndex = direction == 1 ? 20 : 30;
    if (WordIndex >= 0 && WordIndex <= maxIndex) {
        const PuzzleWord &w = direction == 1 ? puzzle_.AcrossWords[WordIndex] : puzzle_.DownWords[WordIndex];
        const int m = wordLength(w);
        for (int j = 0; j < m; ++j) {
            const int c = wordCell(w, j, direction);
            setLetterColor(c, kLetterBlue);
            setCellLetter(c, text.mid(j, 1));
            if (ActiveList == 3)
                setCellColor(c, kWhite);
        }
    }
    if (RevealMark != 98) {
        if (direction == 1) {
            const int next = List1->currentRow() + 1;
            if (next < List1->count()) {
                selectListRow(List1, next);
                if (gone(self))
                    return;
                focusTo(List1);
            } else {
                SelectFirstDownClue = 99;
                focusTo(List2);
            }
        } else {
            const int next = List2->currentRow() + 1;
            if (next < List2->count()) {
                selectListRow(List2, next);
                if (gone(self))
                    return;
                focusTo(List2);
            } else {
                selectListRow(List1, 0);
                if (gone(self))
                    return;
                focusTo(List1);
            }
        }
        if (gone(self))
            return;
    }
    EntryText.clear();
    EntryLength = 0;
    Command3D1->setText(QString());
}

void Form25::ShowNotStartedWarning()
{
    QPointer<Form25> self(this);
    Services::sound().beep();
    Services::dialogs().messageBox(QStringLiteral("Please click appropriate\rButton to begin the Activity."), IconWarning,
                                   QStringLiteral("Cross Word Activity"));
    if (gone(self))
        return;
    RoundPhase = 1;
    if (Command7->isVisible()) {
        focusTo(Command7);
    } else if (Command5->isVisible() && Command5->isEnabled()) {
        focusTo(Command5);
    } else {
        if (Command1->isEnabled())
            focusTo(Command1);
        return;
    }
    ClearClueSelections();
}

// =============================================================================================
// Letter entry

void Form25::FocusEntryBox()
{
    if (Command3D1->isVisible())
        focusTo(Command3D1);
}

void Form25::ApplyEntryKey(int code)
{
    QListWidget *list = currentWordList();
    EntryListPosition = list->currentRow();
    if (code >= 14 && code <= 64)
        return;
    if (ResultsShownMark == 9)
        HideCheckResults();
    if (PendingKey > 0)
        code = PendingKey;
    if (code == 13 || code < 0) {
        PendingKey = 0;
        return;
    }
    bool changed = false;
    if (code == 8) {
        if (!EntryText.isEmpty()) {
            EntryText.chop(1);
            changed = true;
        }
    } else if (EntryLength >= CurrentAnswer.length()) {
        if (code != 32)
            Services::sound().beep();
    } else {
        const QChar ch = Cp1252::decode(QByteArray(1, char(code))).at(0);
        QChar upper = ch.toUpper();
        // The 8-bit upper-casing: a capital the character set lacks leaves the letter as it is.
        if (Cp1252::encode(QString(upper)) == "?" && upper != QLatin1Char('?'))
            upper = ch;
        EntryText += upper;
        changed = true;
    }
    if (changed) {
        Command3D1->setText(literalCaption(EntryText));
        EntryLength = int(EntryText.length());
    }
    PendingKey = 0;
}

void Form25::entryBoxClick()
{
    if (Command3D1->text().isEmpty()) {
        focusTo(currentWordList());
        EntryText.clear();
        EntryLength = 0;
        return;
    }
    PlaceEntry();
}

void Form25::entryBoxShiftArrow(int key)
{
    QPointer<Form25> self(this);
    QListWidget *list = currentWordList();
    const int position = EntryListPosition;
    focusTo(list);
    if (gone(self))
        return;
    const int target = key == Qt::Key_Down ? position + 1 : position - 1;
    if (target >= 0 && target < list->count())
        selectListRow(list, target);
}

// =============================================================================================
// Checking

int Form25::AccuracyPercent(int part, int whole)
{
    if (whole <= 0)
        return 0;
    return int(Vb::Int((double(part) / double(whole) + 0.005) * 100.0));
}

void Form25::HideCheckResults()
{
    if (keepResults_)
        return;
    if (ResultsShownMark == 9) {
        SetResultPanelsVisible(false);
        ResultsShownMark = 1;
    }
}

void Form25::SetResultPanelsVisible(bool visible)
{
    Panel3D19->setVisible(visible);
    Panel3D20->setVisible(visible);
    Panel3D21->setVisible(visible);
}

void Form25::CheckPuzzle()
{
    QPointer<Form25> self(this);
    SavedInfoFontSize = Panel3D12->font().pointSizeF();
    if (ResultsShownMark == 0)
        return;
    HINFO1::ShowBusyPointer();
    SetResultPanelsVisible(false);
    QFont infoFont = Panel3D12->font();
    infoFont.setPointSizeF(HINFO1::DisplayMode == 0 ? 14 : 11);
    Panel3D12->setFont(infoFont);
    Panel3D12->setForeColor(kBlack);
    Panel3D12->setAlignment(Panel3D::CenterBottom);
    setInfoCaption(QStringLiteral("Correct Wrong Blank"));
    for (Panel3D *bar : Panel3D15) {
        bar->show();
        bar->raise();
        bar->setFloodPercent(0);
    }
    for (int i = 0; i <= LastCellIndex && i < CellCount; ++i) {
        if (cellColor(i) != BlockedCellColor)
            setCellColor(i, kWhite);
        if (!cellLetter(i).isEmpty())
            setLetterColor(i, kLetterBlue);
    }
    AcrossBlankMarks.fill(0);
    DownBlankMarks.fill(0);
    CorrectCount = WrongCount = BlankCount = 0;
    BlankPercent = ShownBlankPercent = 0;

    auto blankPass = [this](const auto &list, auto &marks, int direction) {
        for (int n = 1; n < int(list.size()) && n < int(marks.size()); ++n) {
            const PuzzleWord &w = list[n];
            if (w.NumberLabel == QLatin1String("End"))
                break;
            bool blank = false;
            const int m = wordLength(w);
            for (int j = 0; j < m; ++j) {
                const int c = wordCell(w, j, direction);
                if (cellLetter(c).isEmpty() && !blank) {
                    ++BlankCount;
                    marks[n] = 1;
                    blank = true;
                    setCellColor(c, kLightMagenta);
                }
                BlankPercent = AccuracyPercent(BlankCount, PuzzleWordCount);
                if (BlankPercent != ShownBlankPercent) {
                    Panel3D15[2]->setFloodPercent(BlankPercent);
                    ShownBlankPercent = BlankPercent;
                }
                if (cellLetter(c).isEmpty() && blank)
                    setCellColor(c, kLightMagenta);
            }
            if (blank)
                for (int j = 0; j < m; ++j) {
                    const int c = wordCell(w, j, direction);
                    if (!cellLetter(c).isEmpty())
                        setLetterColor(c, kLightMagenta);
                }
        }
    };
    blankPass(puzzle_.AcrossWords, AcrossBlankMarks, 1);
    blankPass(puzzle_.DownWords, DownBlankMarks, 2);

    auto wordPass = [this](const auto &list, const auto &marks, int direction) {
        for (int n = 1; n < int(list.size()) && n < int(marks.size()); ++n) {
            const PuzzleWord &w = list[n];
            if (w.NumberLabel == QLatin1String("End"))
                break;
            if (marks[n] == 1)
                continue;
            const int m = wordLength(w);
            QString text;
            for (int j = 0; j < m; ++j)
                text += cellLetter(wordCell(w, j, direction));
            if (text == w.Word) {
                ++CorrectCount;
                const int p = AccuracyPercent(CorrectCount, PuzzleWordCount);
                Panel3D15[0]->setForeColor(p > 50 ? kWhite : kBlack);
                Panel3D15[0]->setFloodPercent(p);
                for (int j = 0; j < m; ++j) {
                    const int c = wordCell(w, j, direction);
                    if (c >= 0 && c < CellCount && letterColor(c) != kLightRed)
                        setLetterColor(c, kLetterBlue);
                }
            } else {
                ++WrongCount;
                Panel3D15[1]->setFloodPercent(AccuracyPercent(WrongCount, PuzzleWordCount));
                for (int j = 0; j < m; ++j)
                    setLetterColor(wordCell(w, j, direction), kLightRed);
            }
        }
    };
    wordPass(puzzle_.AcrossWords, AcrossBlankMarks, 1);
    wordPass(puzzle_.DownWords, DownBlankMarks, 2);

    repaint();
    if (WrongCount == 0 && BlankCount == 0)
        HINFO1::WaitOneSecond();
    else
        HINFO1::WaitTwoSeconds();
    for (Panel3D *bar : Panel3D15)
        bar->hide();
    if (HINFO1::DisplayMode == 9) {
        infoFont.setPointSizeF(SavedInfoFontSize);
        Panel3D12->setFont(infoFont);
    }
    Panel3D12->setForeColor(kLetterBlue);
    Panel3D12->setAlignment(Panel3D::CenterMiddle);
    setInfoCaption(QString());
    yieldEvents();
    if (gone(self))
        return;
    Panel3D19->setCaption(QString());
    Panel3D19->show();
    Panel3D19->setCaption(QStringLiteral("Correct = ") + QString::number(CorrectCount));

    if (WrongCount > 0 || BlankCount > 0) {
        Panel3D20->setForeColor(kLightRed);
        Panel3D21->setForeColor(kLightMagenta);
        Panel3D20->setCaption(QString());
        Panel3D20->show();
        Panel3D20->setCaption(QStringLiteral("Wrong = ") + QString::number(WrongCount));
        Panel3D21->setCaption(QString());
        Panel3D21->show();
        Panel3D21->setCaption(QStringLiteral("Blank = ") + QString::number(BlankCount));
        repaint();
        if (CorrectCount >= 1 && WrongCount == 0)
            PlayAnswerSound(true);
        else if (WrongCount >= 1)
            PlayAnswerSound(false);
        if (gone(self))
            return;
        HINFO1::WaitTwoSeconds();
        HINFO1::ShowDefaultPointer();
        SetResultPanelsVisible(true);
        ResultsShownMark = 9;
        EntryText.clear();
        EntryLength = 0;
        if (WordDirection == 1 || WordDirection == 2) {
            HighlightWord();
            // The check's own return to the list keeps its results up until the user acts.
            keepResults_ = true;
            if (WordDirection == 2) {
                focusTo(List2);
                queueKey(Qt::Key_Down, true);
                if (!gone(self) && DownListIndex >= 0 && DownListIndex <= 49)
                    selectListRow(List2, DownListIndex);
            } else {
                focusTo(List1);
                if (!gone(self) && AcrossListIndex >= 0)
                    selectListRow(List1, AcrossListIndex);
            }
            if (gone(self))
                return;
            keepResults_ = false;
        }
        HINFO1::ShowDefaultPointer();
        return;
    }

    Label9->setText(QString());
    Panel3D20->setForeColor(kBlue);
    Panel3D21->setForeColor(kBlue);
    Panel3D20->setCaption(QString());
    Panel3D20->show();
    Panel3D20->setCaption(QStringLiteral("Puzzle Is Correct"));
    Panel3D21->setCaption(QString());
    Panel3D21->show();
    Panel3D21->setCaption(QStringLiteral("Very Well Done"));
    repaint();
    PlayAnswerSound(true);
    if (gone(self))
        return;
    Toolbar1->setButtonEnabled(QStringLiteral("17"), true);
    setRoundMark(QString());
    Panel3D27->setCaption(QString(7, QLatin1Char(' ')));
    Panel3D27->show();
    Panel3D27->raise();
    Panel3D7[0]->hide();
    yieldEvents();
    if (gone(self))
        return;
    repaint();
    HINFO1::WaitTwoSeconds();
    HINFO1::WaitOneSecond();
    yieldEvents();
    if (gone(self))
        return;
    Panel3D7[0]->show();
    EndRound();
    RoundPhase = 1;
    Panel3D19->hide();
    Panel3D20->hide();
    Panel3D21->hide();
    Panel3D27->hide();
    yieldEvents();
    if (gone(self))
        return;
    HINFO1::ShowDefaultPointer();
    focusTo(Command1);
}

// =============================================================================================
// Word help

void Form25::OpenWordHelpOptions(bool fromWordHelpButton)
{
    if (!fromWordHelpButton && Panel3D23->isVisible()) {
        CloseWordHelpOptions();
        return;
    }
    ToggleWordHelpOptionMark();
    AllTabStopsOff();
    if (!fromWordHelpButton)
        mOPL->setEnabled(false);
    for (QAction *a : {mON, mOS, mONew, mOUse, mOChk})
        a->setEnabled(false);
    Command3->setEnabled(false);
    Panel3D23->show();
    Panel3D23->raise();
    for (QWidget *b : {static_cast<QWidget *>(Command7), static_cast<QWidget *>(Command8),
                       static_cast<QWidget *>(Command9)})
        setTabStop(b, true);
    focusTo(Command7);
}

void Form25::CloseWordHelpOptions()
{
    ToggleWordHelpOptionMark();
    ButtonTabStopsOn();
    const bool roundRuns = !roundMark().isEmpty();
    if (!roundRuns) {
        mOS->setEnabled(true);
        mON->setEnabled(true);
        mOPL->setEnabled(true);
    } else {
        mONew->setEnabled(true);
        mOUse->setEnabled(true);
    }
    setTabStop(Command5, true);
    setTabStop(Command6, true);
    // While a drawn puzzle waits, the level stays as it is: a new level would empty the board
    // under the puzzle that Use Puzzle then takes.
    if (!roundRuns) {
        Frame3D1->setEnabled(true);
        Frame1->setEnabled(true);
    }
    Panel3D23->hide();
    if (Panel3D16->isVisible())
        focusTo(Command5);
    else
        focusTo(Command4);
}

void Form25::IncreaseWordHelpLimit()
{
    ++WordHelpLimit;
    if (WordHelpLimit > 6)
        WordHelpLimit = 0;
    WordHelpsLeft = WordHelpLimit;
    Panel3D24->setCaption(QString::number(WordHelpLimit));
}

void Form25::DecreaseWordHelpLimit()
{
    --WordHelpLimit;
    if (WordHelpLimit < 0)
        WordHelpLimit = 6;
    WordHelpsLeft = WordHelpLimit;
    Panel3D24->setCaption(QString::number(WordHelpLimit));
}

void Form25::GiveWordHelp()
{
    QPointer<Form25> self(this);
    if (WordHelpsLeft <= 0) {
        Services::dialogs().messageBox(QStringLiteral("Sorry!  All of your Word Helps\rhave been used for this puzzle!"),
                                       IconStop, QStringLiteral("Word Help"));
        if (gone(self))
            return;
        focusTo(ActiveList == 1 ? List1 : List2);
        if (gone(self))
            return;
        Command4->setEnabled(false);
        mOWH->setEnabled(false);
        return;
    }
    const QString helps = WordHelpsLeft == 1 ? QStringLiteral(" Help left!") : QStringLiteral(" Helps left!");
    const int answer = Services::dialogs().messageBox(
        QStringLiteral("Are you sure you really\rwant to see this word?\rYou have ") + QString::number(WordHelpsLeft) + helps,
        StyleYesNo | IconStop | DefaultSecond, QStringLiteral("Word Help"));
    if (gone(self))
        return;
    if (answer != AnswerYes) {
        if (ActiveList == 1) {
            focusTo(List1);
        } else {
            focusTo(List2);
            queueKey(Qt::Key_Down);
        }
        return;
    }
    --WordHelpsLeft;
    Command3D1->setText(QString());
    const int maxIndex = WordDirection == 1 ? 20 : 30;
    const int k = std::clamp(WordIndex, 0, maxIndex);
    EntryText = (WordDirection == 1 ? puzzle_.AcrossWords[k].Word : puzzle_.DownWords[k].Word).toUpper();
    Command3D1->setText(literalCaption(EntryText));
    PlaceEntry();
    if (gone(self))
        return;
    if (WordDirection == 2)
        queueKey(Qt::Key_Down);
}

// =============================================================================================
// Reveal

void Form25::RevealAllWords()
{
    QPointer<Form25> self(this);
    CheckPuzzle();
    if (gone(self))
        return;
    SavedActiveList = ActiveList;
    ActiveList = 3;
    if (WrongCount == 0 && BlankCount == 0)
        return;
    const int answer = Services::dialogs().messageBox(
        QStringLiteral("Are you giving up and\rdo you really want to see\rall of the puzzle words?"), StyleYesNo | IconStop | DefaultSecond,
        QStringLiteral("View Puzzle Words"));
    if (gone(self))
        return;
    if (answer != AnswerYes) {
        // The list that was in use is in use again, whether or not it still had the focus.
        ActiveList = SavedActiveList == 1 ? 1 : 2;
        focusTo(SavedActiveList == 1 ? List1 : List2);
        return;
    }
    HINFO1::ShowBusyPointer();
    setRoundMark(QString());
    WordDirection = 1;
    WordIndex = 1;
    RoundPhase = 2;
    RevealMark = 98;
    Command3D1->hide();
    Label9->hide();
    while (WordIndex <= 20 && !puzzle_.AcrossWords[WordIndex].Word.isEmpty()) {
        EntryText = puzzle_.AcrossWords[WordIndex].Word.toUpper();
        Command3D1->setText(literalCaption(EntryText));
        PlaceEntry();
        ++WordIndex;
    }
    WordDirection = 2;
    WordIndex = 1;
    while (WordIndex <= 30 && !puzzle_.DownWords[WordIndex].Word.isEmpty()) {
        EntryText = puzzle_.DownWords[WordIndex].Word.toUpper();
        Command3D1->setText(literalCaption(EntryText));
        PlaceEntry();
        ++WordIndex;
    }
    Command3D1->show();
    Command3D1->setText(QString());
    Command3D1->hide();
    yieldEvents();
    if (gone(self))
        return;
    EndRound();
    SetResultPanelsVisible(false);
    RevealMark = 0;
    WordIndex = 0;
    WordDirection = 0;
    Toolbar1->setButtonEnabled(QStringLiteral("17"), true);
    HINFO1::ShowDefaultPointer();
}
