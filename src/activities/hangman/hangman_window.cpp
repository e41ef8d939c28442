#include "activities/hangman/hangman_window.h"

#include "activities/hangman/hangman_figure.h"
#include "platform/colors.h"
#include "platform/fonts.h"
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

constexpr auto NoPopup = ControlFactory::NoPopup;

} // namespace

Hangman::Hangman(QWidget *parent) : ActivityWindow(QStringLiteral("Hangman"), parent)
{
    setFont(Fonts::sans(8.25));
}

// ---------------------------------------------------------------------------------------------
// Controls and menus as designed

void Hangman::buildControls()
{
    ControlFactory &make = controls();
    QWidget *form = client();

    Label1 = make.make<QLabel>(form, QStringLiteral("Label1"), {120, 975, 255, 435}, NoPopup);
    SetBackColor(Label1, Colors::kButtonFace);
    Label1->hide();

    Text1 = make.make<QLineEdit>(form, QStringLiteral("Text1"), {1785, 940, 555, 331}, NoPopup);
    Text1->setText(QStringLiteral("Text1"));
    SetBackColor(Text1, Colors::kWindowBackground);
    Text1->hide();

    SSPanel19 = make.panel(form, QStringLiteral("SSPanel19"), {480, 615, 10830, 7335});
    SSPanel19->setBevelWidth(2);
    SSPanel19->hide();

    Panel3D1 = make.panel(SSPanel19, QStringLiteral("Panel3D1"), {660, 218, 9495, 6944});
    Panel3D1->setBevelOuter(Panel3D::BevelInset);
    Panel3D1->setBevelWidth(2);

    // The level choice.
    Panel3D13 = make.panel(Panel3D1, QStringLiteral("Panel3D13"), {300, 311, 2235, 1167});
    Frame3D1 = make.frame(Panel3D13, QStringLiteral("Frame3D1"), QStringLiteral(" &Word Level"), {90, 105, 2055, 923},
                          font());
    const QStringList levelCaptions{"1", "2", "3", "4", "5", "C.S."};
    const double levelLefts[] = {225, 840, 1400, 225, 840, 1400};
    const double levelTops[] = {302, 302, 302, 580, 580, 575};
    for (int i = 0; i < 6; ++i) {
        QRadioButton *option = make.option(Frame3D1, ControlFactory::indexed(QStringLiteral("Option3D1"), i),
                                           levelCaptions.at(i),
                                           {levelLefts[i], levelTops[i], i == 5 ? 615.0 : 525.0, 261}, font());
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                ChooseWordLevel(i);
        });
        Option3D1[size_t(i)] = option;
    }

    // The display order.
    SSPanel11 = make.panel(Panel3D1, QStringLiteral("SSPanel11"), {2670, 311, 2175, 1167});
    Frame1 = make.frame(SSPanel11, QStringLiteral("Frame1"), QStringLiteral(" &Hangman Display"), {90, 105, 1995, 906},
                        font());
    const QStringList orderCaptions{"In Order", "In Random Order"};
    for (int i = 0; i < 2; ++i) {
        QRadioButton *option = make.option(Frame1, ControlFactory::indexed(QStringLiteral("SSOption1"), i),
                                           orderCaptions.at(i),
                                           {165, i == 0 ? 280.0 : 592.0, i == 0 ? 1380.0 : 1775.0, 250}, font());
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                ChooseDisplayOrder(i);
        });
        SSOption1[size_t(i)] = option;
    }

    // The counts.
    auto countBox = [&](const QString &boxName, const QString &caption, double left, double width) {
        Panel3D *box = make.panel(Panel3D1, boxName, {left, 1622, width, 853});
        box->setCaption(caption);
        box->setFont(Fonts::sans(8.25, true));
        box->setAlignment(Panel3D::CenterTop);
        box->setBorderWidth(4);
        return box;
    };
    auto countPanel = [&](Panel3D *box, const QString &countName, double left, quint32 color) {
        Panel3D *count = make.panel(box, countName, {left, 331, 1590, 366});
        count->setCaption(QStringLiteral("0"));
        count->setFont(Fonts::sans(9.75, true));
        count->setForeColor(color);
        count->setBevelOuter(Panel3D::BevelInset);
        return count;
    };
    SSPanel9 = countBox(QStringLiteral("SSPanel9"), QStringLiteral("Words Correct"), 300, 2235);
    SSPanel12 = countPanel(SSPanel9, QStringLiteral("SSPanel12"), 330, 0xFF0000);
    SSPanel13 = countBox(QStringLiteral("SSPanel13"), QStringLiteral("Words Wrong"), 2670, 2175);
    SSPanel14 = countPanel(SSPanel13, QStringLiteral("SSPanel14"), 300, 0x0000FF);

    // The message panel.
    SSPanel8 = make.panel(Panel3D1, QStringLiteral("SSPanel8"), {300, 2701, 4545, 2091});
    SSPanel8->setFont(Fonts::sans(18));
    SSPanel8->setForeColor(0xFF0000);
    SSPanel8->setWordWrap(true);
    SSPanel8->setBevelInner(Panel3D::BevelInset);
    SSPanel8->setBorderWidth(3);
    SSPanel8->setCaption(QStringLiteral("Welcome to Hangman Click Start to Begin"));

    // The letter buttons, and the cover that shows a guessed letter over them.
    Panel3D6 = make.panel(Panel3D1, QStringLiteral("Panel3D6"), {375, 4914, 4410, 1062});
    Panel3D6->setFont(Fonts::sans(8.25, true));
    Panel3D6->setForeColor(kBlack);
    Panel3D6->setBackColor(kGrey);
    const double lefts[] = {75, 400, 730, 1060, 1390, 1730, 2060, 2390, 2715, 3045, 3375, 3700, 4030};
    for (int i = 0; i < 26; ++i) {
        auto *button = make.make<QPushButton>(Panel3D6, ControlFactory::indexed(QStringLiteral("SSCommand1"), i),
                                              {lefts[i % 13], i < 13 ? 87.0 : 534.0, 300, 435});
        button->setText(HangmanGame::letterOf(i));
        button->setFocusPolicy(Qt::TabFocus);
        button->setAutoDefault(true); // Enter presses a focused button, as Space does
        connect(button, &QPushButton::clicked, this, [this, i] { GuessHangmanLetter(i); });
        SSCommand1[size_t(i)] = button;
    }
    SSPanel16 = make.panel(Panel3D6, QStringLiteral("SSPanel16"), {60, 69, 4290, 923});
    SSPanel16->setFont(Fonts::sans(18, true));
    SSPanel16->setCaption(QStringLiteral("A"));
    SSPanel16->hide();

    // The letter slots, and the level description in their place.
    const double slotLefts[] = {300, 795, 1305, 1800, 2295, 2805, 3300, 3795, 4305, 4800, 5295, 5805, 6315};
    for (int i = 0; i < HangmanSlotCount; ++i) {
        Panel3D *slot = make.panel(Panel3D1, ControlFactory::indexed(QStringLiteral("SSPanel3"), i),
                                   {slotLefts[i], 6115, 465, 645});
        slot->setFont(Fonts::sans(18, true));
        slot->setForeColor(kBlue);
        slot->setBevelOuter(Panel3D::BevelInset);
        slot->setBevelWidth(2);
        slot->hide();
        SSPanel3[size_t(i)] = slot;
    }
    SSPanel15 = make.panel(Panel3D1, QStringLiteral("SSPanel15"), {300, 6115, 5970, 645});
    SSPanel15->setFont(Fonts::sans(9.75, true));
    SSPanel15->setForeColor(0xFF0000);
    connect(SSPanel15, &Panel3D::clicked, SSPanel15, &QWidget::hide);

    auto commandButton = [&](const QString &buttonName, const QString &caption, double left) {
        QPushButton *b = make.button(Panel3D1, buttonName, caption, {left, 5908, 730, 813}, Fonts::sans(8.25, true),
                                     NoPopup);
        SetBackColor(b, kGrey);
        b->setAutoDefault(true);
        return b;
    };
    Command2 = commandButton(QStringLiteral("Command2"), QStringLiteral("&Start"), 7335);
    connect(Command2, &QPushButton::clicked, this, [this] { StartHangmanWord(); });
    Command1 = commandButton(QStringLiteral("Command1"), QStringLiteral("E&xit"), 8235);
    connect(Command1, &QPushButton::clicked, this, [this] { ExitCommand(); });
    CloseOnEscape(Command1);

    SSPanel17 = make.panel(Panel3D1, QStringLiteral("SSPanel17"), {5520, 249, 3345, 295}, NoPopup);
    SSPanel17->setFont(Fonts::sans(9.75, true));
    SSPanel17->setForeColor(0x800000);
    SSPanel17->setBevelOuter(Panel3D::BevelInset);

    // The gallows area and its scenes, from the back to the front.
    SSPanel7 = make.make<HangmanGallowsArea>(Panel3D1, QStringLiteral("SSPanel7"), {5400, 622, kGallowsWidth, 4949});
    SSPanel7->setBevelOuter(Panel3D::BevelInset);

    SSPanel18 = make.make<HangmanRopePanel>(SSPanel7, QStringLiteral("SSPanel18"),
                                            {2280, 383, HangmanRopePanel::DesignWidth, HangmanRopePanel::DesignHeight},
                                            NoPopup);
    SSPanel1 = make.make<HangmanFigurePanel>(
        SSPanel7, QStringLiteral("SSPanel1"), {1490, 529, HangmanFigurePanel::DesignWidth, HangmanFigurePanel::DesignHeight});
    figureLeft_ = 1490;
    figureTop_ = 529;

    // The ground lies in front of the figure, so a falling figure goes down into it.
    SSPanel2_1 = make.panel(SSPanel7, QStringLiteral("SSPanel2_1"), {45, 4494, 3615, 435});
    SSPanel2_1->setBevelWidth(2);

    SSPanel4 = make.make<HangmanGraveScene>(
        SSPanel7, QStringLiteral("SSPanel4"), {600, 383, HangmanGraveScene::DesignWidth, HangmanGraveScene::DesignHeight});
    SSPanel4->setBevelOuter(Panel3D::BevelNone);
    SSPanel5 = make.panel(SSPanel4, QStringLiteral("SSPanel5"), {315, 1202, 2300, 2281});
    SSPanel5->setBackColor(0xFFFF00);
    SSPanel5->setFont(Fonts::sans(24, true));
    SSPanel5->setCaption(QStringLiteral("R. I. P."));
    SSPanel5->setBevelWidth(2);
    SSPanel6 = make.panel(SSPanel4, QStringLiteral("SSPanel6"), {330, 1115, 2280, 157});
    SSPanel6->setBackColor(0xC0C000);
    SSPanel4->hide();

    SSPanel10 = make.panel(SSPanel7, QStringLiteral("SSPanel10"), {735, 1515, 2475, 2212});
    SSPanel10->setFont(Fonts::sans(18, true));
    SSPanel10->setForeColor(0x800000);
    SSPanel10->setWordWrap(true);
    SSPanel10->setBevelWidth(2);
    SSPanel10->setCaption(QStringLiteral("Another Good Person Goes Free"));
    SSPanel10->hide();

    buildMenus();

    // Key preview: every control passes its keys through the window first.
    installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

