/*
 * Keeps the Word Scrambler's rules and numbers, separate from any widget. Players, levels, the
 * countdown, typed text and scores live in the ScramblerState base. ResetScrambler clears that
 * base except for the count of other words chosen. A round runs beginRound, then TypeKey for each
 * key, then CheckWord on the two boxes' captions. CheckWord scores the result, moves the attempt
 * on and may pass the turn. The countdown runs applyCountdownAnswer, then startCountdown, then
 * countdownTick once a second, whose checkNow asks for a check at zero.
 */
#include "activities/scrambler/scrambler_game.h"

#include "core/vb.h"
#include "core/accuracy.h"
#include "core/sequential_file.h"

#include <cmath>

const QString ScramblerGame::WordFileName = QStringLiteral("WscOtxt.Fil");

namespace {

constexpr int kBackspace = 8;
constexpr int kBlank = 32;
constexpr int kSpanOfBar = 10;

} // namespace

void ScramblerGame::ResetScrambler()
{
    // Assigning a default ScramblerState resets every base field, so this one value is saved and
    // put back.
    const int otherWords = OtherWordsChosen;
    static_cast<ScramblerState &>(*this) = ScramblerState();
    OtherWordsChosen = otherWords;
}

void ScramblerGame::beginOpening()
{
    OtherWordsChosen = 1;
    HelpDisplayOn = 0;
    PanelsHidden = 0;
}

void ScramblerGame::beginLoad()
{
    TimerStage = 0;
    CurrentPlayer = 1;
    CurrentUsedCount = 0;
    LevelUsedCount.fill(0);
    CurrentLevel = 1;
    RoundActive = 0;
}

bool ScramblerGame::readWordFile()
{
    std::optional<SequentialReader> file = SequentialReader::fromName(WordFileName, FileLimits::ContentText);
    if (!file)
        return false;
    readLevels(*file);
    return true;
}

void ScramblerGame::SetPlayers(int index)
{
    // The index is zero-based, so index 0 means one player; a new player count clears the scores
    // and the points at stake.
    PlayerCount = qBound(1, index + 1, MaxPlayers);
    Scores.fill(0);
    MaxPoints = 0;
    CurrentPlayer = 1;
}

void ScramblerGame::SetTimerOption(int index)
{
    TimerOption = index + 1;
    // TimerOption is one-based, but TimerStage takes the raw index, so index 0 leaves stage 0,
    // which CheckWord treats as no timer.
    TimerStage = index;
}

void ScramblerGame::SetLevel(int index)
{
    CurrentLevel = index + 1;
    // An unknown level stays set, but the counts keep their old values.
    if (!isLevel(CurrentLevel))
        return;
    CurrentUsedCount = LevelUsedCount[size_t(CurrentLevel)];
    CurrentWordCount = LevelWordCount[size_t(CurrentLevel)];
}

void ScramblerGame::SetPlayerOption(int index)
{
    PlayerOption = index;
}

int ScramblerGame::levelProgress() const
{
    return AccuracyPercent(CurrentUsedCount, CurrentWordCount);
}

std::optional<int> ScramblerGame::accuracy() const
{
    // Accuracy is given only for one player with points at stake: Scores[0] over MaxPoints.
    if (PlayerCount != 1 || MaxPoints <= 0)
        return std::nullopt;
    return AccuracyPercent(Scores[0], MaxPoints);
}

void ScramblerGame::beginRound()
{
    // Each round adds its first-attempt points, so MaxPoints is the best score possible so far.
    MaxPoints += RightFirstPoints;
    TypedText.clear();
    TypedLength = 0;
    AttemptNumber = 1;
}

bool ScramblerGame::applyCountdownAnswer(const std::optional<QString> &answer)
{
    TimerAnswer = answer.value_or(QString());
    // The leading number, halves to even; any length above the longest is the longest.
    const double seconds = std::nearbyint(Vb::Val(TimerAnswer));
    // For "7.5 sec", Val gives 7.5 and rounding half to even gives 8; a negative number gives 0.
    TimerSeconds = seconds > LongestCountdown ? LongestCountdown : seconds < 0 ? 0 : int(seconds);
    // The bar spans at most the last ten seconds.
    TimerSpan = TimerSeconds > kSpanOfBar ? kSpanOfBar : TimerSeconds;
    // An empty or too-short answer turns the timer off and reports failure.
    if (TimerAnswer.isEmpty() || TimerSeconds < ShortestCountdown) {
        CountdownLeft = 0;
        TimerStage = 0;
        SetTimerOption(0);
        return false;
    }
    return true;
}

