#pragma once
// The Crossword Puzzles window: a board of 104 or 144 cells, the Across and Down clue lists, the
// round control (Start / Use Puzzle / Next), letter entry through the entry box, checking, word
// help and the reveal of all words.

#include "activities/crossword/crossword_board.h"
#include "core/crossword_catalogue.h"
#include "activities/crossword/crossword_round.h"
#include "shared/activity_window.h"

#include <array>
#include <functional>

class FittingButton;
class Panel3D;
class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

class Form25 : public ActivityWindow {
    Q_OBJECT
public:
    explicit Form25(QWidget *parent = nullptr);
    ~Form25() override;

    // Where puzzles come from: the built-in catalogue unless a test puts its own in place.
    using PuzzleLoader = std::function<void(CrosswordPuzzle &)>;
    static void setPuzzleLoader(PuzzleLoader loader);

    static constexpr quint32 BlockedCellColor = CrosswordBoard::BlockedCellColor;
    static constexpr int PuzzleCycleSize = 20;
    static constexpr int CellCount = 144;

    // Round control
    void StartRound();
    void UsePuzzle();
    void NextPuzzle();
    void EndRound();
    // Puzzle selection and board
    void SelectPuzzle();
    // Loads Level 2 puzzles 16 to 20 only (the part of the catalogue other windows may ask for).
    void Puz2222();
    void LayOutBoard(int level);
    void ClearBoard();
    void NumberBoard();
    // Word choice
    void PickWordAtCell(int cell);
    void HighlightWord();
    void PlaceEntry();
    void ShowNotStartedWarning();
    void ClearClueSelections();
    void AllTabStopsOff();
    void ClueTabStopsOn();
    void ButtonTabStopsOn();
    // Letter entry
    void ApplyEntryKey(int code); // -1: no key
    void FocusEntryBox();
    // Checking
    // Run by View Puzzle Words, the check queues no Down key for the list: the key would arrive
    // while the question is up and move the list on under the reveal.
    void CheckPuzzle(bool forReveal = false);
    void HideCheckResults();
    void SetResultPanelsVisible(bool visible);
    // Whole part of (part / whole + 0.005) x 100.
    static int AccuracyPercent(int part, int whole);
    // Word help
    // From Command10 or mOW the command toggles the panel; from the Word Help button it opens it.
    void OpenWordHelpOptions(bool fromWordHelpButton = false);
    void CloseWordHelpOptions();
    void IncreaseWordHelpLimit();
    void DecreaseWordHelpLimit();
    void GiveWordHelp();
    // Reveal and options
    void RevealAllWords();
    void ChooseSubject(int index);
    void ToggleWordHelpOptionMark();
    void ResetCrosswordState();

    // Read access for tests and the board's painting.
    const CrosswordPuzzle &puzzle() const { return round_.Puzzle; }
    const CrosswordRound &round() const { return round_; }
    Panel3D *cell(int i) const { return board_->cell(i); }
    QString shownLetter(int i) const { return board_->shownLetter(i); }
    quint32 letterColor(int i) const { return board_->letterColor(i); }
    quint32 cellColor(int i) const { return board_->cellColor(i); }
    QAction *menuItem(const QString &name) const;
    // Puts a letter on the board (the model and the cell).
    void setCellLetter(int i, const QString &text);

