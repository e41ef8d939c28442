#include "activities/tictactoe/tictactoe_board.h"

#include "platform/services.h"
#include "core/vb.h"

namespace {

const QString kX = QStringLiteral("X");
const QString kO = QStringLiteral("O");

} // namespace

const QString TicTacToeBoard::XTurn = QStringLiteral("Player X Select A Topic");
const QString TicTacToeBoard::OTurn = QStringLiteral("Player O Select A Topic");
const QString TicTacToeBoard::XWinsText = QStringLiteral("Player X Wins This Game!");
const QString TicTacToeBoard::OWinsText = QStringLiteral("Player O Wins This Game!");
const QString TicTacToeBoard::CatWinsText = QStringLiteral("Sorry! The Cat Wins This Game!");

QString TicTacToeBoard::topicCaption(int k)
{
    switch (k) {
    case 1: return QStringLiteral("Bible\rQuestions");
    case 2: return QStringLiteral("TV-Show Biz Questions");
    case 3: return QStringLiteral("History\rQuestions");
    case 4: return QStringLiteral("Anything\rGoes");
    case 5: return QStringLiteral("Computer\rChooses");
    default: return {};
    }
}

int TicTacToeBoard::topicOfCaption(const QString &caption)
{
    for (int k = 1; k <= ComputerChooses; ++k)
        if (caption == topicCaption(k))
            return k;
    return 0;
}

QString TicTacToeBoard::designCaption(int square)
{
    static const std::array<const char *, SquareCount> captions{"QUESTION", "TOPICS",   "WILL",
                                                                "",         "",         "",
                                                                "APPEAR",   "IN THESE", "PANELS"};
    return square >= 0 && square < SquareCount ? QLatin1String(captions[size_t(square)]) : QString();
}

TicTacToeBoard::TicTacToeBoard()
{
    for (int s = 0; s < SquareCount; ++s)
        Captions[size_t(s)] = designCaption(s);
}

bool TicTacToeBoard::isTaken(int square) const
{
    if (square < 0 || square >= SquareCount)
        return false;
    const QString &c = Captions[size_t(square)];
    return c == kX || c == kO;
}

void TicTacToeBoard::AssignTopics()
{
    std::array<int, ComputerChooses + 1> used{};
    for (int s = 0; s < SquareCount; ++s) {
        if (isTaken(s))
            continue;
        int k = 1;
        for (int tries = 0; tries < 100000; ++tries) {
            k = qBound(1, Vb::Draw(ComputerChooses, Services::random().uniform()), ComputerChooses);
            if (used[size_t(k)] != 2)
                break;
        }
        for (int i = 1; used[size_t(k)] == 2 && i <= ComputerChooses; ++i)
            k = i;
        ++used[size_t(k)];
        Captions[size_t(s)] = topicCaption(k);
    }
}

void TicTacToeBoard::StartGame()
{
    for (QString &c : Captions)
        c.clear();
    TurnText = TurnText.left(8) == QLatin1String("Player X") ? OTurn : XTurn;
    AssignTopics();
    SquaresTaken = 0;
}

void TicTacToeBoard::PassTurn()
{
    TurnText = TurnText == XTurn ? OTurn : XTurn;
}

GameEnd TicTacToeBoard::TakeSquare(int square)
{
    if (square < 0 || square >= SquareCount)
        return {};
    Captions[size_t(square)] = isXTurn() ? kX : kO;
    PassTurn();
    ++SquaresTaken;
    return CheckGameEnd(square);
}

GameEnd TicTacToeBoard::CheckGameEnd(int c)
{
    GameEnd end;
    if (c < 0 || c >= SquareCount)
        return end;
    const int column = c % 3;
    const int row = 3 * (c / 3);
    const std::array<std::array<int, 3>, 4> lines{{
        {column, column + 3, column + 6},
        {row, row + 1, row + 2},
        {0, 4, 8},
        {2, 4, 6},
    }};
    for (const std::array<int, 3> &line : lines) {
        const QString &first = Captions[size_t(line[0])];
        if ((first == kX || first == kO) && Captions[size_t(line[1])] == first && Captions[size_t(line[2])] == first) {
            end.line = line;
            end.result = first == kX ? GameResult::XWins : GameResult::OWins;
            TurnText = first == kX ? XWinsText : OWinsText;
            ++Scores[first == kX ? 0 : 1];
            return end;
        }
    }
    if (SquaresTaken >= SquareCount) {
        end.result = GameResult::Cat;
        TurnText = CatWinsText;
        ++Scores[2];
    }
    return end;
}
