// The Hangman window's controls and menus, as its table gives them.
#include "activities/hangman/hangman_window.h"

#include "activities/hangman/hangman_figure.h"
#include "activities/hangman/hangman_motion.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/widgets/panel3d.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

void Hangman::buildControls()
{
    ControlFactory &make = controls();
    QWidget *form = client();

    Label1 = make.make<QLabel>(form, QStringLiteral("Label1"), {120, 975, 255, 435}, ControlFactory::NoPopup);
    SetBackColor(Label1, Colors::kButtonFace);
    Label1->hide();

    Text1 = make.make<QLineEdit>(form, QStringLiteral("Text1"), {1785, 940, 555, 331}, ControlFactory::NoPopup);
    Text1->setText(QStringLiteral("Text1"));
    SetBackColor(Text1, Colors::kWindowBackground);
    Text1->hide();

    SSPanel19 = make.panel(form, QStringLiteral("SSPanel19"), {480, 615, 10830, 7335});
    SSPanel19->setBevelWidth(2);
    SSPanel19->hide();

    Panel3D1 = make.panel(SSPanel19, QStringLiteral("Panel3D1"), {660, 218, 9495, 6944});
    Panel3D1->setBevelOuter(Panel3D::BevelInset);
    Panel3D1->setBevelWidth(2);

    // The sub-builders run before the motion is made because the connections below need SSPanel18
    // to exist; the menu lambdas read Option3D1 and SSOption1 only when an item is chosen, so
    // buildMenus may come after buildChoices without harm.
    buildChoices();
    buildCounts();
    buildLetters();
    buildGallows();
    buildMenus();

    motion_ = new HangmanMotion(this);
    // The hold predicate is true while stepBlocking() returns true or any modal widget is active,
    // so a message box or a blocking step counts as a reason to hold.
    motion_->setHold([this] { return stepBlocking() || QApplication::activeModalWidget(); });
    connect(motion_, &HangmanMotion::moved, this, [this](double left, double top) { moveFigure(left, top); });
    connect(motion_, &HangmanMotion::ropeMoved, SSPanel18, &HangmanRopePanel::setRopeEnd);
    // A drop of the figure ends the word as a loss and a walk away ends it as a win; both outcomes
    // come only from these motion signals.
    connect(motion_, &HangmanMotion::dropped, this, [this] { finishLoss(); });
    connect(motion_, &HangmanMotion::walkedAway, this, [this] { finishWin(); });

    // Key preview: every control passes its keys through the window first.
    installEventFilter(this);
    // findChildren sees only the controls that exist at this moment, so a control created after
    // buildControls gets no filter and its keys skip the window's preview.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

void Hangman::buildChoices()
{
    ControlFactory &make = controls();

    // The level choice.
    Panel3D13 = make.panel(Panel3D1, QStringLiteral("Panel3D13"), {300, 311, 2235, 1167});
    Frame3D1 =
        make.frame(Panel3D13, QStringLiteral("Frame3D1"), QStringLiteral(" &Word Level"), {90, 105, 2055, 923}, font());
    // Index 5 is the Computer Selects choice: its button is wider (615 rather than 525) and sits
    // slightly higher (575 rather than 580) than the others on the second row.
    const QStringList levelCaptions{"1", "2", "3", "4", "5", "C.S."};
    const double levelLefts[] = {225, 840, 1400, 225, 840, 1400};
    const double levelTops[] = {302, 302, 302, 580, 580, 575};
    for (int i = 0; i < 6; ++i) {
        QRadioButton *option =
            make.option(Frame3D1, ControlFactory::indexed(QStringLiteral("Option3D1"), i), levelCaptions.at(i),
                        {levelLefts[i], levelTops[i], i == 5 ? 615.0 : 525.0, 261}, font());
        // toggled fires for the option that goes off as well as the one that comes on; reacting
        // only to `on` calls ChooseWordLevel once per change, with the new index.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                ChooseWordLevel(i);
        });
        // Option i and menu item mOW1(i) share an index, which is how the menu below checks the
        // matching option.
        Option3D1[size_t(i)] = option;
    }

    // The display order.
    SSPanel11 = make.panel(Panel3D1, QStringLiteral("SSPanel11"), {2670, 311, 2175, 1167});
    Frame1 = make.frame(SSPanel11, QStringLiteral("Frame1"), QStringLiteral(" &Hangman Display"), {90, 105, 1995, 906},
                        font());
    const QStringList orderCaptions{"In Order", "In Random Order"};
    for (int i = 0; i < 2; ++i) {
        QRadioButton *option =
            make.option(Frame1, ControlFactory::indexed(QStringLiteral("SSOption1"), i), orderCaptions.at(i),
                        {165, i == 0 ? 280.0 : 592.0, i == 0 ? 1380.0 : 1775.0, 250}, font());
        // As with the level choice, only the option turning on reports, so ChooseDisplayOrder(0)
        // means In Order and ChooseDisplayOrder(1) means In Random Order.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                ChooseDisplayOrder(i);
        });
        SSOption1[size_t(i)] = option;
    }
}

