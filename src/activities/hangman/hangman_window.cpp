#include "activities/hangman/hangman_window.h"

#include "activities/hangman/hangman_figure.h"
#include "platform/colors.h"
#include "platform/elastic_scaler.h"
#include "platform/main_toolbar.h"
#include "platform/panel3d.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "platform/vb.h"
#include "shared/hinfo1.h"
#include "shared/sound_routines.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>

namespace {

const quint32 kBlack = Colors::QBColor(0);
const quint32 kBlue = Colors::QBColor(1);
const quint32 kRed = Colors::QBColor(4);
constexpr quint32 kGrey = 0xC0C0C0u;

constexpr double kGallowsWidth = 4020;
constexpr double kFigureTop = 465;

// Pauses that set the pace of the drop and the walk: one per design pixel moved.
constexpr int kDropPauseMs = 4;
constexpr int kWalkPauseMs = 10;

QFont sansSerif(double points, bool bold = false)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

Panel3D *panel(QWidget *parent, const QString &name, double left, double top, double width, double height)
{
    auto *p = new Panel3D(parent);
    p->setObjectName(name);
    Twips::place(p, left, top, width, height);
    return p;
}

QString indexed(const char *name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

} // namespace

Hangman::Hangman(QWidget *parent) : ActivityWindow(parent)
{
    setObjectName(QStringLiteral("Hangman"));
    setWindowTitle(QStringLiteral("Hangman"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(sansSerif(8.25));
    buildControls();
    buildMenus();
    // The controls as designed are what the display mode scales.
    vsElasticLight1->captureAll();
    Load();
}

// ---------------------------------------------------------------------------------------------
// Controls and menus as designed

void Hangman::buildControls()
{
    QWidget *form = client();

    Label1 = new QLabel(form);
    Label1->setObjectName(QStringLiteral("Label1"));
    Twips::place(Label1, 120, 975, 255, 435);
    SetBackColor(Label1, Colors::kButtonFace);
    Label1->hide();

    Text1 = new QLineEdit(QStringLiteral("Text1"), form);
    Text1->setObjectName(QStringLiteral("Text1"));
    Twips::place(Text1, 1785, 940, 555, 331);
    SetBackColor(Text1, Colors::kWindowBackground);
    Text1->hide();

    SSPanel19 = panel(form, QStringLiteral("SSPanel19"), 480, 615, 10830, 7335);
    SSPanel19->setBevelWidth(2);
    SSPanel19->hide();

    Panel3D1 = panel(SSPanel19, QStringLiteral("Panel3D1"), 660, 218, 9495, 6944);
    Panel3D1->setBevelOuter(Panel3D::BevelInset);
    Panel3D1->setBevelWidth(2);

    // The level choice.
    Panel3D13 = panel(Panel3D1, QStringLiteral("Panel3D13"), 300, 311, 2235, 1167);
    Frame3D1 = new QGroupBox(QStringLiteral(" &Word Level"), Panel3D13);
    Frame3D1->setObjectName(QStringLiteral("Frame3D1"));
    Twips::place(Frame3D1, 90, 105, 2055, 923);
    const QStringList levelCaptions{"1", "2", "3", "4", "5", "C.S."};
    const double levelLefts[] = {225, 840, 1400, 225, 840, 1400};
    const double levelTops[] = {302, 302, 302, 580, 580, 575};
    for (int i = 0; i < 6; ++i) {
        auto *option = new QRadioButton(levelCaptions.at(i), Frame3D1);
        option->setObjectName(indexed("Option3D1", i));
        Twips::place(option, levelLefts[i], levelTops[i], i == 5 ? 615 : 525, 261);
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                ChooseWordLevel(i);
        });
        Option3D1[size_t(i)] = option;
    }

    // The display order.
    SSPanel11 = panel(Panel3D1, QStringLiteral("SSPanel11"), 2670, 311, 2175, 1167);
    Frame1 = new QGroupBox(QStringLiteral(" &Hangman Display"), SSPanel11);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Twips::place(Frame1, 90, 105, 1995, 906);
    const QStringList orderCaptions{"In Order", "In Random Order"};
    for (int i = 0; i < 2; ++i) {
        auto *option = new QRadioButton(orderCaptions.at(i), Frame1);
        option->setObjectName(indexed("SSOption1", i));
        Twips::place(option, 165, i == 0 ? 280 : 592, i == 0 ? 1380 : 1775, 250);
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                ChooseDisplayOrder(i);
        });
        SSOption1[size_t(i)] = option;
    }

    // The counts.
    auto countBox = [&](const QString &name, const QString &caption, double left, double width) {
        Panel3D *box = panel(Panel3D1, name, left, 1622, width, 853);
        box->setCaption(caption);
        box->setFont(sansSerif(8.25, true));
        box->setAlignment(Panel3D::CenterTop);
        box->setBorderWidth(4);
        return box;
    };
    auto countPanel = [&](Panel3D *box, const QString &name, double left, quint32 color) {
        Panel3D *count = panel(box, name, left, 331, 1590, 366);
        count->setCaption(QStringLiteral("0"));
        count->setFont(sansSerif(9.75, true));
        count->setForeColor(color);
        count->setBevelOuter(Panel3D::BevelInset);
        return count;
    };
    SSPanel9 = countBox(QStringLiteral("SSPanel9"), QStringLiteral("Words Correct"), 300, 2235);
    SSPanel12 = countPanel(SSPanel9, QStringLiteral("SSPanel12"), 330, 0xFF0000);
    SSPanel13 = countBox(QStringLiteral("SSPanel13"), QStringLiteral("Words Wrong"), 2670, 2175);
    SSPanel14 = countPanel(SSPanel13, QStringLiteral("SSPanel14"), 300, 0x0000FF);

    // The message panel.
    SSPanel8 = panel(Panel3D1, QStringLiteral("SSPanel8"), 300, 2701, 4545, 2091);
    SSPanel8->setFont(sansSerif(18));
    SSPanel8->setForeColor(0xFF0000);
    SSPanel8->setWordWrap(true);
    SSPanel8->setBevelInner(Panel3D::BevelInset);
    SSPanel8->setBorderWidth(3);
    SSPanel8->setCaption(QStringLiteral("Welcome to Hangman Click Start to Begin"));

    // The letter buttons, and the cover that shows a guessed letter over them.
    Panel3D6 = panel(Panel3D1, QStringLiteral("Panel3D6"), 375, 4914, 4410, 1062);
    Panel3D6->setFont(sansSerif(8.25, true));
    Panel3D6->setForeColor(kBlack);
    Panel3D6->setBackColor(kGrey);
    const double lefts[] = {75, 400, 730, 1060, 1390, 1730, 2060, 2390, 2715, 3045, 3375, 3700, 4030};
    for (int i = 0; i < 26; ++i) {
        auto *button = new QPushButton(HangmanGame::letterOf(i), Panel3D6);
        button->setObjectName(indexed("SSCommand1", i));
        button->setFocusPolicy(Qt::TabFocus);
        Twips::place(button, lefts[i % 13], i < 13 ? 87 : 534, 300, 435);
        connect(button, &QPushButton::clicked, this, [this, i] { GuessHangmanLetter(i); });
        SSCommand1[size_t(i)] = button;
    }
    SSPanel16 = panel(Panel3D6, QStringLiteral("SSPanel16"), 60, 69, 4290, 923);
    SSPanel16->setFont(sansSerif(18, true));
    SSPanel16->setCaption(QStringLiteral("A"));
    SSPanel16->hide();

    // The letter slots, and the level description in their place.
    const double slotLefts[] = {300, 795, 1305, 1800, 2295, 2805, 3300, 3795, 4305, 4800, 5295, 5805, 6315};
    for (int i = 0; i < HangmanSlotCount; ++i) {
        Panel3D *slot = panel(Panel3D1, indexed("SSPanel3", i), slotLefts[i], 6115, 465, 645);
        slot->setFont(sansSerif(18, true));
        slot->setForeColor(kBlue);
        slot->setBevelOuter(Panel3D::BevelInset);
        slot->setBevelWidth(2);
        slot->hide();
        SSPanel3[size_t(i)] = slot;
    }
    SSPanel15 = panel(Panel3D1, QStringLiteral("SSPanel15"), 300, 6115, 5970, 645);
    SSPanel15->setFont(sansSerif(9.75, true));
    SSPanel15->setForeColor(0xFF0000);
    connect(SSPanel15, &Panel3D::clicked, SSPanel15, &QWidget::hide);

    auto commandButton = [&](const QString &name, const QString &caption, double left) {
        auto *b = new QPushButton(caption, Panel3D1);
        b->setObjectName(name);
        b->setFont(sansSerif(8.25, true));
        Twips::place(b, left, 5908, 730, 813);
        SetBackColor(b, kGrey);
        return b;
    };
    Command2 = commandButton(QStringLiteral("Command2"), QStringLiteral("&Start"), 7335);
    connect(Command2, &QPushButton::clicked, this, [this] { StartHangmanWord(); });
    Command1 = commandButton(QStringLiteral("Command1"), QStringLiteral("E&xit"), 8235);
    connect(Command1, &QPushButton::clicked, this, [this] { ExitCommand(); });
    CloseOnEscape(Command1);

    SSPanel17 = panel(Panel3D1, QStringLiteral("SSPanel17"), 5520, 249, 3345, 295);
    SSPanel17->setFont(sansSerif(9.75, true));
    SSPanel17->setForeColor(0x800000);
    SSPanel17->setBevelOuter(Panel3D::BevelInset);

    // The gallows area and its scenes, from the back to the front.
    SSPanel7 = new HangmanGallowsArea(Panel3D1);
    SSPanel7->setObjectName(QStringLiteral("SSPanel7"));
    Twips::place(SSPanel7, 5400, 622, kGallowsWidth, 4949);
    SSPanel7->setBevelOuter(Panel3D::BevelInset);

    SSPanel18 = new HangmanRopePanel(SSPanel7);
    SSPanel18->setObjectName(QStringLiteral("SSPanel18"));
    Twips::place(SSPanel18, 2280, 383, HangmanRopePanel::DesignWidth, HangmanRopePanel::DesignHeight);

    SSPanel1 = new HangmanFigurePanel(SSPanel7);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    Twips::place(SSPanel1, 1490, 529, HangmanFigurePanel::DesignWidth, HangmanFigurePanel::DesignHeight);
    figureLeft_ = 1490;
    figureTop_ = 529;

    // The ground lies in front of the figure, so a falling figure goes down into it.
    SSPanel2_1 = panel(SSPanel7, QStringLiteral("SSPanel2_1"), 45, 4494, 3615, 435);
    SSPanel2_1->setBevelWidth(2);

    SSPanel4 = new HangmanGraveScene(SSPanel7);
    SSPanel4->setObjectName(QStringLiteral("SSPanel4"));
    Twips::place(SSPanel4, 600, 383, HangmanGraveScene::DesignWidth, HangmanGraveScene::DesignHeight);
    SSPanel4->setBevelOuter(Panel3D::BevelNone);
    SSPanel5 = panel(SSPanel4, QStringLiteral("SSPanel5"), 315, 1202, 2300, 2281);
    SSPanel5->setBackColor(0xFFFF00);
    SSPanel5->setFont(sansSerif(24, true));
    SSPanel5->setCaption(QStringLiteral("R. I. P."));
    SSPanel5->setBevelWidth(2);
    SSPanel6 = panel(SSPanel4, QStringLiteral("SSPanel6"), 330, 1115, 2280, 157);
    SSPanel6->setBackColor(0xC0C000);
    SSPanel4->hide();

    SSPanel10 = panel(SSPanel7, QStringLiteral("SSPanel10"), 735, 1515, 2475, 2212);
    SSPanel10->setFont(sansSerif(18, true));
    SSPanel10->setForeColor(0x800000);
    SSPanel10->setWordWrap(true);
    SSPanel10->setBevelWidth(2);
    SSPanel10->setCaption(QStringLiteral("Another Good Person Goes Free"));
    SSPanel10->hide();

    // The Options pop-up.
    for (QWidget *w : std::initializer_list<QWidget *>{
             Frame1, Frame3D1, Panel3D1, Panel3D6, Panel3D13, SSPanel1, SSPanel2_1, SSPanel4, SSPanel5,
             SSPanel6, SSPanel7, SSPanel8, SSPanel9, SSPanel10, SSPanel11, SSPanel12, SSPanel13,
             SSPanel14, SSPanel15, SSPanel16, SSPanel19})
        AddPopupControl(w);
    for (QWidget *w : SSPanel3)
        AddPopupControl(w);
    for (QWidget *w : Option3D1)
        AddPopupControl(w);
    for (QWidget *w : SSOption1)
        AddPopupControl(w);
    for (QWidget *w : SSCommand1)
        AddPopupControl(w);

    // Key preview: every control passes its keys through the window first.
    installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

