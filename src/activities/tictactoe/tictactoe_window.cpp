/*
 * Builds and runs the Knowledge Tic-Tac-Toe window. It lays out the board, question area, option
 * panels and menus in design units, resets and loads the game when the window loads, and mirrors
 * game_ onto the controls. Options flow from the radio buttons into game_, either directly or from
 * menu items through selectOption, and the choice is echoed back as menu checks. phase_ (NoGame,
 * Choosing, Asking, Judging) decides, through setPhase and showCommands, which controls and menu
 * items are enabled and whether the Yes and No buttons show. A taken square goes through
 * game_.Board, then showSquares, showTurn and showGameEnd paint the result, and a game end returns
 * the window to NoGame.
 */
#include "activities/tictactoe/tictactoe_window.h"

#include "activities/tictactoe/tictactoe_square.h"
#include "platform/colors.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/widgets/focus_frame.h"
#include "platform/fonts.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/panel3d.h"
#include "shared/command_states.h"
#include "shared/control_factory.h"
#include "shared/hinfo1.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr auto NoPopup = ControlFactory::NoPopup;
// Passed as the fallback in panelColorValues, next to Frame1's back colour as the reference.
constexpr quint32 kFallbackPanelColor = 0x808000u;


} // namespace

Form9::Form9(QWidget *parent) : ActivityWindow(QStringLiteral("Form9"), parent)
{
    setFont(Fonts::sans(8.25));
}

// ---------------------------------------------------------------------------------------------
// Controls and menus as designed

void Form9::buildControls()
{
    ControlFactory &make = controls();
    QWidget *form = client();

    Image2 = make.label(form, QStringLiteral("Image2"), QString(), {0, 0, 6885, 5880}, font());
    // Lowering keeps both image labels under their sibling controls in the stacking order.
    Image2->lower();
    Image1->lower();

    SSPanel5 = make.panel(form, QStringLiteral("SSPanel5"), {600, 720, 10825, 7330});
    SSPanel5->setBevelWidth(2);
    // This panel is what contentPanel returns, and it starts hidden.
    SSPanel5->hide();

    Panel3D1 = make.panel(SSPanel5, QStringLiteral("Panel3D1"), {590, 60, 9690, 7148});
    Panel3D1->setBevelOuter(Panel3D::BevelInset);
    Panel3D1->setBevelWidth(2);

    // Frame1 is never shown. It only holds the reference back colour that referenceColor reads and
    // that every cleared panel and square is painted with.
    Frame1 = make.frame(Panel3D1, QStringLiteral("Frame1"), QString(), {0, 0, 300, 300}, font(), NoPopup);
    SetBackColor(Frame1, Colors::kButtonFace);
    Frame1->hide();

    // These builders parent their controls to Panel3D1 and SSPanel5, so those two must exist
    // first.
    buildBoard();
    buildQuestionArea();
    buildOptions();
    buildMenus();
}

