#pragma once
// The Hangman window: one word at a time, guessed letter by letter, with the figure on the
// gallows growing at every miss.

#include "activities/hangman/hangman_game.h"
#include "activities/hangman/hangman_motion.h"
#include "shared/activity_window.h"

#include <array>

class HangmanFigurePanel;
class HangmanGallowsArea;
class HangmanGraveScene;
class HangmanRopePanel;
class Panel3D;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Hangman : public ActivityWindow {
    Q_OBJECT
public:
    explicit Hangman(QWidget *parent = nullptr);

    const HangmanGame &game() const { return game_; }
    // Tests and the screenshots start from a known word.
    HangmanGame &gameForTesting() { return game_; }

    // The window's handlers, by the names they go by.
    void StartHangmanWord();
    void GuessHangmanLetter(int index);
    void ChooseWordLevel(int index);
    void ChooseDisplayOrder(int index);
    // Removes the check marks of the Word Level menu.
    void Ck1();

    // Where the figure and the rope stand, in twips.
    double figureLeft() const { return figureLeft_; }
    double figureTop() const { return figureTop_; }

protected:
    void buildControls() override;
    QWidget *contentPanel() const override;
    PanelColorValues panelColorValues() const override;
    void afterLoad() override;
    FrameValues frameValues() const override;
    void beforeUnload() override;
    bool filterEvent(QObject *watched, QEvent *event) override;

private:
    // The design, part by part (hangman_controls.cpp).
    void buildChoices();
    void buildCounts();
    void buildLetters();
    void buildGallows();
    void buildMenus();

    void ResetHangmanBoard();
    void LoadHangmanWordLists();
    // One counted miss of a guess; false when the window went away meanwhile.
    bool countMiss();
    void GrowFigure(int missCount);
    // The loss and the win: the steps before the figure's motion (false when the window went
    // meanwhile), and those after it.
    bool RunHangmanLoss();
    void finishLoss();
    bool RunHangmanWin();
    void finishWin();
    void EnableNextWord();

    void setMessage(const QString &text, quint32 color);
    void setLetterLook(int index, bool ready, quint32 color);
    void moveFigure(double left, double top);

    // Where the word stands for its commands: none started yet, a word being drawn (Start's steps
    // let events run before the choices lock), a word in play, the figure dropping after the
    // tenth miss (Sound comes back first), or the word over.
    enum class Phase { NoWord, Drawing, Playing, Dropping, Over };
    // Sets every command's enabled state and which of Start and Next shows from the phase; `focus`
    // takes the focus before any command goes off.
    void showCommands(Phase phase, QWidget *focus = nullptr);
    // A typed letter guesses as its button would.
    void keyTyped(QKeyEvent *event);

    // Colours and places the window's files share.
    static constexpr quint32 Black = 0x000000u; // QBColor(0)
    static constexpr quint32 Blue = 0x800000u;  // QBColor(1)
    static constexpr quint32 Red = 0x000080u;   // QBColor(4)
    static constexpr quint32 Grey = 0xC0C0C0u;
    static constexpr double GallowsWidth = 4020;
    // The drop starts where the figure stands.
    static constexpr double FigureTop = HangmanMotion::DropStart;

    HangmanGame game_;
    Phase phase_ = Phase::NoWord;
    HangmanMotion *motion_ = nullptr;
    double figureLeft_ = 0;
    double figureTop_ = 465;
    const QKeyEvent *lastKey_ = nullptr;

    // Controls, by their design names.
    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    Panel3D *SSPanel19 = nullptr;
    Panel3D *Panel3D1 = nullptr;
    Panel3D *Panel3D13 = nullptr;
    QGroupBox *Frame3D1 = nullptr;
    std::array<QRadioButton *, 6> Option3D1{};
    Panel3D *SSPanel11 = nullptr;
    QGroupBox *Frame1 = nullptr;
    std::array<QRadioButton *, 2> SSOption1{};
    Panel3D *SSPanel9 = nullptr;
    Panel3D *SSPanel12 = nullptr;
    Panel3D *SSPanel13 = nullptr;
    Panel3D *SSPanel14 = nullptr;
    Panel3D *SSPanel8 = nullptr;
    Panel3D *Panel3D6 = nullptr;
    std::array<QPushButton *, 26> SSCommand1{};
    Panel3D *SSPanel16 = nullptr;
    std::array<Panel3D *, 13> SSPanel3{};
    Panel3D *SSPanel15 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command1 = nullptr;
    Panel3D *SSPanel17 = nullptr;
    HangmanGallowsArea *SSPanel7 = nullptr;
    HangmanRopePanel *SSPanel18 = nullptr;
    HangmanFigurePanel *SSPanel1 = nullptr;
    Panel3D *SSPanel2_1 = nullptr;
    HangmanGraveScene *SSPanel4 = nullptr;
    Panel3D *SSPanel5 = nullptr;
    Panel3D *SSPanel6 = nullptr;
    Panel3D *SSPanel10 = nullptr;

    QMenu *mOW = nullptr;
    std::array<QAction *, 6> mOW1{};
    QMenu *mOH = nullptr;
    QAction *mOHO = nullptr;
    QAction *mOHR = nullptr;
    QAction *mOS = nullptr;
    QAction *mON = nullptr;
    QAction *mOSND = nullptr;
    QAction *mOE = nullptr;
    QAction *mH = nullptr;
};