void Hangman::buildMenus()
{
    mOW = mO->addMenu(QStringLiteral("&Word Level"));
    mOW->setObjectName(QStringLiteral("mOW"));
    mOW->menuAction()->setObjectName(QStringLiteral("mOW"));
    const QStringList captions{"&1", "&2", "&3", "&4", "&5", "&Computer Selects"};
    for (int i = 0; i < 6; ++i) {
        QAction *item = mOW->addAction(captions.at(i));
        item->setObjectName(indexed("mOW1", i));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, i] {
            Ck1();
            mOW1[size_t(i)]->setChecked(true);
            Option3D1[size_t(i)]->setChecked(true);
        });
        mOW1[size_t(i)] = item;
    }
    mOW1[0]->setChecked(true);

    mOH = mO->addMenu(QStringLiteral("&Hangman Display"));
    mOH->setObjectName(QStringLiteral("mOH"));
    mOH->menuAction()->setObjectName(QStringLiteral("mOH"));
    mOHO = mOH->addAction(QStringLiteral("In &Order"));
    mOHO->setObjectName(QStringLiteral("mOHO"));
    mOHR = mOH->addAction(QStringLiteral("In &Random Order"));
    mOHR->setObjectName(QStringLiteral("mOHR"));
    for (int i = 0; i < 2; ++i) {
        QAction *item = i == 0 ? mOHO : mOHR;
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, i] {
            SSOption1[size_t(i)]->setChecked(true);
            // The mark follows the selection, also when it did not change.
            mOHO->setChecked(SSOption1[0]->isChecked());
            mOHR->setChecked(!SSOption1[0]->isChecked());
        });
    }

    mO->addSeparator()->setObjectName(QStringLiteral("mO2"));
    mOS = mO->addAction(QStringLiteral("&Start"));
    mOS->setObjectName(QStringLiteral("mOS"));
    connect(mOS, &QAction::triggered, this, [this] { StartHangmanWord(); });
    mON = mO->addAction(QStringLiteral("&Next"));
    mON->setObjectName(QStringLiteral("mON"));
    mON->setVisible(false);
    connect(mON, &QAction::triggered, this, [this] { StartHangmanWord(); });
    mO->addSeparator()->setObjectName(QStringLiteral("mO3"));
    mOSND = mO->addAction(QStringLiteral("So&und"));
    mOSND->setObjectName(QStringLiteral("mOSND"));
    connect(mOSND, &QAction::triggered, this, [this] { ShowSoundWindow(); });
    mO->addSeparator()->setObjectName(QStringLiteral("mO4"));
    mOE = mO->addAction(QStringLiteral("&Exit"));
    mOE->setObjectName(QStringLiteral("mOE"));
    connect(mOE, &QAction::triggered, this, [this] { ExitCommand(); });

    mH = menuBar()->addAction(QStringLiteral("&Help"));
    mH->setObjectName(QStringLiteral("mH"));
    connect(mH, &QAction::triggered, this, [this] { ShowHelpTopic(2005); });
}