void ScramblerGame::startCountdown()
{
    TimerSeconds = qMin(TimerSeconds, LongestCountdown);
    // The extra second is needed because each tick subtracts before it shows: 15 seconds first
    // shows "15".
    CountdownLeft = TimerSeconds + 1;
}

ScramblerGame::CountdownStep ScramblerGame::countdownTick()
{
    CountdownStep step;
    --CountdownLeft;
    if (CountdownLeft > 9) {
        step.figures = QString::number(CountdownLeft);
        if (CountdownLeft == kSpanOfBar)
            step.barPercent = 100;
    } else {
        step.figures = QStringLiteral("0") + QString::number(qMax(CountdownLeft, 0));
        if (TimerSpan > 0)
            step.barPercent = qMax(0, int(Vb::Int(double(CountdownLeft) / double(TimerSpan) * 100.0)));
    }
    step.checkNow = CountdownLeft == 0;
    return step;
}

ScramblerGame::TypeOutcome ScramblerGame::TypeKey(int code)
{
    TypeOutcome out;
    // Backspace on empty text changes nothing and returns the default outcome.
    if (code == kBackspace && TypedText.isEmpty())
        return out;
    // Any key in the second attempt clears the message left by the first.
    out.clearMessage = AttemptNumber == 2;
    if (code == kBackspace && TypedLength > 0) {
        TypedText.chop(1);
    } else if (TypedLength >= CurrentWord.size()) {
        out.beep = code != kBlank;
        return out;
    } else if (code != kBackspace) {
        // Letters are stored upper-case, so the exact comparison in CheckWord matches an
        // upper-case word.
        TypedText.append(QChar(code).toUpper());
    }
    out.changed = true;
    out.box = AttemptNumber == 1 ? 1 : 2;
    TypedLength = int(TypedText.size());
    return out;
}

std::optional<ScramblerGame::CheckOutcome> ScramblerGame::CheckWord(int &player, const QString &firstBox,
                                                                    const QString &secondBox)
{
    // With no active round there is nothing to judge.
    if (RoundActive != 1)
        return std::nullopt;
    CheckOutcome out;
    out.player = player;
    // With a timer on, the stage counts the checks.
    if (TimerStage > 0)
        ++TimerStage;
    const bool right = CurrentWord == firstBox || CurrentWord == secondBox;
    const bool solo = PlayerCount == 1;

    auto turnStep = [&] {
        out.turnStep = true;
        // With 3 players, player 3 passes to player 1; one player keeps the turn.
        if (PlayerCount >= 2 && ++player > PlayerCount)
            player = 1;
    };
    auto lastStep = [&] {
        ++AttemptNumber;
        TypedText.clear();
        TypedLength = 0;
    };

    if (right) {
        out.kind = CheckOutcome::Right;
        WordFinished = 1;
        RoundActive = 0;
        out.points = AttemptNumber == 1 ? RightFirstPoints : RightSecondPoints;
        if (player >= 1 && player <= MaxPlayers)
            Scores[size_t(player - 1)] += out.points;
        AttemptNumber = 3;
        out.showAccuracy = solo && MaxPoints > 0;
        // With PlayerOption 1, the turn also passes after a right word; otherwise the solver plays
        // on.
        if (PlayerOption == 1) {
            turnStep();
            lastStep();
        }
    } else if (AttemptNumber == 1) {
        out.kind = CheckOutcome::WrongFirst;
        // A wrong first attempt restarts the full countdown for the second.
        if (TimerStage > 0)
            CountdownLeft = TimerSeconds + 1;
        lastStep();
    } else {
        out.kind = CheckOutcome::WrongSecond;
        out.showAccuracy = solo && MaxPoints > 0;
        WordFinished = 1;
        // Setting the attempt past the second ends the word.
        AttemptNumber = 3;
        RoundActive = 0;
        turnStep();
        lastStep();
    }
    return out;
}
