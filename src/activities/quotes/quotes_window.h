#pragma once
// The Famous Quotes window: the words of a quote put back in order in word boxes, in Two Panels,
// One Panel or Word Entry, with a round timer and a choice of quote. The rules live in
// QuotesGame; this class shows its state and runs the window's commands.

#include "activities/quotes/quotes_game.h"
#include "shared/activity_window.h"

#include <QList>

#include <array>

class FlexGrid;
class Panel3D;
class QAction;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

class Form44 : public ActivityWindow {
    Q_OBJECT
public:
    explicit Form44(QWidget *parent = nullptr);

    const QuotesGame &game() const { return game_; }
    QuotesGame &gameForTesting() { return game_; }

    // Commands, by the names they go by.
    void OnePanelCommand();
    void TwoPanelsCommand();
    void RoundButtonClick(); // the Click of Command1
    void TickRoundTimer();   // the Timer event of Timer1
    void OpenDisplayOptions();
    void CloseDisplayOptions();
    void ChooseDisplayOption(int index);
    void SetTimerOption(int index);
    void SetWordsPerBox(int index);
    void SetPlacementMode(int mode);
    void UpperPanelColor();
    void LowerPanelColor();
    void ClickUpperBox(int i);
    void ClickLowerBox(int i);
    void CheckCommand();      // the Click of Command3 and of mOChk, mOCon, mORep
    void CloseReport();       // the Click of Command4
    void SwitchReportView();  // the Click of Command9
    void DeleteAllEntries();  // the Click of Command10
    void WordEntryItem(int index); // the Click of an item of mOOpt3
    void KeyClick(int index);  // the Click of Command13(index)
    void ViewErrors();         // the Click of Command19
    void CloseErrors();        // the Click of Command18

