// The crossword window: its Load and Activate, its state and the round control. The controls
// are made in crossword_controls.cpp, the board in crossword_board.cpp, focus and keys in
// crossword_keys.cpp and the handlers of letter entry, checking, word help and reveal in
// crossword_handlers.cpp; the round itself is the widget-free CrosswordRound.
#include "activities/crossword/crossword_window_private.h"

#include "platform/colors.h"
#include "core/cp1252.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/panel3d.h"
#include "platform/services.h"
#include "core/vb.h"
#include "shared/command_states.h"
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

Form25::PuzzleLoader &CrosswordLook::puzzleLoader()
{
    static Form25::PuzzleLoader loader = [](CrosswordPuzzle &p) { LoadBuiltInPuzzle(p); };
    return loader;
}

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
    // The reset leaves no puzzle in use and three word helps a puzzle.
    ResetCrosswordState();
    SetResultPanelsVisible(false);
    for (Panel3D *bar : Panel3D15)
        bar->hide();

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

// =============================================================================================
// Activate, Unload and the state

void Form25::layOutOnActivate()
{
    // The board is laid out once, at the first activation; later ones (after Sound
    // Information) keep the level and the board the user has.
    if (!boardLaidOutAtActivation_) {
        boardLaidOutAtActivation_ = true;
        LayOutBoard(round_.PuzzleLevel);
    }
    Panel3D27->move(Panel3D7_1->width() / 2 - Panel3D27->width() / 2, Panel3D7_1->height() / 2 - Panel3D27->height() / 2);
}

void Form25::afterActivate()
{
    if (Command1->isVisibleTo(this))
        focusTo(Command1);
}

void Form25::beforeUnload()
{
    ResetCrosswordState();
    setRoundMark(QString());
}

