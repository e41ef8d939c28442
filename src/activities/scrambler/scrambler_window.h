#pragma once
// The Word Scrambler window: a word's letters shown scrambled, two attempts to type it, points
// for one to four players, a countdown, six levels of words and their hints.

#include "activities/scrambler/scrambler_game.h"
#include "shared/activity_window.h"

#include <array>

class AttemptBox;
class Gauge;
class Panel3D;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTimer;

class Form6 : public ActivityWindow {
    Q_OBJECT
public:
    explicit Form6(QWidget *parent = nullptr);

    const ScramblerGame &game() const { return game_; }
    // Tests and the screenshots set up levels and words of their own.
    ScramblerGame &gameForTesting() { return game_; }

    // The window's handlers, by the names they go by.
    // False when the window closed while its loading error showed.
    [[nodiscard]] bool LoadWordFile();
    void ResetScrambler();
    void StartCommand();
    void TypeKey(int code);
    void CheckWord();
    void Timer1Tick();
    void SetPlayers(int index);
    void SetTimerOption(int index);
    void SetLevel(int index);
    void SetPlayerOption(int index);
    void HelpDisplayClicked();
    void ViewPanelsClicked();
    void ShowLevelProgress();
    void ShowPanelPicture();
    void FocusStartButton();
    void ClearPlayerMenuChecks();
    void ClearLevelMenuChecks();

protected:
    void buildControls() override;
    QWidget *contentPanel() const override;
    PanelColorValues panelColorValues() const override;
    void afterLoad() override;
    void layOutOnActivate() override;
    void afterActivate() override;
    FrameValues frameValues() const override;
    void beforeUnload() override;

private:
    // The two attempt panels' colours: the one in play is white.
    static constexpr quint32 kWhite = 0xFFFFFFu;
    static constexpr quint32 kGrey = 0xC0C0C0u;

    void buildContentPanel();
    void buildOptionsPanel();
    void buildPlayerChoices();
    void buildLevelAndTimer();
    void buildCommandStrip();
    void buildScoreArea();
    void buildMenus();

    // The option buttons chosen by code: selected without their Click, the procedure run once.
    void chooseOption(QRadioButton *button, void (Form6::*procedure)(int), int index);
    void SoundCommand();
    void SetRoundTabStops(bool on);

    // Where the game stands for its commands: no word since the players were chosen ("&Start"),
    // a word awaiting its check, a right answer's sound playing (the turn is settled after it),
    // or a word finished ("&Next").
    enum class Phase { NoWord, Solving, RightAnswer, Finished };
    // Sets every command's enabled state, the menu items that take turns and the tab stops from
    // the phase and the number of players; `focus` takes the focus before any command goes off.
    void showCommands(Phase phase, QWidget *focus = nullptr);
    void LayOutScorePanels();
    void resetAttemptBoxes(int style);
    void ColorFirstBox();
    void ColorSecondBox();
    void ColorMessage();
    void moveTypingMarker(double share);
    void attemptBoxClicked(AttemptBox *box);
    void showTurn();
    void showRightAnswerPicture();
    void showScore(int player);
    void stopCountdown();
    void centreGauge();
    void focusAfterSwitch();

    ScramblerGame game_;
    Phase phase_ = Phase::NoWord;
    // The palette colour that ColorFirstBox, ColorSecondBox and ColorMessage apply.
    int AttemptColorIndex = 0;

    // Controls, by their design names.
    Panel3D *SSPanel1 = nullptr;
    Panel3D *Panel3D4 = nullptr;
    StretchedPicture *Image2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Image3 = nullptr;
    Panel3D *Panel3D1 = nullptr;
    Panel3D *Panel3D15 = nullptr;
    AttemptBox *Command3D1 = nullptr;
    Panel3D *Panel3D16 = nullptr;
    AttemptBox *Command3D2 = nullptr;
    Panel3D *Panel3D2 = nullptr;
    Panel3D *Panel3D3 = nullptr;
    Panel3D *Panel3D17 = nullptr;
    Gauge *Gauge1 = nullptr;
    QLabel *Label2 = nullptr;
    Panel3D *Panel3D19 = nullptr;
    Panel3D *Panel3D7 = nullptr;
    QLabel *Image1 = nullptr;
    Panel3D *Panel3D20 = nullptr;
    Panel3D *Panel3D5 = nullptr;
    std::array<Panel3D *, 5> Panel3D6{};
    std::array<QGroupBox *, 3> Frame3D1{};
    std::array<QRadioButton *, 4> Option3D1{};
    std::array<QRadioButton *, 2> Option3D2{};
    std::array<QRadioButton *, 6> Option3D3{};
    std::array<QRadioButton *, 2> Option3D4{};
    QGroupBox *Frame1 = nullptr;
    Panel3D *Panel3D13 = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QCheckBox *Check3D1 = nullptr;
    QCheckBox *Check3D2 = nullptr;
    std::array<Panel3D *, 4> Panel3D10{};
    std::array<Panel3D *, 4> Panel3D8{};
    Panel3D *Panel3D18 = nullptr;
    QTimer *Timer1 = nullptr;

    QMenu *mOF = nullptr;
    QAction *mOFG = nullptr;
    QAction *mOFO = nullptr;
    QAction *mOBP = nullptr;
    QAction *mOI = nullptr;
    QMenu *mOPl = nullptr;
    std::array<QAction *, 4> mOPlN{};
    QMenu *mOPO = nullptr;
    QAction *mOPOUntil = nullptr;
    QAction *mOPONext = nullptr;
    QMenu *mOL = nullptr;
    std::array<QAction *, 6> mOLN{};
    QAction *mOChk = nullptr;
    QAction *mOT = nullptr;
    QAction *mOHD = nullptr;
    QAction *mOV = nullptr;
    QAction *mOS = nullptr;
    QAction *mON = nullptr;
    QAction *mOSO = nullptr;
    QAction *mOExit = nullptr;
    QAction *mH = nullptr;
};