void Hangman::buildMenus()
{
    mOW = ControlFactory::menu(mO, QStringLiteral("mOW"), QStringLiteral("&Word Level"));
    const QStringList captions{"&1", "&2", "&3", "&4", "&5", "&Computer Selects"};
    for (int i = 0; i < 6; ++i) {
        mOW1[size_t(i)] = ControlFactory::item(
            mOW, ControlFactory::indexed(QStringLiteral("mOW1"), i), captions.at(i),
            [this, i] {
                Ck1();
                mOW1[size_t(i)]->setChecked(true);
                Option3D1[size_t(i)]->setChecked(true);
            },
            true);
    }
    mOW1[0]->setChecked(true);

    mOH = ControlFactory::menu(mO, QStringLiteral("mOH"), QStringLiteral("&Hangman Display"));
    for (int i = 0; i < 2; ++i) {
        QAction *item = ControlFactory::item(
            mOH, i == 0 ? QStringLiteral("mOHO") : QStringLiteral("mOHR"),
            i == 0 ? QStringLiteral("In &Order") : QStringLiteral("In &Random Order"),
            [this, i] {
                SSOption1[size_t(i)]->setChecked(true);
                // The mark follows the selection, also when it did not change.
                mOHO->setChecked(SSOption1[0]->isChecked());
                mOHR->setChecked(!SSOption1[0]->isChecked());
            },
            true);
        (i == 0 ? mOHO : mOHR) = item;
    }

    ControlFactory::separator(mO, QStringLiteral("mO2"));
    mOS = ControlFactory::item(mO, QStringLiteral("mOS"), QStringLiteral("&Start"), [this] { StartHangmanWord(); });
    mON = ControlFactory::item(mO, QStringLiteral("mON"), QStringLiteral("&Next"), [this] { StartHangmanWord(); });
    mON->setVisible(false);
    ControlFactory::separator(mO, QStringLiteral("mO3"));
    mOSND = ControlFactory::item(mO, QStringLiteral("mOSND"), QStringLiteral("So&und"), [this] { ShowSoundWindow(); });
    ControlFactory::separator(mO, QStringLiteral("mO4"));
    mOE = ControlFactory::item(mO, QStringLiteral("mOE"), QStringLiteral("&Exit"), [this] { ExitCommand(); });
    mH = ControlFactory::item(menuBar(), QStringLiteral("mH"), QStringLiteral("&Help"), [this] { HelpCommand(); });
}

