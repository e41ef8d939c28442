#pragma once
// The state and rules of one opening of the Word Scrambler, without widgets: the options, a
// round from its start to its check, typing into the attempts, points, accuracy, whose turn it
// is, and the countdown. The window shows what it holds and plays the sounds.

#include "core/scrambler_words.h"

#include <QString>
#include <array>
#include <optional>

// The game as a reset leaves it, every value empty or 0: the word levels, the options, the round
// and the countdown.
struct ScramblerState : ScramblerWords {
    // Options
    int PlayerCount = 0;
    int CurrentPlayer = 0;
    int PlayerOption = 0;  // 0 Until Wrong, 1 Next Player
    int TimerOption = 0;   // 1 off, 2 on
    int TimerStage = 0;    // 0 off; 1 on, length still to ask; 2 and more once checked

    // The round
    int AttemptNumber = 0; // 1 and 2 the attempts; 3 or more once the word is finished
    QString TypedText;
    int TypedLength = 0;
    int RoundActive = 0;
    int MaxPoints = 0;
    std::array<int, 6> Scores{};

    // The countdown
    QString TimerAnswer;
    int TimerSeconds = 0;
    int TimerSpan = 0;
    int CountdownLeft = 0;
};

class ScramblerGame : public ScramblerState {
public:
    static constexpr int MaxPlayers = 4;
    static constexpr int RightFirstPoints = 5;
    static constexpr int RightSecondPoints = 3;
    static constexpr int LongestCountdown = 30;
    static constexpr int ShortestCountdown = 3;
    static const QString WordFileName;

    // The switches of an opening of the window, which a reset keeps (with OtherWordsChosen).
    int HelpDisplayOn = 0;
    int PanelsHidden = 0;

    // The window's Load: the other words chosen, both switches off.
    void beginOpening();
    // The window's Unload: everything as a new window's game.
    void endOpening() { *this = ScramblerGame(); }
    // Every value back to empty and 0 but the switches.
    void ResetScrambler();
    // The start of a reading of the word file: no word drawn, player 1, level 1.
    void beginLoad();
    // Fills the levels from the word file in the program or content folder; false when it
    // cannot be opened, leaving every level empty.
    bool readWordFile();

    // The options' own state.
    void SetPlayers(int index);
    void SetTimerOption(int index);
    void SetLevel(int index);
    void SetPlayerOption(int index);
    void SetHelpDisplay(bool on) { HelpDisplayOn = on ? 1 : 0; }
    void SetViewPanels(bool on) { PanelsHidden = on ? 0 : 1; }
    // The share of the current level's words drawn, in percent.
    int levelProgress() const;
    // Player 1's points as a share of the points there were to win; empty unless one player
    // plays and a word has been started.
    std::optional<int> accuracy() const;

    // The round's start once its word is drawn and scrambled: five more points to win, nothing
    // typed, the first attempt open.
    void beginRound();
    // The end of the Start command: the word awaits its check.
    void openRound() { RoundActive = 1; }
    bool countdownQuestionDue() const { return TimerOption == 2 && TimerStage == 1; }
    // Takes the answer to the countdown question (empty for Cancel). False when it turns the
    // countdown off: no answer, or fewer than 3 seconds.
    bool applyCountdownAnswer(const std::optional<QString> &answer);
    bool countdownRuns() const { return TimerStage >= 1; }
    // The counter for a fresh countdown of the chosen length (at most 30 seconds).
    void startCountdown();

    struct CountdownStep {
        QString figures;
        std::optional<int> barPercent; // set when the bar changes
        bool checkNow = false;
    };
    CountdownStep countdownTick();

    struct TypeOutcome {
        bool changed = false;      // the typed text changed; show it in `box`
        int box = 0;               // 1 the first attempt, 2 the second
        bool beep = false;
        bool clearMessage = false;
    };
    // One key typed into the attempt boxes by its character code (8 is Backspace).
    TypeOutcome TypeKey(int code);

    struct CheckOutcome {
        enum Kind { Right, WrongFirst, WrongSecond };
        Kind kind = WrongFirst;
        int player = 1;      // who answered
        int points = 0;      // added to that player's score
        bool showAccuracy = false;
        bool turnStep = false; // the turn went through its step (it passes with 2 or more players)
    };
    // Checks the attempt boxes' captions against the word for the player on turn and moves the
    // turn by changing `player`. Empty when no word awaits a check, so no word is judged twice.
    std::optional<CheckOutcome> CheckWord(int &player, const QString &firstBox, const QString &secondBox);
};