void Form9::buildBoard()
{
    ControlFactory &make = controls();

    Panel3D5 = make.panel(Panel3D1, QStringLiteral("Panel3D5"), {115, 104, 1900, 3525});
    Panel3D5->setCaption(QStringLiteral("Additional Information Displayed Here"));
    Panel3D5->setFont(Fonts::sans(12, true));
    Panel3D5->setWordWrap(true);
    Panel3D5->setBevelOuter(Panel3D::BevelInset);
    Panel3D5->setBevelWidth(2);

    // Square s sits in column s % 3 and row s / 3. For example, square 5 gets left 5790 and top
    // 1347, the right end of the middle row.
    const double lefts[] = {2090, 3930, 5790};
    const double tops[] = {197, 1347, 2502};
    for (int s = 0; s < TicTacToeBoard::SquareCount; ++s) {
        auto *square = make.make<TicTacToeSquare>(Panel3D1, ControlFactory::indexed(QStringLiteral("SSPanel1"), s),
                                                  {lefts[s % 3], tops[s / 3], 1800, 1090});
        square->setFont(Fonts::sans(12, true));
        square->setWordWrap(true);
        square->setBevelWidth(2);
        square->setForeColor(Colors::QBColor(0));
        square->setCaption(TicTacToeBoard::designCaption(s));
        // s is captured by value, so each square reports its own index to SquareClick.
        connect(square, &Panel3D::clicked, this, [this, s] { SquareClick(s); });
        SSPanel1[size_t(s)] = square;
    }

    SSPanel2 = make.panel(Panel3D1, QStringLiteral("SSPanel2"), {7660, 104, 1900, 1397});
    SSPanel2->setFont(Fonts::sans(13.5, true));
    SSPanel2->setWordWrap(true);
    SSPanel2->setBevelOuter(Panel3D::BevelInset);
    SSPanel2->setBevelWidth(2);

    SSPanel3 = make.panel(Panel3D1, QStringLiteral("SSPanel3"), {7660, 1554, 1900, 1261});
    SSPanel3->setCaption(QStringLiteral("Wins"));
    SSPanel3->setFont(Fonts::sans(9.75, true));
    SSPanel3->setAlignment(Panel3D::CenterTop);
    SSPanel3->setBevelWidth(2);
    // Indexes 0, 1 and 2 of the heading and count labels follow the X, O and cat order of
    // Board.Scores, which showGameEnd relies on.
    const QStringList headings{"X", "O", "Cat"};
    const quint32 scoreColors[] = {0x800000u, Colors::QBColor(0), 0xC000C0u};
    for (int i = 0; i < 3; ++i) {
        QFont headingFont = Fonts::sans(12, true);
        headingFont.setUnderline(true);
        QLabel *heading = make.label(SSPanel3, ControlFactory::indexed(QStringLiteral("Label3"), i), headings.at(i),
                                     {90 + 585.0 * i, 330, 555, 360}, headingFont);
        heading->setAlignment(Qt::AlignCenter);
        QLabel *count = make.label(SSPanel3, ControlFactory::indexed(QStringLiteral("Label1"), i), QStringLiteral("0"),
                                   {90 + 585.0 * i, 750, 555, 390}, Fonts::sans(13.5, true));
        count->setAlignment(Qt::AlignCenter);
        for (QLabel *l : {heading, count}) {
            QPalette pal = l->palette();
            pal.setColor(QPalette::WindowText, Colors::toQColor(scoreColors[i]));
            l->setPalette(pal);
        }
        Label3[size_t(i)] = heading;
        Label1[size_t(i)] = count;
    }

    // The board's buttons show the keyboard focus inside their face, as the squares do: their own
    // edge would hardly show against the board's colour.
    Command2 = make.button<FocusFrameButton>(Panel3D1, QStringLiteral("Command2"), QStringLiteral("&Start"),
                                             {7760, 2859, 790, 716}, Fonts::sans(8.25, true));
    connect(Command2, &QPushButton::clicked, this, [this] { StartGame(); });
    Command1 = make.button<FocusFrameButton>(Panel3D1, QStringLiteral("Command1"), QStringLiteral("E&xit"),
                                             {8690, 2859, 790, 716}, Fonts::sans(8.25, true));
    connect(Command1, &QPushButton::clicked, this, [this] { ExitCommand(); });
    CloseOnEscape(Command1);
    // Enter clicks the focused button as Space does.
    for (QPushButton *b : {Command2, Command1})
        b->setAutoDefault(true);
}

