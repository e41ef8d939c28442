#pragma once
// The Matching Game's state and rules, without widgets: where the faces come from and how they
// are dealt, the two picks of a turn, matches and misses, exchanges, scores and turns, the
// one-player accuracy and the rows of the performance report. The window shows what this holds.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

// One game on the board: the cards' faces and marks, the picks of the turn, the scores and whose
// turn it is. The reset of a Start gives every field back the value it has here.
struct MatchingBoard {
    static constexpr int ArraySize = 61;

    std::array<QString, ArraySize> ItemList{};
    std::array<QString, ArraySize> CardFace{};
    std::array<int, ArraySize> CardState{};
    std::array<QString, ArraySize> RevealedText{};
    int PictureDeal = 0;
    int MatchCount = 0;
    int RandomDraw = 0;

    int PickNumber = 0;
    std::array<int, 2> PickedCard{};
    std::array<int, 2> PickedPicture{};
    int LastPick = 99;

    int CurrentPlayer = 1;
    std::array<int, 5> PlayerScore{};
    // The score panels' captions as shown: the tries without blanks after a miss, any score
    // with one leading blank after a match.
    std::array<QString, 4> ScoreCaption{};
    int PlaysAgain = 0;
    int AccuracyShown = 0;
};

class MatchingGame : public MatchingBoard {
public:
    static constexpr int PictureCount = 50;
    static constexpr int WordListCount = 9;
    static constexpr int PositionCount = 36; // card places of the designed board
    static constexpr int ReportCapacity = 49;
    static const std::array<const char *, WordListCount> BuiltInWordLists;

    enum Source { FamilyNames = 1, ComputerSelected = 2, Pictures = 3 };
    enum Exchange { ExchangeNone = 1, ExchangeSomeTimes = 2, ExchangeAlways = 3 };
    enum class PickResult { Refused, First, Match, Miss };

    // The level: 1 for level 1, anything else level 2 (MatchingLevel as the window loaded).
    void setLevel(int matchingLevel) { MatchingLevel = matchingLevel; }
    int level() const { return MatchingLevel == 1 ? 1 : 2; }
    // n, the pairs of the level; the positions in play are 0 to 2n - 1.
    int pairs() const { return MatchingLevel == 1 ? 10 : 18; }
    int positions() const { return 2 * pairs(); }

    // The access letter of a card place: "A" to "Z", then "1" to "9" and "0".
    static QString accessLetter(int position);
    // The entries of a "*"-delimited list, in order.
    static QStringList entriesOf(const QString &list);
    // Whole part of N x uniform + 1, the product formed in single precision, kept in 1..N.
    static int drawSingle(int n, double uniform);

    // Everything of the game back to nothing (the window's load and unload).
    void ClearGameState();

    // ---- Options: an index of the option's buttons, 0 first
    void SetCardSource(int index);
    void SetExchangeOption(int index);
    // A new number of players waits for a first card.
    void SetPlayerCount(int index);

    // ---- Dealing
    void PickWordList();
    // The game's faces on two random free places each. `familyName(k)` reads family name k.
    void Deal(const std::function<QString(int)> &familyName);
    // The game reset: the board afresh; a one-player game counts as an attempt.
    void ResetGame();

    // ---- Play
    // One pick of place i whose back reads `caption`. A match or a miss is scored at once;
    // the exchange and the turn are the caller's next steps.
    PickResult PickCard(int i, const QString &caption);
    // After a miss: whether the two faces are swapped (draws 1 to 4 when SomeTimes).
    bool DecideExchange();
    void ExchangeFaces();
    // After a miss's cards are turned back.
    void ForgetPicks() { PickedCard = {0, 0}; }
    bool GameOver() const { return MatchCount >= pairs(); }
    // The players panel at the end: the winner, a tie, or nothing for one player.
    QString WinnerText() const;

    // ---- Players
    void ScoreMatch();
    void RecordMiss();
    // The next player unless the same one plays again; the turn text, empty when it stays.
    QString AdvanceTurn();
    // The gauge during play (the inverse rule below the pairs); nothing when not shown.
    std::optional<int> ShowAccuracy();
    // The end of a one-player game: the final accuracy and its report row.
    int RecordOnePlayerResult();
    // " 100" or "   85": the accuracy as the report writes it, before its "%".
    static QString accuracyText(int percent);

    struct ReportRow {
        QString attempt;
        QString tries;
        QString accuracy;
    };
    // The recorded games, in order, for the report grid.
    QList<ReportRow> reportRows() const;

    // ---- State, by the names the window and its tests know it by (the board's above)
    int MatchingLevel = 0;
    int CardSource = 0;
    QString SourceList;
    QString NameBuffer;
    int ExchangeOption = 0;
    int PlayerCount = 0;
    int AttemptCount = 0;
    std::array<std::array<QString, 4>, ArraySize> PerformanceRows{};
};