// ---------------------------------------------------------------------------------------------
// Load, Activate, Unload

void Hangman::Load()
{
    PlaceActivityWindow();
    ResetHangmanBoard();
    YieldEvents();
    ApplyBackgroundLoad();
    YieldEvents();
    DisableOwnButtons({4, 16});
    ApplyToolbarStates();

    const quint32 reference = BackColor(Label1);
    PanelColorValues values;
    values.targets = {Panel3D1, SSPanel17, SSPanel1, SSPanel4, SSPanel7, SSPanel18};
    values.reference = reference;
    values.fallback = kGrey;
    LoadPanelColor(values);
    const quint32 panelColor = BackColor(Panel3D1);
    for (QWidget *w : std::initializer_list<QWidget *>{SSPanel1, SSPanel4, SSPanel7, SSPanel18, SSPanel19, SSPanel17})
        SetBackColor(w, panelColor);
    for (QWidget *w : std::initializer_list<QWidget *>{Panel3D6, Panel3D13, SSPanel2_1, SSPanel10, SSPanel11,
                                                       SSPanel12, SSPanel9, SSPanel13, SSPanel14, SSPanel15,
                                                       SSPanel16, SSPanel8})
        SetBackColor(w, reference);

    Option3D1[0]->setChecked(true);
    SSOption1[0]->setChecked(true);
    LoadHangmanWordLists();
    HINFO1::PrintFontUnderline = false;
    HINFO1::PrintFontStrikethru = false;
    HINFO1::ShowDefaultPointer();
}