void Form9::buildQuestionArea()
{
    ControlFactory &make = controls();

    Panel3D3 = make.panel(Panel3D1, QStringLiteral("Panel3D3"), {345, 3652, 8970, 1088});
    Panel3D3->setFont(Fonts::sans(9.75, true));
    Panel3D3->setWordWrap(true);
    Panel3D3->setBevelOuter(Panel3D::BevelInset);
    Panel3D3->setBevelWidth(2);
    Panel3D3->setCaption(questionPanelHint());
    // Label2 overlays Panel3D3 to show long questions. Its translucent background lets the panel
    // show through, and it stays hidden until a long question needs it.
    Label2 = make.label(Panel3D3, QStringLiteral("Label2"), QString(), {60, 30, 8850, 1028}, Fonts::sans(8.25, true));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    Label2->setAttribute(Qt::WA_TranslucentBackground);
    Label2->hide();

    Panel3D7 = make.panel(Panel3D1, QStringLiteral("Panel3D7"), {345, 4724, 8970, 1647});
    Panel3D7->setFont(Fonts::sans(12, true));
    Panel3D7->setWordWrap(true);
    Panel3D7->setBevelOuter(Panel3D::BevelInset);
    Panel3D7->setBevelWidth(2);
    // A click on the lower panel asks for the answer to be revealed, which is how the None
    // difficulty shows it.
    connect(Panel3D7, &Panel3D::clicked, this, [this] { RevealAnswer(); });

    // The answer panels lie on the content panel, over the answer area.
    const QStringList designCaptions{"Possible", "Answers Will", "Be Displayed", "Here"};
    for (int i = 0; i < 4; ++i) {
        // The answer panels form a 2×2 grid on the content panel: i % 2 picks the column and i / 2
        // the row. For example, panel 3 sits at left 5400 and top 5634. layOutOnActivate places
        // them again later.
        Panel3D *panel = make.panel(SSPanel5, ControlFactory::indexed(QStringLiteral("Panel3D4"), i),
                                    {1095 + 4305.0 * (i % 2), 4903 + 731.0 * (i / 2), 4320, 746});
        panel->setFont(Fonts::sans(9.75, true));
        panel->setWordWrap(true);
        panel->setBevelWidth(2);
        panel->setCaption(designCaptions.at(i));
        connect(panel, &Panel3D::clicked, this, [this, i] { AnswerClick(i); });
        Panel3D4[size_t(i)] = panel;
    }

    const QStringList judging{"&Yes", "&No"};
    for (int j = 0; j < 2; ++j) {
        const QString name = ControlFactory::indexed(QStringLiteral("Command4"), j);
        // Yes sits at left 7680 and No at 8340. Both stay hidden until showCommands shows them in
        // the Judging phase.
        QPushButton *b = make.button<FocusFrameButton>(Panel3D1, name, judging.at(j),
                                                       {7680 + 660.0 * j, 5254, 540, 540}, Fonts::sans(9.75, true));
        connect(b, &QPushButton::clicked, this, [this, j] { JudgeAnswer(j); });
        b->setAutoDefault(true);
        b->hide();
        Command4[size_t(j)] = b;
    }
}