// ---------------------------------------------------------------------------------------------
// Load, Activate, Unload

QWidget *Hangman::contentPanel() const
{
    return SSPanel19;
}

PanelColorValues Hangman::panelColorValues() const
{
    PanelColorValues values;
    values.targets = {Panel3D1, SSPanel17, SSPanel1, SSPanel4, SSPanel7, SSPanel18};
    values.reference = BackColor(Label1);
    values.fallback = kGrey;
    return values;
}

ActivityWindow::FrameValues Hangman::frameValues() const
{
    FrameValues values;
    values.bottomReserve = 240;
    values.restoresOnActivate = false;
    return values;
}

void Hangman::afterLoad()
{
    ResetHangmanBoard();
    const quint32 reference = BackColor(Label1);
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
    HINFO1::ShowDefaultPointer();
}

void Hangman::beforeUnload()
{
    game_.ClearHangmanState();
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
    game_.Words.loadLists();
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
    game_.Words.chooseLevel(index);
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
    controls().move(SSPanel1, left, top);
}

bool Hangman::carryOn(int serial)
{
    return letEventsRun() && serial == wordSerial_;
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
        if (!yieldEvents())
            return;
        const int level = game_.Words.levelOfNewWord();
        if (game_.Words.DrawHangmanWord(level) && !survives([level] {
                Services::dialogs().messageBox(HangmanWords::wordsUsedMessage(QStringLiteral("Level %1").arg(level)),
                                               StyleOk + IconInformation, QStringLiteral("Word Usage"));
            }))
            return;
        if (!yieldEvents())
            return;
        for (Panel3D *slot : SSPanel3) {
            slot->hide();
            slot->setForeColor(kBlue);
        }
        if (game_.Words.WordLength >= 1)
            break;
    }
    for (int i = 0; i < qMin(game_.Words.WordLength, HangmanSlotCount); ++i)
        SSPanel3[size_t(i)]->show();
    game_.MissCount = 0;
    game_.LettersFound = 0;
    game_.LetterHit = 0;
    game_.GuessBusy = 0;
    QWidget *const focusBefore = focusWidget();
    Frame1->setEnabled(false);
    Frame3D1->setEnabled(false);
    Command2->setText(QStringLiteral("&Next"));
    Command2->setEnabled(false);
    // Disabling Start and the frames hands their focus on down the tab chain, to Exit at
    // last, where a stray Enter or Space would close the window mid-word; the window keeps it.
    if (focusWidget() != focusBefore)
        setFocus(Qt::OtherFocusReason);
}

