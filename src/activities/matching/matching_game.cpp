#include "activities/matching/matching_game.h"

#include "core/accuracy.h"

#include "platform/services.h"
#include "core/vb.h"

#include <cmath>
#include <utility>

namespace {

// A working generator finds a free place within a few draws; the bound keeps a broken one
// from hanging the window, which then takes the first free place.
constexpr int kDrawBound = 10000;

double uniform()
{
    return Services::random().uniform();
}

int firstFree(const std::array<int, MatchingGame::ArraySize> &taken, int from)
{
    int i = from;
    while (i < MatchingGame::ArraySize - 1 && taken[size_t(i)] == 1)
        ++i;
    return i;
}

} // namespace

QString MatchingGame::accessLetter(int position)
{
    if (position >= 0 && position < 26)
        return QString(QChar(u'A' + position));
    if (position >= 26 && position < PositionCount)
        return QString::number((position - 25) % 10);
    return QString();
}

QStringList MatchingGame::entriesOf(const QString &list)
{
    QStringList parts = list.split(QLatin1Char('*'));
    if (!parts.isEmpty() && parts.first().isEmpty())
        parts.removeFirst();
    if (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    return parts;
}

int MatchingGame::drawSingle(int n, double u)
{
    const float product = float(n) * float(u);
    return qBound(1, int(std::floor(product + 1.0f)), n);
}

void MatchingGame::ClearGameState()
{
    const int level = MatchingLevel;
    *this = MatchingGame();
    MatchingLevel = level;
}

void MatchingGame::SetCardSource(int index)
{
    CardSource = qBound(0, index, 2) + 1;
}

void MatchingGame::SetExchangeOption(int index)
{
    ExchangeOption = qBound(0, index, 2) + 1;
}

void MatchingGame::SetPlayerCount(int index)
{
    PlayerCount = qBound(0, index, 3) + 1;
    PickNumber = 0;
}

// ---------------------------------------------------------------------------------------------
// Dealing

void MatchingGame::PickWordList()
{
    const int r = drawSingle(WordListCount, uniform());
    SourceList = QString::fromLatin1(BuiltInWordLists[size_t(r - 1)]);
}

void MatchingGame::Deal(const std::function<QString(int)> &familyName)
{
    if (CardSource != FamilyNames)
        PickWordList();
    PictureDeal = 0;
    const int n = pairs();

    if (CardSource == Pictures) {
        SourceList = QStringLiteral("*");
        for (int drawn = 0; drawn < n; ++drawn) {
            int m = drawSingle(PictureCount, uniform());
            for (int tries = 0; CardState[size_t(m)] == 1 && tries < kDrawBound; ++tries)
                m = drawSingle(PictureCount, uniform());
            if (CardState[size_t(m)] == 1)
                m = firstFree(CardState, 1);
            CardState[size_t(m)] = 1;
            SourceList += QString::number(m) + QLatin1Char('*');
        }
        CardState.fill(0);
        PictureDeal = 1;
    }

    if (CardSource == FamilyNames) {
        for (int k = 1; k <= n; ++k) {
            NameBuffer = familyName ? familyName(k) : QString();
            ItemList[size_t(k)] = NameBuffer;
        }
    } else {
        const QStringList entries = entriesOf(SourceList);
        for (int k = 1; k <= n; ++k)
            ItemList[size_t(k)] = entries.value(k - 1);
    }

    CardState.fill(0);
    const int places = 2 * n;
    auto freePlace = [&] {
        auto draw = [&] {
            const int p = drawSingle(places, uniform());
            return p == places ? 0 : p;
        };
        int p = draw();
        for (int tries = 0; CardState[size_t(p)] == 1 && tries < kDrawBound; ++tries)
            p = draw();
        return CardState[size_t(p)] == 1 ? firstFree(CardState, 0) : p;
    };
    for (int k = 1; k <= n; ++k) {
        for (int card = 0; card < 2; ++card) {
            const int p = freePlace();
            CardState[size_t(p)] = 1;
            CardFace[size_t(p)] = ItemList[size_t(k)];
        }
    }
    for (int i = 0; i <= places; ++i) {
        CardState[size_t(i)] = 0;
        ItemList[size_t(i)].clear();
    }
    PickNumber = 0;
    CurrentPlayer = 1;
}

void MatchingGame::ResetGame()
{
    static_cast<MatchingBoard &>(*this) = MatchingBoard();
    if (PlayerCount == 1)
        ++AttemptCount;
}

// ---------------------------------------------------------------------------------------------
// Play

MatchingGame::PickResult MatchingGame::PickCard(int i, const QString &caption)
{
    if (i < 0 || i >= positions() || CardState[size_t(i)] == 9 || i == LastPick)
        return PickResult::Refused;
    const size_t pick = PickNumber == 1 ? 1 : 0;
    PickedCard[pick] = i;
    ItemList[size_t(i)] = caption;
    RevealedText[size_t(i)] = CardFace[size_t(i)];
    if (PictureDeal == 1)
        PickedPicture[pick] = int(Vb::Val(CardFace[size_t(i)]));
    LastPick = i;
    if (pick == 0) {
        PickNumber = 1;
        return PickResult::First;
    }
    if (RevealedText[size_t(PickedCard[0])] == RevealedText[size_t(PickedCard[1])]) {
        for (int card : PickedCard)
            CardState[size_t(card)] = 9;
        PickNumber = 0;
        LastPick = 99;
        ScoreMatch();
        ++MatchCount;
        if (!GameOver())
            PlaysAgain = 1;
        return PickResult::Match;
    }
    RecordMiss();
    return PickResult::Miss;
}

bool MatchingGame::DecideExchange()
{
    if (ExchangeOption == ExchangeSomeTimes)
        RandomDraw = drawSingle(4, uniform());
    return ExchangeOption == ExchangeAlways || (ExchangeOption == ExchangeSomeTimes && RandomDraw == 2);
}

void MatchingGame::ExchangeFaces()
{
    std::swap(CardFace[size_t(PickedCard[0])], CardFace[size_t(PickedCard[1])]);
}

QString MatchingGame::WinnerText() const
{
    if (PlayerCount < 2)
        return QString();
    auto score = [this](int player) { return PlayerScore[size_t(player - 1)]; };
    if (PlayerCount == 2) {
        if (score(2) > score(1))
            return QStringLiteral("Player 2 Wins");
        if (score(1) > score(2))
            return QStringLiteral("Player 1 Wins");
        return QStringLiteral("It's a Tie");
    }
    const int players = qMin(PlayerCount, 4);
    for (int p = players; p >= 1; --p) {
        bool above = true;
        for (int other = 1; other <= players; ++other)
            if (other != p && score(other) >= score(p))
                above = false;
        if (above)
            return QStringLiteral("Player %1 Wins").arg(p);
    }
    return QStringLiteral("There's a Tie");
}

// ---------------------------------------------------------------------------------------------
// Players, accuracy and the report

void MatchingGame::ScoreMatch()
{
    const int s = qBound(0, CurrentPlayer - 1, 3);
    ++PlayerScore[size_t(s)];
    ScoreCaption[size_t(s)] = QLatin1Char(' ') + QString::number(PlayerScore[size_t(s)]);
}

void MatchingGame::RecordMiss()
{
    PickNumber = 0;
    LastPick = 99;
    if (PlayerCount == 1) {
        ++PlayerScore[0];
        ScoreCaption[0] = QString::number(PlayerScore[0]);
    }
    PlaysAgain = 0;
}

QString MatchingGame::AdvanceTurn()
{
    if (PlayerCount < 2 || PlaysAgain != 0)
        return QString();
    CurrentPlayer = CurrentPlayer >= PlayerCount ? 1 : CurrentPlayer + 1;
    return QStringLiteral("Player %1 Select").arg(CurrentPlayer);
}

std::optional<int> MatchingGame::ShowAccuracy()
{
    const int tries = PlayerScore[0];
    if (PlayerCount != 1 || tries < 1)
        return std::nullopt;
    int a = AccuracyPercent(pairs(), tries);
    if (a > 100)
        a = AccuracyPercent(tries, pairs());
    AccuracyShown = a;
    return a;
}

QString MatchingGame::accuracyText(int percent)
{
    const QString text = QLatin1Char(' ') + QString::number(percent);
    return percent < 100 ? QStringLiteral("  ") + text : text;
}

int MatchingGame::RecordOnePlayerResult()
{
    const int tries = PlayerScore[0];
    if (tries > 0)
        AccuracyShown = AccuracyPercent(pairs(), tries);
    const QString accuracy = accuracyText(AccuracyShown);
    if (AttemptCount > ReportCapacity) {
        PerformanceRows[ReportCapacity + 1][1].clear();
    } else if (AttemptCount >= 1) {
        std::array<QString, 4> &row = PerformanceRows[size_t(AttemptCount)];
        row[1] = QString::number(AttemptCount);
        row[2] = ScoreCaption[0];
        row[3] = accuracy + QLatin1Char('%');
    }
    return AccuracyShown;
}

QList<MatchingGame::ReportRow> MatchingGame::reportRows() const
{
    QList<ReportRow> rows;
    for (int r = 1; r < ArraySize && !PerformanceRows[size_t(r)][1].isEmpty(); ++r)
        rows.append({PerformanceRows[size_t(r)][1], PerformanceRows[size_t(r)][2], PerformanceRows[size_t(r)][3]});
    return rows;
}