void Hangman::buildCounts()
{
    ControlFactory &make = controls();
    // The count boxes share a top of 1622 and a height of 853 and differ only in their left edge
    // and width; each count panel sits 331 down inside its box.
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
    // Each count starts at "0" and has its own fore colour, taken as given.
    SSPanel14 = countPanel(SSPanel13, QStringLiteral("SSPanel14"), 300, 0x0000FF);

    // The message panel.
    SSPanel8 = make.panel(Panel3D1, QStringLiteral("SSPanel8"), {300, 2701, 4545, 2091});
    SSPanel8->setFont(Fonts::sans(18));
    SSPanel8->setForeColor(0xFF0000);
    SSPanel8->setWordWrap(true);
    SSPanel8->setBevelInner(Panel3D::BevelInset);
    SSPanel8->setBorderWidth(3);
    SSPanel8->setCaption(QStringLiteral("Welcome to Hangman Click Start to Begin"));
}

void Hangman::buildLetters()
{
    ControlFactory &make = controls();

    // The letter buttons, and the cover that shows a guessed letter over them.
    Panel3D6 = make.panel(Panel3D1, QStringLiteral("Panel3D6"), {375, 4914, 4410, 1062});
    Panel3D6->setFont(Fonts::sans(8.25, true));
    Panel3D6->setForeColor(Black);
    Panel3D6->setBackColor(Grey);
    // Thirteen lefts serve both rows: column i % 13, with top 87 for i < 13 and 534 otherwise; for
    // example, i = 14 (the fifteenth letter) sits at left 400 on the second row.
    const double lefts[] = {75, 400, 730, 1060, 1390, 1730, 2060, 2390, 2715, 3045, 3375, 3700, 4030};
    for (int i = 0; i < 26; ++i) {
        auto *button = make.make<QPushButton>(Panel3D6, ControlFactory::indexed(QStringLiteral("SSCommand1"), i),
                                              {lefts[i % 13], i < 13 ? 87.0 : 534.0, 300, 435});
        button->setText(HangmanGame::letterOf(i));
        // With TabFocus, clicking a letter does not move the focus to it; only Tab does.
        button->setFocusPolicy(Qt::TabFocus);
        button->setAutoDefault(true); // Enter presses a focused button, as Space does
        connect(button, &QPushButton::clicked, this, [this, i] { GuessHangmanLetter(i); });
        SSCommand1[size_t(i)] = button;
    }
    // SSPanel16 is created after the 26 buttons inside the same parent, so it stacks above them
    // and hides them all while it is shown.
    SSPanel16 = make.panel(Panel3D6, QStringLiteral("SSPanel16"), {60, 69, 4290, 923});
    SSPanel16->setFont(Fonts::sans(18, true));
    SSPanel16->setCaption(QStringLiteral("A"));
    SSPanel16->hide();

    // The letter slots, and the level description in their place.
    const double slotLefts[] = {300, 795, 1305, 1800, 2295, 2805, 3300, 3795, 4305, 4800, 5295, 5805, 6315};
    // slotLefts has 13 entries, so HangmanSlotCount must not go above 13.
    for (int i = 0; i < HangmanSlotCount; ++i) {
        Panel3D *slot = make.panel(Panel3D1, ControlFactory::indexed(QStringLiteral("SSPanel3"), i),
                                   {slotLefts[i], 6115, 465, 645});
        slot->setFont(Fonts::sans(18, true));
        slot->setForeColor(Blue);
        slot->setBevelOuter(Panel3D::BevelInset);
        slot->setBevelWidth(2);
        slot->hide();
        SSPanel3[size_t(i)] = slot;
    }
    // SSPanel15 shares the slots' top and spans their row, so while it is shown it stands in their
    // place; a click on it only hides it.
    SSPanel15 = make.panel(Panel3D1, QStringLiteral("SSPanel15"), {300, 6115, 5970, 645});
    SSPanel15->setFont(Fonts::sans(9.75, true));
    SSPanel15->setForeColor(0xFF0000);
    connect(SSPanel15, &Panel3D::clicked, SSPanel15, &QWidget::hide);

    // Both command buttons share a top of 5908 and a size of 730 by 813; autoDefault lets Enter
    // press whichever one has the focus.
    auto commandButton = [&](const QString &buttonName, const QString &caption, double left) {
        QPushButton *b = make.button(Panel3D1, buttonName, caption, {left, 5908, 730, 813}, Fonts::sans(8.25, true),
                                     ControlFactory::NoPopup);
        SetBackColor(b, Grey);
        b->setAutoDefault(true);
        return b;
    };
    Command2 = commandButton(QStringLiteral("Command2"), QStringLiteral("&Start"), 7335);
    connect(Command2, &QPushButton::clicked, this, [this] { StartHangmanWord(); });
    Command1 = commandButton(QStringLiteral("Command1"), QStringLiteral("E&xit"), 8235);
    connect(Command1, &QPushButton::clicked, this, [this] { ExitCommand(); });
    CloseOnEscape(Command1);

    SSPanel17 = make.panel(Panel3D1, QStringLiteral("SSPanel17"), {5520, 249, 3345, 295}, ControlFactory::NoPopup);
    SSPanel17->setFont(Fonts::sans(9.75, true));
    SSPanel17->setForeColor(0x800000);
    SSPanel17->setBevelOuter(Panel3D::BevelInset);
}