void Form25::ResetCrosswordState()
{
    HINFO1::ScratchInteger = 0;
    round_.reset();
    ActiveList = 0;
    SavedActiveList = 0;
    WordIndex = 0;
    WordDirection = 0;
    ResultsShownMark = 0;
    AcrossListIndex = 0;
    DownListIndex = 0;
    CellChoiceCounter = 0;
    LastClickedNumber = 0;
    HighlightDirection = 0;
    HighlightStart = 0;
    HighlightLimit = 0;
    HINFO1::ScratchNumber = 0;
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

QAction *Form25::menuItem(const QString &name) const
{
    return findChild<QAction *>(name);
}

// =============================================================================================
// Board and puzzle selection

void Form25::setCellLetter(int i, const QString &text)
{
    round_.setLetter(i, text);
    board_->showLetter(i);
}

void Form25::LayOutBoard(int level)
{
    HINFO1::ShowBusyPointer();
    round_.setLevel(level);
    List1->clear();
    List2->clear();
    board_->hide();
    Panel3D7_1->hide();
    mOPL1->setChecked(level == 0);
    mOPL2->setChecked(level != 0);
    // Level 1 starts from an empty board; Level 2 covers every cell with its own puzzle.
    if (level == 0)
        round_.clearLetters();
    board_->layOut();
    WordIndex = 0;
    WordDirection = 0;
    HighlightDirection = 0;
    Panel3D7_1->show();
    board_->show();
    HINFO1::ShowDefaultPointer();
}

void Form25::ClearBoard()
{
    round_.clearLetters();
    board_->clear();
}

void Form25::NumberBoard()
{
    board_->number();
}

void Form25::Puz2222()
{
    if (round_.Puzzle.PuzzleLevel == 1 && round_.Puzzle.PuzzleNumber >= 16 && round_.Puzzle.PuzzleNumber <= 20)
        LoadBuiltInPuzzle(round_.Puzzle);
}

void Form25::SelectPuzzle()
{
    HINFO1::ShowBusyPointer();
    {
        const QSignalBlocker b1(List1), b2(List2);
        List1->clear();
        List2->clear();
    }
    round_.Puzzle.ClearLists();
    ClearBoard();
    HighlightDirection = 0;
    CellChoiceCounter = 0;
    LastClickedNumber = 0;
    if (round_.cycleUsedUp()) {
        round_.restartCycle();
        if (!showAllDisplayed(QStringLiteral("Puzzles for this Subject and Level")))
            return;
    }
    const int n = round_.drawPuzzleNumber([] { return Services::random().uniform(); });
    round_.loadPuzzle(n, puzzleLoader());

    const QSignalBlocker b1(List1), b2(List2);
    for (int k = 1; k < round_.DownEndIndex; ++k) {
        const PuzzleWord &w = round_.Puzzle.DownWords[size_t(k)];
        List2->addItem(w.NumberLabel + QStringLiteral(" - ") + w.Clue);
    }
    for (int k = 1; k < round_.AcrossEndIndex; ++k) {
        const PuzzleWord &w = round_.Puzzle.AcrossWords[size_t(k)];
        List1->addItem(w.NumberLabel + QStringLiteral(" - ") + w.Clue);
    }
    List1->setCurrentRow(-1);
    List2->setCurrentRow(-1);
    // Refilled lists keep the last puzzle's scroll position unless told otherwise.
    List1->scrollToTop();
    List2->scrollToTop();
    NumberBoard();
    HINFO1::ShowDefaultPointer();
}

// =============================================================================================
// Round control

void Form25::StartRound()
{
    setRoundMark(QStringLiteral("S"));
    // The puzzle panel covers an open options panel: the commands count it closed.
    optionsPanel_ = OptionsPanel::Closed;
    started_ = true;
    wordHelpOffered_ = false;
    {
        const QSignalBlocker b1(List1), b2(List2);
        List1->clear();
        List2->clear();
    }
    Label9->hide();
    Panel3D16->show();
    Panel3D16->raise();
    setPhase(Phase::Choosing, Command5);
    WordIndex = 0;
    WordDirection = 0;
    HighlightDirection = 0;
    if (!survives([this] { SelectPuzzle(); }))
        return;
    ResultsShownMark = 1;
    ActiveList = 0;
    Command1->setText(QStringLiteral("&Next"));
    setInfoCaption(QStringLiteral("Information Panel"));
    SetResultPanelsVisible(false);
}

void Form25::UsePuzzle()
{
    Command4->setText(QStringLiteral("&Word Help"));
    if (round_.WordHelpLimit > 0)
        wordHelpOffered_ = true;
    Panel3D16->hide();
    round_.usePuzzle();
    setPhase(Phase::Playing);
    setInfoCaption(QStringLiteral("Start"));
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
    wordHelpOffered_ = true;
    // A reveal's phase lasts until Start has had the focus, which this gives it.
    setPhase(phase_ == Phase::Revealing ? Phase::Revealed : Phase::Idle, Command1);
    Command4->setText(QStringLiteral("&Word Help Op"));
    ActiveList = 0;
    ButtonTabStopsOn();
    setTabStop(List1, false);
    setTabStop(List2, false);
}

void Form25::setPhase(Phase phase, QWidget *focus)
{
    phase_ = phase;
    showCommands(focus);
}

void Form25::showCommands(QWidget *focus)
{
    const bool idle = phase_ == Phase::Idle || phase_ == Phase::Revealed;
    // A reveal and a solved puzzle's celebration keep the puzzle's commands; Sound comes back
    // with the celebration.
    const bool playing = phase_ == Phase::Playing || phase_ == Phase::Revealing || phase_ == Phase::Solved;
    const bool optionsOpen = optionsPanel_ != OptionsPanel::Closed;
    const bool checking = playing && !optionsOpen;
    const bool choicesOpen = idle && (!optionsOpen || phase_ == Phase::Revealed);
    const bool drawing = phase_ == Phase::Choosing && !optionsOpen;
    const bool starting = idle && !optionsOpen;
    const std::pair<QWidget *, bool> buttons[] = {{Command1, idle},
                                                  {Command3, checking},
                                                  {Command4, wordHelpOffered_},
                                                  {Frame3D1, choicesOpen},
                                                  {Frame1, choicesOpen}};
    const std::pair<QAction *, bool> items[] = {
        {mOChk, checking}, {mOWH, wordHelpOffered_},
        {mOEnd, playing},  {mOUse, drawing},
        {mONew, drawing},  {mOS, starting},
        {mON, starting},   {mOPL, idle && optionsPanel_ != OptionsPanel::FromMenu},
        {mOW, true}};
    setCommandStates(buttons, items, [this, focus] {
        if (focus)
            focusTo(focus);
    });
    Toolbar1->setButtonEnabled(QStringLiteral("17"), idle || phase_ == Phase::Solved);
    mOS->setVisible(!started_);
    mON->setVisible(started_);
    mOW->setVisible(!playing);
    mOWH->setVisible(playing);
}

void Form25::setWordHelpOffered(bool on)
{
    wordHelpOffered_ = on;
    showCommands();
}

void Form25::setInfoCaption(const QString &text)
{
    Panel3D12->setCaption(text);
}