void Hangman::Activate()
{
    CentreContentPanel(SSPanel19, 240, 30);
    ApplyBackgroundActivate();
    if (isClosing())
        return;
    SSPanel19->show();
    HINFO1::ShowDefaultPointer();
}

bool Hangman::Unload()
{
    game_.ClearHangmanState();
    return ActivityWindow::Unload();
}

// ---------------------------------------------------------------------------------------------
// Word lists and levels

void Hangman::LoadHangmanWordLists()
{
    SSPanel17->setCaption(HangmanWords::wordSetTitle());
    for (Panel3D *slot : SSPanel3) {
        slot->hide();
        slot->setBackColor(BackColor(Text1));
    }
    game_.loadLists();
}

void Hangman::Ck1()
{
    for (QAction *item : mOW1)
        item->setChecked(false);
}

void Hangman::ChooseWordLevel(int index)
{
    if (index < 0 || index > HangmanWords::ComputerSelects)
        return;
    game_.chooseLevel(index);
    Ck1();
    mOW1[size_t(index)]->setChecked(true);
    SSPanel15->setCaption(HangmanWords::levelDescription(index));
    SSPanel15->show();
}

void Hangman::ChooseDisplayOrder(int index)
{
    game_.DisplayOrder = index == 1 ? 1 : 0;
    const bool inOrder = SSOption1[0]->isChecked();
    mOHO->setChecked(inOrder);
    mOHR->setChecked(!inOrder);
}