    // Window state (names as the window's handlers use them)
    int PuzzleSubject = 1;
    int ActiveList = 0;
    int SavedActiveList = 0;
    int ResultsShownMark = 0;
    int WordIndex = 0;
    int WordDirection = 0;
    int HighlightDirection = 0;
    int HighlightStart = 0;
    int HighlightLimit = 0;
    int EntryListPosition = 0;
    int AcrossListIndex = 0;
    int DownListIndex = 0;
    int SelectFirstDownClue = 0;
    int LastClickedNumber = 0;
    int CellChoiceCounter = 0;
    int RevealMark = 0;
    double SavedInfoFontSize = 0;

protected:
    void buildControls() override;
    QWidget *contentPanel() const override;
    PanelColorValues panelColorValues() const override;
    void afterLoad() override;
    void layOutOnActivate() override;
    void afterActivate() override;
    void beforeUnload() override;
    void keyPressEvent(QKeyEvent *e) override;
    bool filterEvent(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildFrame();
    void buildStrip();
    void buildBoard();
    void buildClueLists();
    void buildChoices();
    void buildInformationPanel();
    void buildCommands();
    void buildPuzzleChoice();
    void buildWordHelpOptions();
    // The check's steps: its bars, then the counts of a puzzle not yet right, or the solved one's.
    void showCheckBars(const CrosswordRound::Check &result);
    void showCheckMistakes(bool forReveal);
    void celebrateSolvedPuzzle();
    QPushButton *makeButton(const QString &name, const QString &caption, QWidget *parent, double l,
                            double t, double w, double h);
    Panel3D *makePanel(const QString &name, QWidget *parent, double l, double t, double w, double h);

    // Where the round stands for its commands: no puzzle (Start or Next offered), a drawn puzzle
    // waiting to be used, a puzzle in use, its words being revealed, a revealed one until Start
    // has had the focus (opening the options then leaves the subject and level open), or a solved
    // one being celebrated.
    enum class Phase { Idle, Choosing, Playing, Revealing, Revealed, Solved };
    // The word-help options panel, and which command opened it: the menu's locks the level too.
    enum class OptionsPanel { Closed, FromButton, FromMenu };
    // Sets every command's enabled state (and which of the menu items that take turns shows) from
    // the phase, the options panel, whether word help is on offer and whether a round was begun;
    // `focus` takes the focus before any command goes off. Each change of them is followed by it.
    void showCommands(QWidget *focus = nullptr);
    // The one way the phase changes: the commands follow at once.
    void setPhase(Phase phase, QWidget *focus = nullptr);
    void setWordHelpOffered(bool on);

    // Focus: the handlers of a control's GotFocus, run when code or the user moves the focus in.
    void focusTo(QWidget *w);
    void gotFocus(QWidget *w);
    void listGotFocus(int which);
    void chooseSelectedClue(int which);
    void listKeyPress(int which, int code);
    void entryBoxClick();
    void entryBoxShiftArrow(int key);
    void boardClick(int i);
    void setInfoCaption(const QString &text);
    void setTabStop(QWidget *w, bool on);
    void setRoundMark(const QString &mark);
    QString roundMark() const;
    QListWidget *currentWordList() const;
    void selectListRow(QListWidget *list, int row);
    void deselectListRow(QListWidget *list, int row);

    CrosswordRound round_;
    bool boardLaidOutAtActivation_ = false;
    QWidget *focusSeen_ = nullptr;
    bool listPressChanged_ = false;
    bool keepResults_ = false;
    Phase phase_ = Phase::Idle;
    OptionsPanel optionsPanel_ = OptionsPanel::Closed;
    bool wordHelpOffered_ = true;
    bool started_ = false; // a round was begun: the menu offers Next in place of Start

    // Controls by their names
    Panel3D *SSPanel1 = nullptr;
    Panel3D *Panel3D1 = nullptr;
    Panel3D *Panel3D2 = nullptr;
    std::array<Panel3D *, 7> Panel3D3{};
    Panel3D *Panel3D4 = nullptr;
    Panel3D *Panel3D7_1 = nullptr; // the board frame
    CrosswordBoard *board_ = nullptr; // Panel3D7(0), the grid of the cells Panel3D14 with their letters
    Panel3D *Panel3D8 = nullptr;
    Panel3D *Panel3D11 = nullptr;
    Panel3D *Panel3D12 = nullptr; // InfoPanel
    std::array<Panel3D *, 3> Panel3D15{};
    Panel3D *Panel3D16 = nullptr;
    Panel3D *Panel3D19 = nullptr;
    Panel3D *Panel3D20 = nullptr;
    Panel3D *Panel3D21 = nullptr;
    Panel3D *Panel3D23 = nullptr;
    Panel3D *Panel3D24 = nullptr;
    Panel3D *Panel3D27 = nullptr;
    std::array<QLabel *, 6> Label1{};
    QLabel *Label2 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label9 = nullptr;
    QListWidget *List1 = nullptr;
    QListWidget *List2 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *Command6 = nullptr;
    QPushButton *Command7 = nullptr;
    QPushButton *Command8 = nullptr;
    QPushButton *Command9 = nullptr;
    QPushButton *Command10 = nullptr;
    QPushButton *Command11 = nullptr;
    FittingButton *Command3D1 = nullptr;
    QGroupBox *Frame3D1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    std::array<QRadioButton *, 2> Option3D1{};
    std::array<QRadioButton *, 2> Option3D2{};

    QAction *mOP = nullptr;
    QAction *mOPO = nullptr;
    QAction *mOPL = nullptr;
    QAction *mOPL1 = nullptr;
    QAction *mOPL2 = nullptr;
    QAction *mOChk = nullptr;
    QAction *mOW = nullptr;
    QAction *mOWH = nullptr;
    QAction *mOUse = nullptr;
    QAction *mONew = nullptr;
    QAction *mOS = nullptr;
    QAction *mON = nullptr;
    QAction *mOEnd = nullptr;
    QAction *mOExit = nullptr;
    QAction *mH = nullptr;
};