void Form9::buildOptions()
{
    ControlFactory &make = controls();
    const QFont frameFont = Fonts::sans(8.25, true);
    const QFont optionFont = Fonts::sans(8.25);

    auto optionPanel = [&](const QString &name, const TwipsRect &r) {
        Panel3D *p = make.panel(Panel3D1, name, r);
        p->setBevelWidth(2);
        return p;
    };
    auto group = [&](Panel3D *panel, const QString &name, const QString &caption) {
        const QRect inner = panel->rect();
        // The frame fills its panel less a 75-twip margin at each side, 30 twips above and 60
        // below. That is why the width loses 150 and the height loses 90.
        return make.frame(
            panel, name, caption,
            {75, 30, ControlFactory::twipsOf(inner.width()) - 150, ControlFactory::twipsOf(inner.height()) - 90},
            frameFont);
    };

    Panel3D12 = optionPanel(QStringLiteral("Panel3D12"), {345, 6351, 2655, 756});
    Frame3D3 = group(Panel3D12, QStringLiteral("Frame3D3"), QStringLiteral("&Question Difficulty"));
    const QStringList difficulties{"Multiple Choice", "None"};
    const double difficultyLefts[] = {60, 1620};
    const double difficultyWidths[] = {1500, 800};
    for (int i = 0; i < 2; ++i) {
        QRadioButton *o = make.option(Frame3D3, ControlFactory::indexed(QStringLiteral("Option3D3"), i),
                                      difficulties.at(i), {difficultyLefts[i], 300, difficultyWidths[i], 300}, optionFont);
        // Only the button turning on runs the handler, so one change calls ChooseDifficulty once
        // and not again for the button turning off.
        connect(o, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                ChooseDifficulty(i);
        });
        Option3D3[size_t(i)] = o;
    }

    Panel3D13 = optionPanel(QStringLiteral("Panel3D13"), {2985, 6351, 3435, 756});
    Frame3D1 = group(Panel3D13, QStringLiteral("Frame3D1"), QStringLiteral("Question &Level"));
    const QStringList levels{"1", "2", "3", "4", "Computer Selects"};
    for (int i = 0; i < 5; ++i) {
        QRadioButton *o = make.option(Frame3D1, ControlFactory::indexed(QStringLiteral("Option3D1"), i), levels.at(i),
                                      {45 + 400.0 * i, 300, i == 4 ? 1600.0 : 400.0, 300}, optionFont);
        connect(o, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                ChooseLevel(i);
        });
        Option3D1[size_t(i)] = o;
    }

    SSPanel4 = optionPanel(QStringLiteral("SSPanel4"), {6405, 6351, 2910, 756});
    SSFrame1 = group(SSPanel4, QStringLiteral("SSFrame1"), QStringLiteral("Question &Topics"));
    const QStringList modes{"Once", "Between Players"};
    const double modeLefts[] = {60, 900};
    const double modeWidths[] = {800, 1800};
    for (int i = 0; i < 2; ++i) {
        QRadioButton *o = make.option(SSFrame1, ControlFactory::indexed(QStringLiteral("Option3D2"), i), modes.at(i),
                                      {modeLefts[i], 300, modeWidths[i], 300}, optionFont);
        connect(o, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                ChooseTopicMode(i);
        });
        Option3D2[size_t(i)] = o;
    }
}

void Form9::buildMenus()
{
    mOBP = ControlFactory::item(mO, QStringLiteral("mOBP"), QStringLiteral("&Background Picture"));
    mOBP->setVisible(false);
    mOI = ControlFactory::item(mO, QStringLiteral("mOI"), QStringLiteral("Panel P&icture"));
    ControlFactory::separator(mO, QStringLiteral("mO1"));

    mOQ1 = ControlFactory::menu(mO, QStringLiteral("mOQ1"), QStringLiteral("&Question Difficulty"));
    mOQ1M = ControlFactory::item(mOQ1, QStringLiteral("mOQ1M"), QStringLiteral("&Multiple Choice"),
                                 [this] { selectOption(Option3D3[0], {}); }, true);
    mOQ1N = ControlFactory::item(mOQ1, QStringLiteral("mOQ1N"), QStringLiteral("&None"),
                                 [this] { selectOption(Option3D3[1], {}); }, true);
    // These first checks match the first radio button of each group. afterLoad's selectOption
    // calls then keep menu and buttons in step.
    mOQ1M->setChecked(true);
    ControlFactory::separator(mO, QStringLiteral("mO2"));

    mOQ2 = ControlFactory::menu(mO, QStringLiteral("mOQ2"), QStringLiteral("Question &Level"));
    const QStringList levelNames{"mOQ210", "mOQ220", "mOQ230", "mOQ240", "mOQ2Com"};
    const QStringList levelCaptions{"&1", "&2", "&3", "&4", "&Computer Selects"};
    for (int i = 0; i < 5; ++i)
        mOQ2Items[size_t(i)] = ControlFactory::item(mOQ2, levelNames.at(i), levelCaptions.at(i),
                                                    [this, i] { selectOption(Option3D1[size_t(i)], {}); }, true);
    mOQ2Items[0]->setChecked(true);
    ControlFactory::separator(mO, QStringLiteral("mO3"));

    mOT = ControlFactory::menu(mO, QStringLiteral("mOT"), QStringLiteral("Question &Topics"));
    mOTO = ControlFactory::item(mOT, QStringLiteral("mOTO"), QStringLiteral("&Once"),
                                [this] { selectOption(Option3D2[0], {}); }, true);
    mOTB = ControlFactory::item(mOT, QStringLiteral("mOTB"), QStringLiteral("&Between Players"),
                                [this] { selectOption(Option3D2[1], {}); }, true);
    mOTO->setChecked(true);
    ControlFactory::separator(mO, QStringLiteral("mO4"));

    mOS = ControlFactory::item(mO, QStringLiteral("mOS"), QStringLiteral("&Start"), [this] { StartGame(); });
    mOY = ControlFactory::item(mO, QStringLiteral("mOY"), QStringLiteral("&Yes"), [this] { JudgeAnswer(0); });
    mONo = ControlFactory::item(mO, QStringLiteral("mONo"), QStringLiteral("&No"), [this] { JudgeAnswer(1); });
    const auto tail = addMenuTail({.soundSeparator = "mO5",
                                   .sound = "mOSO",
                                   .soundCommand = [this] { ActivityWindow::ShowSoundWindow(); },
                                   .exitSeparator = "mO6",
                                   .exit = "mOExit"});
    mOSO = tail.sound;
    mOExit = tail.exit;
    mH = tail.help;
}