// ---------------------------------------------------------------------------------------------
// Play

void Hangman::setMessage(const QString &text, quint32 color)
{
    SSPanel8->setForeColor(color);
    SSPanel8->setCaption(text);
}

void Hangman::setLetterLook(int index, bool ready, quint32 color)
{
    QPushButton *button = SSCommand1[size_t(index)];
    button->setEnabled(ready);
    QFont f = button->font();
    f.setBold(ready);
    f.setStrikeOut(!ready);
    button->setFont(f);
    QPalette pal = button->palette();
    const QColor c = Colors::toQColor(color);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        pal.setColor(g, QPalette::ButtonText, c);
    // A guessed letter is greyed as any disabled button; a letter left red after a loss stays red.
    pal.setColor(QPalette::Disabled, QPalette::ButtonText,
                 color == kBlack ? QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText) : c);
    button->setPalette(pal);
}

void Hangman::setSoundEnabled(bool enabled)
{
    Toolbar1->setButtonEnabled(QStringLiteral("17"), enabled);
    mOSND->setEnabled(enabled);
}

void Hangman::setWordMenusEnabled(bool enabled)
{
    mOW->menuAction()->setEnabled(enabled);
    mOH->menuAction()->setEnabled(enabled);
    Frame1->setEnabled(enabled);
    Frame3D1->setEnabled(enabled);
}