void Hangman::GuessHangmanLetter(int index)
{
    if (!letEventsRun())
        return;
    if (game_.GuessBusy != 0)
        return;
    if (SSPanel3[0]->isHidden()) {
        Services::dialogs().messageBox(QStringLiteral("Please click Start to begin activity."),
                                       StyleOk | IconInformation, QStringLiteral("Activity Start"));
        return;
    }
    if (index < 0 || index >= 26 || !SSCommand1[size_t(index)]->isEnabled()
        || game_.LettersFound == game_.Words.WordLength)
        return;

    game_.GuessBusy = 99;
    const int serial = wordSerial_;
    // Events run between the steps; a close or a new word meanwhile ends this guess.
        const QString letter = HangmanGame::letterOf(index);

    SSPanel8->setForeColor(kBlack);
    SSPanel16->setForeColor(kBlack);
    SSPanel16->setCaption(letter);
    SSPanel16->show();
    SSPanel16->hide();
    SSPanel16->show();
    if (!carryOn(serial))
        return;
    setLetterLook(index, false, kBlack);
    SSPanel8->setCaption(QStringLiteral("CHECKING\rFOR"));
    if (!waitSeconds(1))
        return;

    for (int position = 1; position <= game_.Words.WordLength; ++position) {
        if (game_.Words.CurrentWord.mid(position - 1, 1) == letter) {
            if (position <= HangmanSlotCount)
                SSPanel3[size_t(position - 1)]->setCaption(letter);
            game_.LetterHit = 1;
            ++game_.LettersFound;
        }
    }
    if (HINFO1::CorrectSound != QLatin1String("99") && game_.LetterHit == 1
        && game_.LettersFound < game_.Words.WordLength) {
        SSPanel8->setForeColor(kBlue);
        SSPanel16->setForeColor(kBlue);
        if (!carryOn(serial))
            return;
    }
    if (!carryOn(serial))
        return;

    if (game_.LetterHit == 1 || game_.LettersFound == game_.Words.WordLength) {
        setMessage(QStringLiteral("Very Good!!!\rAt Least One Letter\rWas Found!"), kBlue);
        if (!playAnswerSound(true) || !carryOn(serial))
            return;
        if (game_.LettersFound == game_.Words.WordLength) {
            SSPanel16->hide();
            if (!carryOn(serial))
                return;
            RunHangmanWin();
            if (!carryOn(serial))
                return;
        }
    } else {
        // The extra-miss rule: while the counter stands odd the same guess counts again.
        do {
            if (!countMiss() || serial != wordSerial_)
                return;
        } while ((game_.Words.PenaltyStep == 1 || game_.Words.PenaltyStep == 3 || game_.Words.PenaltyStep == 5)
                 && game_.MissCount < HangmanGame::LosingMisses);
    }

    SSPanel16->hide();
    game_.LetterHit = 0;
    const bool over = game_.LettersFound == game_.Words.WordLength || game_.MissCount >= HangmanGame::LosingMisses;
    game_.GuessBusy = over ? 99 : 0;
}