// ---------------------------------------------------------------------------------------------
// Load, Activate, Unload

QWidget *Form9::contentPanel() const
{
    return SSPanel5;
}

quint32 Form9::referenceColor() const
{
    // Every reset of a panel or square paints with this colour, so changing Frame1's back colour
    // changes them all.
    return BackColor(Frame1);
}

PanelColorValues Form9::panelColorValues() const
{
    PanelColorValues values;
    // Only the board panel and the content panel are coloured through these values.
    values.targets = {Panel3D1, SSPanel5};
    values.reference = referenceColor();
    values.fallback = kFallbackPanelColor;
    return values;
}

ActivityWindow::FrameValues Form9::frameValues() const
{
    FrameValues values;
    values.restoresOnActivate = false;
    return values;
}

void Form9::selectOption(QRadioButton *button, const std::function<void()> &onSelected)
{
    // Selected by code or by a menu item: the button's handling runs once, also when the
    // button was selected already (which only puts its menu mark back).
    if (!button->isChecked()) {
        // Checking an unchecked button already runs its handler through the toggled connection, so
        // returning here keeps it from running twice.
        button->setChecked(true);
        return;
    }
    if (onSelected)
        onSelected();
    else
        emit button->toggled(true);
}

void Form9::afterLoad()
{
    // The game is rebuilt before the questions are loaded, because the reset also empties the
    // topic lists.
    game_.ResetGameState();
    // The shared scratch values the game's reset empties.
    HINFO1::ScratchInteger = 0;
    HINFO1::ScratchNumber = 0;
    game_.loadQuestionFiles();
    // The loading error shows at most once per opening; giveUpQuestion sets this flag when it
    // shows it.
    loadingErrorShown_ = false;

    // Level 1 and topics Once are selected through their handlers, so game_ and the menu checks
    // agree with the buttons.
    selectOption(Option3D1[0], {});
    selectOption(Option3D2[0], {});
    const quint32 reference = referenceColor();
    for (Panel3D *p : Panel3D4)
        p->setBackColor(reference);
    // Selecting Multiple Choice here also restores the four answer panels and the question hint
    // through ChooseDifficulty.
    SetDefaultGameOptions();
    mOI->setVisible(false);
    for (Panel3D *p : {SSPanel2, SSPanel3, SSPanel4, Panel3D3, Panel3D5, Panel3D7, Panel3D12, Panel3D13})
        p->setBackColor(reference);
    for (TicTacToeSquare *square : SSPanel1)
        square->setBackColor(reference);
    // In NoGame, Start, the option frames and their menus, and the sound item are enabled, and the
    // Yes and No buttons are hidden.
    setPhase(Phase::NoGame);
}

void Form9::SetDefaultGameOptions()
{
    game_.SetDefaultGameOptions();
    selectOption(Option3D3[0], {});
}