void Hangman::moveFigure(double left, double top)
{
    figureLeft_ = left;
    figureTop_ = top;
    QRectF design = vsElasticLight1->isCaptured(SSPanel1) ? vsElasticLight1->designGeometry(SSPanel1)
                                                          : QRectF(SSPanel1->geometry());
    design.moveTo(left / Twips::kPerPixel, top / Twips::kPerPixel);
    vsElasticLight1->setDesignGeometry(SSPanel1, design);
}

bool Hangman::letEventsRun()
{
    QPointer<Hangman> self(this);
    QCoreApplication::processEvents();
    return self && !self->isClosing();
}

bool Hangman::waitSeconds(int seconds)
{
    QPointer<Hangman> self(this);
    repaint();
    if (seconds >= 2)
        HINFO1::WaitTwoSeconds();
    else
        HINFO1::WaitOneSecond();
    return self && !self->isClosing();
}

void Hangman::ResetHangmanBoard()
{
    SSPanel4->hide();
    SSPanel10->hide();
    SSPanel1->hideAllShapes();
    SSPanel7->setGallowsShown(true);
    SSPanel2_1->show();
    moveFigure(figureLeft_, kFigureTop);
    for (int i = 0; i < 26; ++i)
        setLetterLook(i, true, kBlack);
    for (Panel3D *slot : SSPanel3) {
        slot->setCaption(QString());
        slot->hide();
    }
    setMessage(QStringLiteral("Please Click a Letter\ror Type a Letter."), kBlue);
    game_.StageShown.fill(0);
}

void Hangman::StartHangmanWord()
{
    QPointer<Hangman> self(this);
    ++wordSerial_;
    // An empty word starts the word again; the bound keeps broken lists from hanging.
    for (int attempt = 0; attempt < 100; ++attempt) {
        setSoundEnabled(false);
        moveFigure(0.375 * kGallowsWidth, kFigureTop);
        SSPanel18->setRopeEnd(210);
        ResetHangmanBoard();
        mOS->setVisible(false);
        mON->setVisible(true);
        mON->setEnabled(false);
        mOW->menuAction()->setEnabled(false);
        mOH->menuAction()->setEnabled(false);
        SSPanel15->hide();
        SSPanel18->show();
        YieldEvents();
        if (!self || isClosing())
            return;
        game_.DrawHangmanWord(game_.levelOfNewWord());
        YieldEvents();
        if (!self || isClosing())
            return;
        for (Panel3D *slot : SSPanel3) {
            slot->hide();
            slot->setForeColor(kBlue);
        }
        if (game_.WordLength >= 1)
            break;
    }
    for (int i = 0; i < qMin(game_.WordLength, HangmanSlotCount); ++i)
        SSPanel3[size_t(i)]->show();
    game_.MissCount = 0;
    game_.LettersFound = 0;
    game_.LetterHit = 0;
    game_.GuessBusy = 0;
    Frame1->setEnabled(false);
    Frame3D1->setEnabled(false);
    Command2->setText(QStringLiteral("&Next"));
    Command2->setEnabled(false);
}