// The gallows area and its scenes, from the back to the front.
void Hangman::buildGallows()
{
    ControlFactory &make = controls();
    // SSPanel7 is the parent of every scene below; children created later stack above earlier
    // ones, which sets the back-to-front order.
    SSPanel7 = make.make<HangmanGallowsArea>(Panel3D1, QStringLiteral("SSPanel7"), {5400, 622, GallowsWidth, 4949});
    SSPanel7->setBevelOuter(Panel3D::BevelInset);

    SSPanel18 = make.make<HangmanRopePanel>(SSPanel7, QStringLiteral("SSPanel18"),
                                            {2280, 383, HangmanRopePanel::DesignWidth, HangmanRopePanel::DesignHeight},
                                            ControlFactory::NoPopup);
    SSPanel1 =
        make.make<HangmanFigurePanel>(SSPanel7, QStringLiteral("SSPanel1"),
                                      {1490, 529, HangmanFigurePanel::DesignWidth, HangmanFigurePanel::DesignHeight});
    // These hold the same left and top as the figure's rectangle just above; change both pairs
    // together or they disagree.
    figureLeft_ = 1490;
    figureTop_ = 529;

    // The ground lies in front of the figure, so a falling figure goes down into it.
    SSPanel2_1 = make.panel(SSPanel7, QStringLiteral("SSPanel2_1"), {45, 4494, 3615, 435});
    SSPanel2_1->setBevelWidth(2);

    // The grave scene is created after the figure and the ground, so once shown it covers both; it
    // starts hidden.
    SSPanel4 =
        make.make<HangmanGraveScene>(SSPanel7, QStringLiteral("SSPanel4"),
                                     {600, 383, HangmanGraveScene::DesignWidth, HangmanGraveScene::DesignHeight});
    SSPanel4->setBevelOuter(Panel3D::BevelNone);
    SSPanel5 = make.panel(SSPanel4, QStringLiteral("SSPanel5"), {315, 1202, 2300, 2281});
    SSPanel5->setBackColor(0xFFFF00);
    SSPanel5->setFont(Fonts::sans(24, true));
    SSPanel5->setCaption(QStringLiteral("R. I. P."));
    SSPanel5->setBevelWidth(2);
    // SSPanel6 is a thin strip at 1115, just above the top of SSPanel5 at 1202, inside the grave
    // scene.
    SSPanel6 = make.panel(SSPanel4, QStringLiteral("SSPanel6"), {330, 1115, 2280, 157});
    SSPanel6->setBackColor(0xC0C000);
    SSPanel4->hide();

    // Made last, the "goes free" message stacks above everything else in the gallows area.
    SSPanel10 = make.panel(SSPanel7, QStringLiteral("SSPanel10"), {735, 1515, 2475, 2212});
    SSPanel10->setFont(Fonts::sans(18, true));
    SSPanel10->setForeColor(0x800000);
    SSPanel10->setWordWrap(true);
    SSPanel10->setBevelWidth(2);
    SSPanel10->setCaption(QStringLiteral("Another Good Person Goes Free"));
    SSPanel10->hide();
}