void Form9::layOutOnActivate()
{
    // In design units: the scaler keeps them in proportion in full-screen display.
    const TwipsRect board = controls().twips(Panel3D1);
    const double h = board.height;
    const double w = board.width;
    const TwipsRect first = controls().twips(Panel3D4[0]);
    // The answer panels are placed relative to the board's size: the top-left one at 68.6% of its
    // height and 11.3% of its width.
    const double top0 = h * 0.686;
    const double left0 = w * 0.113;
    const double width = first.width;
    const double height = first.height;
    // Neighbouring panels overlap by 15 twips so their borders share a line. For example, a
    // 746-twip height puts the lower row at top0 + 731, the same step as the design grid.
    const double tops[] = {top0, top0, top0 + height - 15, top0 + height - 15};
    const double lefts[] = {left0, left0 + width - 15, left0, left0 + width - 15};
    for (int i = 0; i < 4; ++i)
        controls().placeExact(Panel3D4[size_t(i)], {lefts[i], tops[i], width, height});
    for (QPushButton *b : Command4) {
        // Yes and No keep their left edge, move to 73.5% of the board height, and are raised above
        // the answer panels.
        controls().move(b, controls().twips(b).left, h * 0.735);
        b->raise();
    }
}

void Form9::afterActivate()
{
    // A window activated before its content showed found no control to give the focus to: the
    // first in the tab order takes it then, as where the content shows first. Never during a
    // game, where Enter or Space on a square would make a move nobody chose.
    if (!focusWidget() && phase_ == Phase::NoGame)
        focusNextChild();
}