void Hangman::GuessHangmanLetter(int index)
{
    if (!letEventsRun())
        return;
    if (game_.GuessBusy != 0)
        return;
    if (SSPanel3[0]->isHidden()) {
        Services::dialogs().messageBox(QStringLiteral("Please click Start to begin activity."),
                                       IconInformation, QStringLiteral("Activity Start"));
        return;
    }
    if (index < 0 || index >= 26 || !SSCommand1[size_t(index)]->isEnabled()
        || game_.LettersFound == game_.WordLength)
        return;

    game_.GuessBusy = 99;
    const int serial = wordSerial_;
    // Events run between the steps; a close or a new word meanwhile ends this guess.
    auto carryOn = [&] { return letEventsRun() && serial == wordSerial_; };
    const QString letter = HangmanGame::letterOf(index);

    SSPanel8->setForeColor(kBlack);
    SSPanel16->setForeColor(kBlack);
    SSPanel16->setCaption(letter);
    SSPanel16->show();
    SSPanel16->hide();
    SSPanel16->show();
    if (!carryOn())
        return;
    setLetterLook(index, false, kBlack);
    SSPanel8->setCaption(QStringLiteral("CHECKING\rFOR"));
    if (!waitSeconds(1))
        return;

    for (int position = 1; position <= game_.WordLength; ++position) {
        if (game_.CurrentWord.mid(position - 1, 1) == letter) {
            if (position <= HangmanSlotCount)
                SSPanel3[size_t(position - 1)]->setCaption(letter);
            game_.LetterHit = 1;
            ++game_.LettersFound;
        }
    }
    if (HINFO1::CorrectSound != QLatin1String("99") && game_.LetterHit == 1
        && game_.LettersFound < game_.WordLength) {
        SSPanel8->setForeColor(kBlue);
        SSPanel16->setForeColor(kBlue);
        if (!carryOn())
            return;
    }
    if (!carryOn())
        return;

    if (game_.LetterHit == 1 || game_.LettersFound == game_.WordLength) {
        setMessage(QStringLiteral("Very Good!!!\rAt Least One Letter\rWas Found!"), kBlue);
        QPointer<Hangman> self(this);
        PlayAnswerSound(true);
        if (!self || isClosing() || !carryOn())
            return;
        if (game_.LettersFound == game_.WordLength) {
            SSPanel16->hide();
            if (!carryOn())
                return;
            RunHangmanWin();
            if (!self || isClosing() || !carryOn())
                return;
        }
    } else {
        // The extra-miss rule: while the counter stands odd the same guess counts again.
        do {
            if (!countMiss() || serial != wordSerial_)
                return;
        } while ((game_.PenaltyStep == 1 || game_.PenaltyStep == 3 || game_.PenaltyStep == 5)
                 && game_.MissCount < HangmanGame::LosingMisses);
    }

    SSPanel16->hide();
    game_.LetterHit = 0;
    const bool over = game_.LettersFound == game_.WordLength || game_.MissCount >= HangmanGame::LosingMisses;
    game_.GuessBusy = over ? 99 : 0;
}

bool Hangman::countMiss()
{
    QPointer<Hangman> self(this);
    const int serial = wordSerial_;
    auto carryOn = [&] { return letEventsRun() && serial == wordSerial_; };

    ++game_.MissCount;
    SSPanel8->setForeColor(kRed);
    SSPanel16->setForeColor(kRed);
    if (!carryOn())
        return false;
    if (game_.MissCount > 9) {
        SSPanel16->hide();
        if (!carryOn())
            return false;
        SSPanel8->setCaption(QStringLiteral("REALLY SORRY!!!!!\rThe Time Has Come!!!!!"));
        if (!carryOn())
            return false;
        PlayAnswerSound(false);
        if (!self || isClosing())
            return false;
        setSoundEnabled(true);
    } else {
        SSPanel8->setCaption(QStringLiteral("SORRY!!!\rNo Matching Letters\rWere Found!"));
        if (!carryOn())
            return false;
        PlayAnswerSound(false);
        if (!self || isClosing() || !waitSeconds(1))
            return false;
    }
    GrowFigure(game_.MissCount);
    if (game_.MissCount == HangmanGame::LosingMisses) {
        RunHangmanLoss();
        if (!self || isClosing() || !carryOn())
            return false;
    }
    ++game_.PenaltyStep;
    return true;
}

// ---------------------------------------------------------------------------------------------
// The figure

void Hangman::GrowFigure(int missCount)
{
    for (int shape : HangmanGame::stageShapes(game_.nextStage(missCount)))
        SSPanel1->setShapeVisible(shape, true);
}