    // Kept for the whole run: the frame heights until Unload, the uses-default marks until a save.
    static int TwoPanelFrameHeight;
    static int OnePanelFrameHeight;
    static int UpperUsesDefault;
    static int LowerUsesDefault;

protected:
    void buildControls() override;
    QWidget *contentPanel() const override;
    PanelColorValues panelColorValues() const override;
    ColorRecords colorRecords() override;
    void afterLoad() override;
    void layOutOnActivate() override;
    void afterActivate() override;
    void afterResize() override;
    FrameValues frameValues() const override;
    void beforeUnload() override;
    bool filterEvent(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildStrip();
    void buildReport();
    void buildKeyboard();
    void buildPanels();
    void buildMenus();
    void FitOnePanelLayout();
    void setFrameHeight(int height);

    // Game options (the set-up every choice runs).
    void ApplyGameOption(int option);
    void RestartGameOption();
    void ShowPanelDirections();
    void UncheckGameOptions();
    void ShowStartCommand();
    void ShowErrorCounter();
    void HideAllBoxes();
    void uncheckModeOptions();

    // Rounds.
    void StartRound();
    void CancelledStart();
    void EndRound();
    void CloseRoundPanels();
    void FocusRoundButton();
    // Start takes the focus while it reads "&Start" and shows.
    void focusStartButton();
    // A colour command for one panel and its uses-default mark.
    void choosePanelColor(QWidget *panel, int *usesDefault);
    void EnableOptionControls(bool enabled);
    // Sound Information (the Sound item and toolbar button 17): off from a press of the round
    // button until a round is over.
    void setSoundOffered(bool offered);

    // Where the round stands for its commands: no round yet in this game option ("&Start"), a
    // round running ("&End"), a start given up at the timer question, or a round over ("&Next").
    enum class Phase { Ready, Running, Cancelled, Over };
    // What the display options hold off. Opened, they hold off the D. Opt. button, the timer, the
    // words and the Mode menu, and the round's buttons leave the tab order; their OK gives all
    // back but, outside Two Panels, the Mode menu. Put away without their OK (by a start or a
    // game option), what they hold stays off until something gives it back: a cancelled start
    // the button, a game option the words and the Mode menu, the end of a round all but the Mode
    // menu; the tab order only their OK.
    struct DisplayOptions {
        enum class Hold { Nothing, Mode, ButtonTimerWordsMode, TimerWordsMode, ButtonTimer, Timer };
        Hold hold = Hold::Nothing;
        bool outOfTabOrder = false;

        bool holdsButton() const { return hold == Hold::ButtonTimerWordsMode || hold == Hold::ButtonTimer; }
        bool holdsTimer() const { return hold != Hold::Nothing && hold != Hold::Mode; }
        bool holdsWords() const { return hold == Hold::ButtonTimerWordsMode || hold == Hold::TimerWordsMode; }
        bool holdsMode() const
        {
            return hold == Hold::Mode || hold == Hold::ButtonTimerWordsMode || hold == Hold::TimerWordsMode;
        }
        void opened()
        {
            outOfTabOrder = true;
            hold = Hold::ButtonTimerWordsMode;
        }
        void closedByOK(bool twoPanels)
        {
            outOfTabOrder = false;
            hold = twoPanels ? Hold::Nothing : Hold::Mode;
        }
        void startCancelled()
        {
            if (hold == Hold::ButtonTimerWordsMode)
                hold = Hold::TimerWordsMode;
            else if (hold == Hold::ButtonTimer)
                hold = Hold::Timer;
        }
        void gameOptionChosen()
        {
            hold = holdsButton() ? Hold::ButtonTimer : holdsTimer() ? Hold::Timer : Hold::Nothing;
        }
        void roundOver() { hold = holdsMode() ? Hold::Mode : Hold::Nothing; }
    };
    // The panels laid over the window. They may stand over one another: the one opened last is on
    // top, and Esc closes it; with none open Esc is Exit's.
    enum class Overlay { Report, Errors, Options };
    bool shows(Overlay overlay) const { return overlays_.contains(overlay); }
    QWidget *overlayPanel(Overlay overlay) const;
    QPushButton *overlayClose(Overlay overlay) const;
    // Puts the panel on top and gives `focus` the focus.
    void openOverlay(Overlay overlay, QWidget *focus);
    // The focus goes to the Close or OK of the panel now on top, if any, else to `focus`.
    void closeOverlay(Overlay overlay, QWidget *focus = nullptr);
    // Sets every command's enabled state, the round's buttons' tab stops, the menu items shown and
    // checked, the panels laid over the window and Esc's button from the phase, the panels open,
    // what the display options hold, the game option, the choice of quote, the check's caption and
    // whether Sound is offered; `focus` takes the focus before any command goes off.
    void showCommands(QWidget *focus = nullptr);
    // The one way the phase changes: the commands follow at once.
    void setPhase(Phase phase, QWidget *focus = nullptr);
    void showRoundOver();
    void leaveDisplayOptions();
    void applyEffect(const QuotesEffect &effect);
    void WarnClickContinue();
    void WarnClickNext();
    void WarnCloseErrors();
    void warn(const QString &text);
    void RunTimeUp();
    void FinishWonRound(); // the window's part of a check that completed the quote
    void OpenReport();
    // The report put away, its mark off and Esc back with Exit; what it covered is in reach again.
    void HideReport();
    void BuildPerformanceReport();
    void ShowHallOfFame();
    void OfferHallOfFame();
    void fitReportColumns();

    // Word Entry.
    void StartWordEntry();
    void UncheckEntryFilters();
    void ShowEntryFilterPrompt(const QString &text);
    void FillErrorsView();
    // View Errors over the keyboard's last key of the third row, as the keyboard stands now.
    void placeViewErrors();
    bool entryKeyDown(int index, QKeyEvent *key);
    bool roundButtonKey(QKeyEvent *key);

    // The drag: our own, the pointer held by the source box until the release.
    bool boxMouse(QLabel *box, QEvent *event);
    // Space or Enter clicks a box that has the keyboard focus; the arrows go to the next box.
    bool boxKey(QLabel *box, QKeyEvent *key);
    void beginPointerDrag();
    void endPointerDrag();
    void RoundButtonGotFocus();
    bool pointerDrag_ = false;  // a drag carries the pointer
    bool pressHandled_ = false; // the press began a drag or warned: its release is no click
    bool dragMouse(QObject *watched, QEvent *event);
    void dragOver(QWidget *under);
    void dropOn(QWidget *under);
    QWidget *dropTargetAt(const QPoint &globalPos) const;
    int boxIndex(QLabel *label, bool *upper) const;

    // Shows the model: boxes, selection and prompt, counts, the two round buttons and their items.
    void showGame();
    void showBox(QLabel *label, const WordBox &box, const BoxGrid &grid, int i);

    // An option button set from code: silently with the mark "2", else its Click runs on a change.
    static void setOptionSilently(QRadioButton *option);
    void setOption(QRadioButton *option, const std::function<void()> &click);

    QuotesGame game_;
    bool timeUpPending_ = false; // a countdown ran out while a dialog or sound had the window
    Phase phase_ = Phase::Ready;
    DisplayOptions options_;
    QList<Overlay> overlays_; // in the order they opened
    bool soundOffered_ = true;

    // Controls, by their design names.
    Panel3D *SSPanel1 = nullptr;
    Panel3D *Panel3D28 = nullptr;
    Panel3D *Panel3D19 = nullptr;
    Panel3D *Panel3D20 = nullptr;
    Panel3D *Panel3D1 = nullptr;
    Panel3D *Panel3D2 = nullptr;
    std::array<QLabel *, QuotesGame::BoxSlots> Label1{};
    std::array<QLabel *, QuotesGame::BoxSlots> Label2{};
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label7 = nullptr;
    QWidget *Frame1Reference = nullptr;
    Panel3D *Panel3D3 = nullptr;
    Panel3D *Panel3D10 = nullptr;
    Panel3D *Panel3D23 = nullptr;
    std::array<Panel3D *, 3> ResultPanels{}; // Panel3D16, Panel3D17, Panel3D18
    Panel3D *Panel3D11 = nullptr;
    Panel3D *Panel3D13 = nullptr;
    Panel3D *Panel3D14 = nullptr;
    Panel3D *Panel3D15 = nullptr;
    Panel3D *Panel3D5 = nullptr;
    Panel3D *Panel3D6 = nullptr;
    Panel3D *Panel3D7 = nullptr;
    Panel3D *Panel3D12 = nullptr;
    Panel3D *Panel3D25 = nullptr;
    bool directionsSteppedAside_ = false; // the upper directions hidden while Panel3D25 is open
    Panel3D *Panel3D26 = nullptr;
    Panel3D *Panel3D27 = nullptr;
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
    std::array<QPushButton *, QuotesGame::KeyCount> Command13{};
    QPushButton *Command14 = nullptr;
    QPushButton *Command15 = nullptr;
    QPushButton *Command16 = nullptr;
    QPushButton *Command17 = nullptr;
    QPushButton *Command18 = nullptr;
    QPushButton *Command19 = nullptr;
    FlexGrid *Grid1 = nullptr;
    FlexGrid *Grid2 = nullptr;
    QGroupBox *Frame3D1 = nullptr;
    QGroupBox *Frame3D2 = nullptr;
    QGroupBox *Frame3D3 = nullptr;
    QGroupBox *Frame1 = nullptr;
    std::array<QRadioButton *, 2> Option3D1{};
    std::array<QRadioButton *, 4> Option3D2{};
    std::array<QRadioButton *, 2> Option3D3{};
    std::array<QRadioButton *, 3> Option3D4{};
    QTimer *Timer1 = nullptr;

    QMenu *mOOpt = nullptr;
    QAction *mOOpt1 = nullptr;
    QAction *mOOpt2 = nullptr;
    QMenu *mOOpt3 = nullptr;
    std::array<QAction *, 6> mOOpt3Items{};
    QAction *mODOpt = nullptr;
    QMenu *mOP = nullptr;
    QAction *mOPUp = nullptr;
    QAction *mOPLow = nullptr;
    QAction *mOI = nullptr;
    QMenu *mOM = nullptr;
    QAction *mOMClick = nullptr;
    QAction *mOMDrag = nullptr;
    QMenu *mOW = nullptr;
    std::array<QAction *, 4> mOW1{};
    QAction *mOChk = nullptr;
    QAction *mOCon = nullptr;
    QAction *mORep = nullptr;
    QAction *mOEr = nullptr;
    QAction *mOT = nullptr;
    QAction *mOS = nullptr;
    QAction *mON = nullptr;
    QAction *mOE = nullptr;
    QAction *mOSO = nullptr;
    QAction *mOExit = nullptr;
    QAction *mH = nullptr;
};
