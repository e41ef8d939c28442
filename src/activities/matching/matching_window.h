#pragma once
// The Matching Game window, one for both levels: level 1 lays 20 cards in four rows of five
// above a side strip, level 2 a ring of 36 cards around the side panel.

#include "activities/matching/matching_game.h"
#include "shared/activity_window.h"

#include <QList>
#include <array>
#include <functional>

class CardPicture;
class FlexGrid;
class Panel3D;
class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class Form3 : public ActivityWindow {
    Q_OBJECT
public:
    explicit Form3(QWidget *parent = nullptr);

    const MatchingGame &game() const { return game_; }

    // The window's handlers, by the names they go by.
    void StartGame();
    void CardClick(int index);
    void SetCardSource(int index);
    void SetExchangeOption(int index);
    void SetPlayerCount(int index);
    void PerformanceReportClick();
    void CloseReportClick();

    // The card picture shown at a place (0 when none).
    int pictureAt(int position) const;
    // True while a pair is being resolved: clicks then wait their turn.
    bool resolvingPair() const { return resolving_; }

protected:
    void buildControls() override;
    QWidget *contentPanel() const override;
    PanelColorValues panelColorValues() const override;
    void afterLoad() override;
    void layOutOnActivate() override;
    void afterActivate() override;
    FrameValues frameValues() const override;
    void FamilyNamesCommand() override;
    void beforeUnload() override;
    bool filterEvent(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Set-up (matching_controls.cpp).
    void buildSidePanel();
    void buildCards();
    void buildReport();
    void buildMenus();
    QRadioButton *makeOption(QWidget *frame, const QString &array, int index, const QString &caption,
                             const TwipsRect &r, const std::function<void(int)> &procedure);

    // Layout (matching_layout.cpp), in twips of the design.
    void LoadCardStep(int i);
    void LayoutLevel1Grid();
    void LayoutLevel1SidePanel();
    void PlaceLevel2SidePanel();
    void PlacePlayerPanels();
    void LayOutLevel1OnActivate();
    void CentreCardParts();
    void CheckFamilyNames();
    // Record n of the family names file, empty when never written.
    static QString FamilyName(int record);

    // Where the game stands for its commands: no game yet (or the players changed since the last),
    // a game running, or a game over.
    enum class Phase { Ready, Playing, Over };
    // Sets every command from the phase, the number of players and the family names: Start, the
    // option frames and menus, Perf. Report, the cards, the player panels, Family Names and Sound.
    // While a game runs, a focus handed on down the tab chain since `focusBefore` stood (by a
    // control that went off or hid) stays with the window: on Exit a stray Enter or Space would
    // end the game.
    void showCommands(QWidget *focusBefore);
    void showCommands() { showCommands(focusWidget()); }
    // The one way the phase changes: the commands follow at once.
    void setPhase(Phase phase, QWidget *focusBefore);
    void setPhase(Phase phase) { setPhase(phase, focusWidget()); }

    // Play (matching_play.cpp).
    void ResetGame();
    void RevealCard(int i);
    void resolvePick(int i);
    void ShowMatch();
    void TurnBack();
    void EndGame();
    void ShowStatus(const QString &text, int colorIndex);
    void FocusStart();
    void ShowScore(int player);
    void AdvanceTurn();
    void ShowAccuracy();
    void showGauge(int percent);
    void showPicture(int position, int picture);
    void ClearPlayerChecks();
    void setCancelButton(QPushButton *button);

    // The report (matching_report.cpp).
    void OpenReport();
    void ToggleReportCheck();

    MatchingGame game_;
    Phase phase_ = Phase::Ready;
    bool familyNames_ = false; // a first family name was found since the window opened
    bool resolving_ = false;
    QList<int> waitingClicks_;

    // Controls, by their design names.
    QLabel *Label1 = nullptr;
    Panel3D *SSPanel1 = nullptr;
    Panel3D *Panel3D1 = nullptr;
    std::array<Panel3D *, MatchingGame::PositionCount> Panel3D6{};
    std::array<QPushButton *, MatchingGame::PositionCount> cmdCommand{};
    std::array<CardPicture *, MatchingGame::PositionCount> Image2{};
    std::array<QLabel *, MatchingGame::PositionCount> Label2{};
    Panel3D *Panel3D10 = nullptr;
    Panel3D *Panel3D2 = nullptr;
    Panel3D *Panel3D4 = nullptr;
    std::array<Panel3D *, 5> Panel3D3{};
    std::array<Panel3D *, 4> Panel3D9{};
    Panel3D *Panel3D11 = nullptr;
    Panel3D *Panel3D5 = nullptr;
    QGroupBox *SSFrame1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    std::array<QRadioButton *, 4> Option3D1{};
    Panel3D *Panel3D7 = nullptr;
    std::array<QGroupBox *, 3> Frame3D1{};
    std::array<QRadioButton *, 3> Option3D2{};
    Panel3D *Panel3D8 = nullptr;
    std::array<QRadioButton *, 3> Option3D3{};
    Panel3D *Panel3D19 = nullptr;
    CardPicture *matchImage = nullptr; // "Image1": the frame's background picture is Image3 here
    QPushButton *Command4 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command1 = nullptr;
    Panel3D *Panel3D18 = nullptr;
    FlexGrid *Grid1 = nullptr;
    QPushButton *Command5 = nullptr;

    QAction *mONames = nullptr;
    QMenu *mOEx = nullptr;
    std::array<QAction *, 3> mOExItems{}; // mOExNone, mOExSome, mOExAll
    QMenu *mON = nullptr;
    QAction *mONCom = nullptr;
    QAction *mONFam = nullptr;
    QAction *mONPic = nullptr;
    QMenu *mOP = nullptr;
    std::array<QAction *, 4> mOPItems{}; // mOP1 to mOP4
    QAction *mOPR = nullptr;
    QAction *mOS = nullptr;
    QAction *mOSO = nullptr;
    QAction *mOExit = nullptr;
    QAction *mH = nullptr;
};