void Hangman::RunHangmanLoss()
{
    const int serial = wordSerial_;
    auto carryOn = [&] { return letEventsRun() && serial == wordSerial_; };

    ++game_.WordsWrong;
    SSPanel14->setCaption(QString::number(game_.WordsWrong));
    if (!carryOn())
        return;
    for (int position = 1; position <= qMin(game_.WordLength, HangmanSlotCount); ++position) {
        Panel3D *slot = SSPanel3[size_t(position - 1)];
        if (!slot->caption().isEmpty())
            continue;
        const QString letter = game_.CurrentWord.mid(position - 1, 1);
        slot->setForeColor(kRed);
        slot->setCaption(letter);
        const int button = letter.isEmpty() ? -1 : letter.at(0).unicode() - 'A';
        if (button >= 0 && button < 26)
            setLetterLook(button, SSCommand1[size_t(button)]->isEnabled(), kRed);
    }
    SSPanel18->show();
    SSPanel18->hide();
    SSPanel18->show();
    if (!carryOn())
        return;

    // The drop: the figure falls out of the gallows area while the rope lengthens behind it.
    double lastPixel = figureTop_ / Twips::kPerPixel;
    for (int t = 465; t <= 9500; t += 2) {
        moveFigure(figureLeft_, t);
        SSPanel18->setRopeEnd(t);
        if (!carryOn())
            return;
        // The pause comes once the step is painted.
        if (std::floor(t / Twips::kPerPixel) != std::floor(lastPixel)) {
            lastPixel = t / Twips::kPerPixel;
            Services::clock().sleepMs(kDropPauseMs);
        }
    }
    if (!waitSeconds(2))
        return;

    SSPanel7->setGallowsShown(false);
    SSPanel2_1->hide();
    SSPanel4->show();
    setMessage(QStringLiteral("Click Next To Continue"), kBlue);
    EnableNextWord();
}

void Hangman::RunHangmanWin()
{
    QPointer<Hangman> self(this);
    const int serial = wordSerial_;
    auto carryOn = [&] { return letEventsRun() && serial == wordSerial_; };

    setMessage(QStringLiteral("EXCELLENT!\rYou have Correctly Spelled the Word!"), kBlue);
    if (!carryOn())
        return;
    PlayAnswerSound(true);
    if (!self || isClosing() || !waitSeconds(1))
        return;
    SSPanel18->hide();
    SSPanel18->show();
    SSPanel18->hide();
    if (!carryOn() || !carryOn())
        return;
    ++game_.WordsCorrect;
    SSPanel12->setCaption(QString::number(game_.WordsCorrect));
    for (int shape = 5; shape <= 20; ++shape)
        SSPanel1->setShapeVisible(shape, true);
    if (!carryOn() || !waitSeconds(1))
        return;

    // The walk: one twip a step, out of the right side of the gallows area.
    const double start = figureLeft_;
    for (int step = 1; step <= 3800; ++step) {
        moveFigure(start + step, figureTop_);
        if (!carryOn())
            return;
        if (step % int(Twips::kPerPixel) == 0)
            Services::clock().sleepMs(kWalkPauseMs);
    }

    SSPanel7->setGallowsShown(false);
    SSPanel2_1->hide();
    const QString speech = HangmanGame::speechText(Vb::Draw(5, Services::random().uniform()));
    if (!speech.isEmpty())
        SSPanel10->setCaption(speech);
    SSPanel10->show();
    if (!waitSeconds(1))
        return;
    setMessage(QStringLiteral("Click Next To Continue"), kBlue);
    setSoundEnabled(true);
    EnableNextWord();
}

void Hangman::EnableNextWord()
{
    Command2->setEnabled(true);
    Frame1->setEnabled(true);
    Frame3D1->setEnabled(true);
    mON->setEnabled(true);
    mOW->menuAction()->setEnabled(true);
    mOH->menuAction()->setEnabled(true);
    Command2->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Typed letters

bool Hangman::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // A key goes up from the focused control to the window; it guesses once.
        if (key != lastKey_) {
            lastKey_ = key;
            keyTyped(key);
        }
        if (watched == this)
            lastKey_ = nullptr;
    } else if (event->type() == QEvent::KeyRelease) {
        lastKey_ = nullptr;
    }
    return ActivityWindow::eventFilter(watched, event);
}

void Hangman::keyTyped(QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return;
    const QString text = event->text();
    if (text.size() != 1)
        return;
    const QChar c = text.at(0).toUpper();
    if (c < u'A' || c > u'Z')
        return;
    const int index = c.unicode() - 'A';
    // The guess runs once the key has gone on to the focused control, as a click would.
    QTimer::singleShot(0, this, [this, index] { GuessHangmanLetter(index); });
}
