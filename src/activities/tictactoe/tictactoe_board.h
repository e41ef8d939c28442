#pragma once
// The board of Knowledge Tic-Tac-Toe: the nine squares' captions (a topic, "X" or "O"), the turn
// text, taking a square, passing the turn, the game end and the score of X, O and the cat.

#include <QString>
#include <array>

enum class GameResult { None, XWins, OWins, Cat };

struct GameEnd {
    GameResult result = GameResult::None;
    std::array<int, 3> line{-1, -1, -1}; // the winning line's squares, in the order tested
};

class TicTacToeBoard {
public:
    static constexpr int SquareCount = 9;
    static constexpr int ComputerChooses = 5;

    // The caption of topic k (1 to 4) or of "Computer Chooses" (5).
    static QString topicCaption(int k);
    // The topic number 1 to 5 a caption stands for, 0 for none.
    static int topicOfCaption(const QString &caption);
    static QString designCaption(int square);

    static const QString XTurn;
    static const QString OTurn;
    static const QString XWinsText;
    static const QString OWinsText;
    static const QString CatWinsText;

    TicTacToeBoard();

    // Every square not showing "X" or "O" gets a random topic, no topic on more than two of them.
    void AssignTopics();
    // Clears the squares, chooses the first player from the last result, deals the topics.
    void StartGame();
    bool isXTurn() const { return TurnText == XTurn; }
    bool isTaken(int square) const;
    void PassTurn();
    // The player whose turn it is takes `square`; the turn passes, then the game end is checked.
    GameEnd TakeSquare(int square);
    // Looks for the first complete line through `square`, then for a full board; a result
    // replaces the turn text and counts in the scores.
    GameEnd CheckGameEnd(int square);

    std::array<QString, SquareCount> Captions;
    QString TurnText;
    int SquaresTaken = 0;
    std::array<int, 3> Scores{}; // games won by X, O and the cat since the window opened
};