bool Hangman::countMiss()
{
    const int serial = wordSerial_;
    
    ++game_.MissCount;
    SSPanel8->setForeColor(kRed);
    SSPanel16->setForeColor(kRed);
    if (!carryOn(serial))
        return false;
    if (game_.MissCount > 9) {
        SSPanel16->hide();
        if (!carryOn(serial))
            return false;
        SSPanel8->setCaption(QStringLiteral("REALLY SORRY!!!!!\rThe Time Has Come!!!!!"));
        if (!carryOn(serial))
            return false;
        if (!playAnswerSound(false))
            return false;
        setSoundEnabled(true);
    } else {
        SSPanel8->setCaption(QStringLiteral("SORRY!!!\rNo Matching Letters\rWere Found!"));
        if (!carryOn(serial))
            return false;
        if (!playAnswerSound(false) || !waitSeconds(1))
            return false;
    }
    GrowFigure(game_.MissCount);
    if (game_.MissCount == HangmanGame::LosingMisses) {
        RunHangmanLoss();
        if (!carryOn(serial))
            return false;
    }
    ++game_.Words.PenaltyStep;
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
    
    ++game_.WordsWrong;
    SSPanel14->setCaption(QString::number(game_.WordsWrong));
    if (!carryOn(serial))
        return;
    for (int position = 1; position <= qMin(game_.Words.WordLength, HangmanSlotCount); ++position) {
        Panel3D *slot = SSPanel3[size_t(position - 1)];
        if (!slot->caption().isEmpty())
            continue;
        const QString letter = game_.Words.CurrentWord.mid(position - 1, 1);
        slot->setForeColor(kRed);
        slot->setCaption(letter);
        const int button = letter.isEmpty() ? -1 : letter.at(0).unicode() - 'A';
        if (button >= 0 && button < 26)
            setLetterLook(button, SSCommand1[size_t(button)]->isEnabled(), kRed);
    }
    SSPanel18->show();
    SSPanel18->hide();
    SSPanel18->show();
    if (!carryOn(serial))
        return;

    // The drop: the figure falls out of the gallows area while the rope lengthens behind it.
    double lastPixel = figureTop_ / Twips::kPerPixel;
    for (int t = 465; t <= 9500; t += 2) {
        moveFigure(figureLeft_, t);
        SSPanel18->setRopeEnd(t);
        if (!carryOn(serial))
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
    const int serial = wordSerial_;
    
    setMessage(QStringLiteral("EXCELLENT!\rYou have Correctly Spelled the Word!"), kBlue);
    if (!carryOn(serial))
        return;
    if (!playAnswerSound(true) || !waitSeconds(1))
        return;
    SSPanel18->hide();
    SSPanel18->show();
    SSPanel18->hide();
    if (!carryOn(serial) || !carryOn(serial))
        return;
    ++game_.WordsCorrect;
    SSPanel12->setCaption(QString::number(game_.WordsCorrect));
    for (int shape = 5; shape <= 20; ++shape)
        SSPanel1->setShapeVisible(shape, true);
    if (!carryOn(serial) || !waitSeconds(1))
        return;

    // The walk: one twip a step, out of the right side of the gallows area.
    const double start = figureLeft_;
    for (int step = 1; step <= 3800; ++step) {
        moveFigure(start + step, figureTop_);
        if (!carryOn(serial))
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

bool Hangman::filterEvent(QObject *watched, QEvent *event)
{
    // Keys typed into an open menu or the menu bar choose menu items, never letters.
    const bool menuKey = qobject_cast<QMenu *>(watched) || qobject_cast<QMenuBar *>(watched);
    if (event->type() == QEvent::KeyPress && !menuKey) {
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
    return ActivityWindow::filterEvent(watched, event);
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