void Form9::showEvent(QShowEvent *event)
{
    ActivityWindow::showEvent(event);
    // The board is played from the keyboard as much as by mouse: the control with the focus shows
    // it from the first picture on, not only once a key has moved it. Each showing forgets it.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void Form9::beforeUnload()
{
    // Unloading leaves the game and the shared HINFO1 values as loading finds them, including the
    // correct-answer flag.
    game_.ResetGameState();
    HINFO1::ScratchInteger = 0;
    HINFO1::ScratchNumber = 0;
    HINFO1::CorrectFilePicked = 0;
}

void Form9::ShowSoundWindow()
{
    openModal(QStringLiteral("Form2"));
}

// ---------------------------------------------------------------------------------------------
// Options

void Form9::ChooseDifficulty(int index)
{
    game_.ChooseDifficulty(index);
    // The menu checks follow the same rule as game_.ChooseDifficulty: 1 means None, and any other
    // index means Multiple Choice.
    mOQ1N->setChecked(index == 1);
    mOQ1M->setChecked(index != 1);
    if (index == 1) {
        // With None the answer panels go away, and the lower panel invites the reveal click or the
        // D key.
        for (Panel3D *p : Panel3D4)
            p->hide();
        Panel3D7->setCaption(QStringLiteral("After Question is Displayed in Panel Above\r"
                                            "(Click Here or Press D to Display Correct Answer)"));
    } else {
        const QStringList designCaptions{"Possible", "Answers Will", "Be Displayed", "Here"};
        for (int i = 0; i < 4; ++i) {
            // Captions and looks are cleared first, so no colour or emphasis from the last
            // question remains before the design captions return.
            Panel3D4[size_t(i)]->setCaption(QString());
            setAnswerPanelLook(i, referenceColor(), Colors::QBColor(0), false);
            Panel3D4[size_t(i)]->show();
        }
        for (int i = 0; i < 4; ++i)
            Panel3D4[size_t(i)]->setCaption(designCaptions.at(i));
    }
    // The question on show is withdrawn; AnswerClick and RevealAnswer treat the hint caption as
    // "no question open".
    Label2->hide();
    Panel3D3->setCaption(questionPanelHint());
    // Recomputed here because Panel3D7's enabled state depends on the difficulty.
    showCommands();
}

void Form9::ChooseLevel(int index)
{
    // Indexes out of range are ignored here, before game_.ChooseLevel would clamp them to a level.
    if (index < 0 || index > 4)
        return;
    game_.ChooseLevel(index);
    for (QAction *item : mOQ2Items)
        item->setChecked(false);
    mOQ2Items[size_t(index)]->setChecked(true);
}

void Form9::ChooseTopicMode(int index)
{
    // The mode lives only in the radio buttons; the answer handlers read Option3D2[1] to deal the
    // topics again after each question.
    mOTO->setChecked(index == 0);
    mOTB->setChecked(index == 1);
}

// ---------------------------------------------------------------------------------------------
// Start and the board

void Form9::showCommands(QWidget *focus)
{
    const bool noGame = phase_ == Phase::NoGame;
    // While a question is open its difficulty and level stay as they are; the topics never lock.
    const bool open = phase_ == Phase::Asking || phase_ == Phase::Judging;
    const bool judging = phase_ == Phase::Judging;
    for (QPushButton *b : Command4) {
        // Entering Judging shows Yes and No and raises them above the answer panels they overlap.
        if (judging && b->isHidden()) {
            b->show();
            b->raise();
        }
    }
    // Each control is enabled when its flag is true: Start only with no game, the difficulty and
    // level frames only while no question is open, and the reveal panel only with the None
    // difficulty.
    const std::pair<QWidget *, bool> controls[] = {{Command2, noGame},
                                                   {Frame3D3, !open},
                                                   {Frame3D1, !open},
                                                   {Panel3D7, game_.QuestionDifficulty == DifficultyNone}};
    const std::pair<QAction *, bool> items[] = {
        {mOS, noGame}, {mOQ1->menuAction(), !open}, {mOQ2->menuAction(), !open}, {mOSO, noGame}};
    setCommandStates(controls, items, [focus] {
        if (focus)
            focus->setFocus(Qt::OtherFocusReason);
    });
    // Toolbar button "17" follows Start: it is enabled only with no game.
    Toolbar1->setButtonEnabled(QStringLiteral("17"), noGame);
    if (!judging)
        for (QPushButton *b : Command4)
            b->hide();
    // The menu's Yes and No follow judgeItemsShown_ and not the phase, so RevealAnswer and
    // JudgeAnswer decide when they show.
    mOY->setVisible(judgeItemsShown_);
    mONo->setVisible(judgeItemsShown_);
}

void Form9::setPhase(Phase phase, QWidget *focus)
{
    phase_ = phase;
    showCommands(focus);
}

void Form9::settleQuestion()
{
    // Only an open question moves on to Choosing. A game that ended inside takeSquare is already
    // in NoGame and stays there.
    if (phase_ == Phase::Asking || phase_ == Phase::Judging)
        setPhase(Phase::Choosing);
}

void Form9::setScaledFont(QWidget *w, const QFont &font)
{
    // Controls the scaler holds get a design font through it, so the scaler keeps their size in
    // proportion; other controls take the font directly.
    if (vsElasticLight1->isCaptured(w))
        vsElasticLight1->setDesignFont(w, font);
    else
        w->setFont(font);
}

void Form9::StartGame()
{
    SSPanel2->setForeColor(Colors::QBColor(0));
    // Captions are cleared first, so showSquares, which skips unchanged captions, rewrites every
    // square with the new deal's font and colours.
    for (TicTacToeSquare *square : SSPanel1)
        square->setCaption(QString());
    clearQuestionArea();
    game_.StartGame();
    showTurn();
    // The turn text and colour are set before the squares are drawn, so the first player shows as
    // soon as the board does.
    ShowTurnColour();
    showSquares();
    // However Start came, the window takes the focus: left on a square or Exit, or handed on
    // down the tab chain as Start goes off, a stray Enter or Space would take a square or end
    // the game. The window takes the answer keys itself.
    setPhase(Phase::Choosing, this);
}

void Form9::clearQuestionArea()
{
    for (Panel3D *p : Panel3D4) {
        p->setCaption(QString());
        p->setBackColor(referenceColor());
    }
    // The hint caption marks "no question open" for AnswerClick and RevealAnswer.
    Panel3D3->setCaption(questionPanelHint());
    Label2->hide();
    Panel3D7->setCaption(QString());
}

void Form9::showTurn()
{
    SSPanel2->setCaption(game_.Board.TurnText);
}

void Form9::ShowTurnColour()
{
    // X's turn shows in colour 1 and O's in colour 0, the same colours their marks get on the
    // board.
    SSPanel2->setForeColor(Colors::QBColor(game_.Board.TurnText == TicTacToeBoard::XTurn ? 1 : 0));
}

void Form9::showSquares()
{
    for (int s = 0; s < TicTacToeBoard::SquareCount; ++s) {
        TicTacToeSquare *square = SSPanel1[size_t(s)];
        const QString &caption = game_.Board.Captions[size_t(s)];
        // A square whose caption is unchanged keeps its font and colours, including a win
        // highlight or the colour of a mark.
        if (caption == square->caption())
            continue;
        const bool mark = game_.Board.isTaken(s);
        // A mark shows in 36 points and a topic in 12.
        setScaledFont(square, Fonts::sans(mark ? 36 : 12, true));
        square->setCaption(caption);
        // A taken square keeps the fore colour that takeSquare gave it just before calling here.
        if (!mark) {
            square->setForeColor(Colors::QBColor(0));
            square->setBackColor(referenceColor());
        }
    }
}

void Form9::AssignTopics()
{
    game_.Board.AssignTopics();
    for (int s = 0; s < TicTacToeBoard::SquareCount; ++s) {
        if (game_.Board.isTaken(s))
            continue;
        // Every free square is dealt afresh, also one whose caption comes out the same.
        SSPanel1[size_t(s)]->setForeColor(Colors::QBColor(0));
        // Squares already taken keep their mark and colours; showSquares then writes only the
        // captions that changed.
        SSPanel1[size_t(s)]->setBackColor(referenceColor());
    }
    showSquares();
}

void Form9::passTurn()
{
    game_.Board.PassTurn();
    showTurn();
    ShowTurnColour();
}

void Form9::takeSquare()
{
    const int s = game_.CurrentSquare;
    // The mover is read before TakeSquare passes the turn, so the square takes the colour of the
    // player who won it: 1 for X, 0 for O.
    const bool x = game_.Board.isXTurn();
    const GameEnd end = game_.Board.TakeSquare(s);
    SSPanel1[size_t(s)]->setForeColor(Colors::QBColor(x ? 1 : 0));
    showSquares();
    showTurn();
    ShowTurnColour();
    // A game end is painted after the square, so the final mark is on the board before the winning
    // line is highlighted.
    showGameEnd(end);
}

void Form9::showGameEnd(const GameEnd &end)
{
    switch (end.result) {
    case GameResult::None:
        return;
    case GameResult::XWins:
    case GameResult::OWins: {
        const bool x = end.result == GameResult::XWins;
        // The winning line's squares get the win colour, and the turn panel takes the winner's
        // colour.
        for (int s : end.line)
            SSPanel1[size_t(s)]->setBackColor(Colors::QBColor(12));
        SSPanel2->setForeColor(Colors::QBColor(x ? 1 : 0));
        // Only the winner's count is refreshed from Scores, at index 0 for X and 1 for O.
        Label1[x ? 0 : 1]->setText(QString::number(game_.Board.Scores[x ? 0 : 1]));
        break;
    }
    case GameResult::Cat:
        // A cat game colours the whole board, and its count lives at index 2.
        for (TicTacToeSquare *square : SSPanel1)
            square->setBackColor(Colors::QBColor(13));
        SSPanel2->setForeColor(Colors::QBColor(5));
        Label1[2]->setText(QString::number(game_.Board.Scores[2]));
        break;
    }
    // Every end returns to NoGame, which enables Start again. showTurn then displays the result
    // text that CheckGameEnd put in TurnText.
    setPhase(Phase::NoGame);
    showTurn();
}