void Hangman::buildMenus()
{
    mOW = ControlFactory::menu(mO, QStringLiteral("mOW"), QStringLiteral("&Word Level"));
    const QStringList captions{"&1", "&2", "&3", "&4", "&5", "&Computer Selects"};
    for (int i = 0; i < 6; ++i) {
        // Each level item is checkable. Checking Option3D1(i) emits toggled, and so reaches
        // ChooseWordLevel, only when that option was not already checked; choosing the current
        // level again runs Ck1 and resets the mark without a level change.
        mOW1[size_t(i)] = ControlFactory::item(
            mOW, ControlFactory::indexed(QStringLiteral("mOW1"), i), captions.at(i),
            [this, i] {
                Ck1();
                mOW1[size_t(i)]->setChecked(true);
                Option3D1[size_t(i)]->setChecked(true);
            },
            true);
    }
    // Level 1 carries the menu's first mark; the radio options get no initial check here.
    mOW1[0]->setChecked(true);

    mOH = ControlFactory::menu(mO, QStringLiteral("mOH"), QStringLiteral("&Hangman Display"));
    for (int i = 0; i < 2; ++i) {
        QAction *item = ControlFactory::item(
            mOH, i == 0 ? QStringLiteral("mOHO") : QStringLiteral("mOHR"),
            i == 0 ? QStringLiteral("In &Order") : QStringLiteral("In &Random Order"),
            [this, i] {
                // As with the levels, setChecked on an already selected option emits nothing, so
                // ChooseDisplayOrder runs only on a real change.
                SSOption1[size_t(i)]->setChecked(true);
                // The mark follows the selection, also when it did not change.
                mOHO->setChecked(SSOption1[0]->isChecked());
                mOHR->setChecked(!SSOption1[0]->isChecked());
            },
            true);
        (i == 0 ? mOHO : mOHR) = item;
    }

    ControlFactory::separator(mO, QStringLiteral("mO2"));
    // Start and Next both run StartHangmanWord; they differ only in which one is shown.
    mOS = ControlFactory::item(mO, QStringLiteral("mOS"), QStringLiteral("&Start"), [this] { StartHangmanWord(); });
    // Which of Start and Next shows, and what is on offer, is showCommands' from the Load on.
    mON = ControlFactory::item(mO, QStringLiteral("mON"), QStringLiteral("&Next"), [this] { StartHangmanWord(); });
    // The shared tail makes the sound item, the exit item and the help entry under the names given
    // here; the window keeps the three actions it returns.
    const auto tail = addMenuTail(
        {.soundSeparator = "mO3", .sound = "mOSND", .exitSeparator = "mO4", .exit = "mOE", .exitCaption = "&Exit"});
    mOSND = tail.sound;
    mOE = tail.exit;
    mH = tail.help;
}
