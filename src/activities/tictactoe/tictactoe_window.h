#pragma once
// The Knowledge Tic-Tac-Toe window: two players take the squares of a 3 by 3 board by answering
// quiz questions of the topic written on each square.

#include "activities/tictactoe/tictactoe_game.h"
#include "shared/activity_window.h"

#include <array>
#include <functional>

class Panel3D;
class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TicTacToeSquare;

class Form9 : public ActivityWindow {
    Q_OBJECT
public:
    explicit Form9(QWidget *parent = nullptr);

    const TicTacToeGame &game() const { return game_; }

    // The window's handlers, by the names they go by.
    void StartGame();
    void SquareClick(int square);
    void AnswerClick(int panel);
    void AnswerKey(int keyCode);
    void AnswerChosen(int panel);
    void RevealAnswer();
    void JudgeAnswer(int index);
    void ChooseDifficulty(int index);
    void ChooseLevel(int index);
    void ChooseTopicMode(int index);

    // Whether a caption is shown with the emphasis of the correct answer (tests, screenshots).
    bool hasCorrectAnswerEmphasis(int panel) const;

protected:
    void buildControls() override;
    QWidget *contentPanel() const override;
    PanelColorValues panelColorValues() const override;
    void afterLoad() override;
    void layOutOnActivate() override;
    void afterActivate() override;
    FrameValues frameValues() const override;
    void beforeUnload() override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Sound Information from toolbar button 17: the shared scratch value is not kept around it
    // (the menu's So&und keeps it).
    void ShowSoundWindow() override;

private:
    // The question panel's caption while no question shows.
    static QString questionPanelHint() { return QStringLiteral("Questions Will Be Displayed in This Panel"); }

    void buildBoard();
    void buildQuestionArea();
    void buildOptions();
    void buildMenus();

    void SetDefaultGameOptions();
    // False when the window closed while the box showed.
    bool ShowDirections();
    void ShowYesNoDirections();
    void ShowTurnColour();
    void AssignTopics();
    // The board's captions and the turn text as the game holds them; colours as given.
    void showSquares();
    void showTurn();
    // Takes CurrentSquare for the player whose turn it is and shows a game end.
    void takeSquare();
    void showGameEnd(const GameEnd &end);
    void passTurn();
    // The question of the square settled: a game still on waits for the next square.
    void settleQuestion();
    void setAnswerPanelLook(int panel, quint32 back, quint32 fore, bool emphasis);
    void showQuestionText(const QString &text);
    // No question on show: the question panel's hint, the answers and the answer area blank.
    void clearQuestionArea();
    // A square whose question cannot be drawn: free again, the turn kept, the options open.
    void giveUpQuestion();
    void setScaledFont(QWidget *w, const QFont &font);
    quint32 referenceColor() const;
    void selectOption(QRadioButton *button, const std::function<void()> &onSelected);

    // Where the game stands for its commands: no game (before Start and after a game's end), a
    // player choosing a square, a question open for its answer, or (None) the correct answer
    // shown and Yes or No awaited.
    enum class Phase { NoGame, Choosing, Asking, Judging };
    // Sets every command from the phase, the difficulty and the menu's Yes and No: Start, the
    // difficulty and level choices, the answer area, Yes and No with their menu items, and Sound.
    // `focus` takes the focus before anything goes off or hides.
    void showCommands(QWidget *focus = nullptr);
    // The one way the phase changes: the commands follow at once.
    void setPhase(Phase phase, QWidget *focus = nullptr);

    TicTacToeGame game_;
    Phase phase_ = Phase::NoGame;
    // The menu's Yes and No: a reveal in None shows them (also for a question judged already),
    // a judgement in None hides them.
    bool judgeItemsShown_ = false;
    bool loadingErrorShown_ = false;

    // Controls, by their design names.
    QLabel *Image2 = nullptr;
    Panel3D *SSPanel5 = nullptr;
    Panel3D *Panel3D1 = nullptr;
    std::array<Panel3D *, 4> Panel3D4{};
    Panel3D *Panel3D5 = nullptr;
    std::array<TicTacToeSquare *, 9> SSPanel1{};
    Panel3D *SSPanel2 = nullptr;
    Panel3D *SSPanel3 = nullptr;
    std::array<QLabel *, 3> Label3{};
    std::array<QLabel *, 3> Label1{};
    QPushButton *Command2 = nullptr;
    QPushButton *Command1 = nullptr;
    Panel3D *Panel3D3 = nullptr;
    QLabel *Label2 = nullptr;
    Panel3D *Panel3D7 = nullptr;
    std::array<QPushButton *, 2> Command4{};
    Panel3D *Panel3D12 = nullptr;
    QGroupBox *Frame3D3 = nullptr;
    std::array<QRadioButton *, 2> Option3D3{};
    Panel3D *Panel3D13 = nullptr;
    QGroupBox *Frame3D1 = nullptr;
    std::array<QRadioButton *, 5> Option3D1{};
    Panel3D *SSPanel4 = nullptr;
    QGroupBox *SSFrame1 = nullptr;
    std::array<QRadioButton *, 2> Option3D2{};
    QGroupBox *Frame1 = nullptr;

    QAction *mOBP = nullptr;
    QAction *mOI = nullptr;
    QMenu *mOQ1 = nullptr;
    QAction *mOQ1M = nullptr;
    QAction *mOQ1N = nullptr;
    QMenu *mOQ2 = nullptr;
    std::array<QAction *, 5> mOQ2Items{}; // mOQ210, mOQ220, mOQ230, mOQ240, mOQ2Com
    QMenu *mOT = nullptr;
    QAction *mOTO = nullptr;
    QAction *mOTB = nullptr;
    QAction *mOS = nullptr;
    QAction *mOY = nullptr;
    QAction *mONo = nullptr;
    QAction *mOSO = nullptr;
    QAction *mOExit = nullptr;
    QAction *mH = nullptr;
};
