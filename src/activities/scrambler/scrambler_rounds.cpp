// A Word Scrambler round: Start, typing into the attempts, the check and the countdown.
#include "activities/scrambler/scrambler_window.h"

#include "activities/scrambler/attempt_box.h"
#include "platform/colors.h"
#include "platform/elastic_scaler.h"
#include "platform/main_toolbar.h"
#include "platform/panel3d.h"
#include "platform/services.h"
#include "platform/vb.h"
#include "shared/hinfo1.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

constexpr int kActive = 3;
constexpr double kFirstBoxShare = 0.11;
constexpr double kSecondBoxShare = 0.62;
constexpr int kTickMs = 1000;

QString playerText(int player)
{
    return QStringLiteral("Player ") + QString::number(player);
}

} // namespace

void Form6::ColorFirstBox()
{
    Command3D1->setForeColor(Colors::QBColor(game_.AttemptColorIndex));
}

void Form6::ColorSecondBox()
{
    Command3D2->setForeColor(Colors::QBColor(game_.AttemptColorIndex));
}

void Form6::ColorMessage()
{
    Panel3D3->setForeColor(Colors::QBColor(game_.AttemptColorIndex));
}

void Form6::SetRoundTabStops(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{Command1, Command3, Check3D1, Check3D2})
        w->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void Form6::moveTypingMarker(double share)
{
    QRectF marker = scaler()->designGeometry(Panel3D20);
    marker.moveTop(scaler()->designGeometry(Panel3D19).height() * share);
    scaler()->setDesignGeometry(Panel3D20, marker);
}

// The frames and menus of the options, locked while a word is in play.
void Form6::setRoundOptionsEnabled(bool enabled)
{
    for (QGroupBox *frame : Frame3D1)
        frame->setEnabled(enabled);
    for (QMenu *menu : {mOF, mOPl, mOL})
        menu->menuAction()->setEnabled(enabled);
    mOT->setEnabled(enabled);
}

void Form6::stopCountdown()
{
    Timer1->stop();
    Timer1->setInterval(0);
}

void Form6::StartCommand()
{
    if (game_.RoundActive == 1 || stepBlocking())
        return;
    // A word that cannot be scrambled is passed over before anything is locked.
    const ScramblerWords::NextWord next = game_.drawNextWord();
    if (!next.found) {
        HINFO1::ShowLoadingError();
        return;
    }

    setSoundEnabled(false);
    Panel3D20->show();
    if (game_.PanelsHidden == 0)
        Panel3D7->hide();
    moveTypingMarker(kFirstBoxShare);
    Frame1->setEnabled(false);
    if (game_.PlayerCount >= 2)
        Panel3D6[4]->setCaption(playerText(game_.CurrentPlayer));
    game_.beginRound();
    setRoundOptionsEnabled(false);
    mOPO->menuAction()->setEnabled(false);
    mOS->setVisible(false);
    mON->setVisible(true);

    resetAttemptBoxes(0);
    Command3D1->setActiveStyle(kActive);
    Command3D1->setCaption(QString());
    Panel3D1->setCaption(QString());
    Panel3D3->setCaption(QString());
    Panel3D2->setCaption(QString());

    if (next.levelChanged) {
        chooseOption(Option3D3[size_t(game_.CurrentLevel - 1)], &Form6::SetLevel, game_.CurrentLevel - 1);
        Command3D1->setActiveStyle(kActive);
    }

    game_.Scramble();
    Panel3D1->setCaption(game_.ScrambledWord);
    Panel3D15->setBackColor(kWhite);
    Panel3D16->setBackColor(kGrey);
    Command2->setEnabled(false);
    mON->setEnabled(false);
    Command1->setEnabled(true);
    mOChk->setEnabled(true);
    Command3D1->setCaption(QString());
    game_.AttemptNumber = 1;

    if (game_.countdownQuestionDue()) {
        std::optional<QString> answer;
        if (!inputBox(QStringLiteral("Timer will count down to Zero(0) and then check your Word, please enter number of "
                                     "Seconds (Between 3 and 30)."),
                      QStringLiteral("Timer Option"), QString(), &answer))
            return;
        if (game_.applyCountdownAnswer(answer)) {
            Services::sound().beep();
            Panel3D13->setFloodPercent(100);
        } else {
            SetTimerOption(0);
            mOT->setEnabled(false);
        }
    }
    Command3D1->setFocus();

    if (!game_.countdownRuns()) {
        Frame3D1[1]->setEnabled(false);
        Panel3D13->setCaption(QString());
    } else {
        game_.startCountdown();
        Timer1->start(kTickMs);
        Panel3D13->setFloodPercent(100);
        Label3->setText(QString());
    }

    game_.AttemptColorIndex = 10;
    ColorMessage();
    Panel3D3->setCaption(game_.PlayerCount >= 2
                             ? playerText(game_.CurrentPlayer) + QStringLiteral(" Please Type First Attempt")
                             : QStringLiteral("Please Type First Attempt"));
    Command2->setText(QStringLiteral("&Next"));
    game_.RoundActive = 1;
    ShowLevelProgress();
    SetRoundTabStops(false);
}

void Form6::TypeKey(int code)
{
    const ScramblerGame::TypeOutcome out = game_.TypeKey(code);
    if (out.clearMessage)
        Panel3D3->setCaption(QString());
    if (out.beep)
        Services::sound().beep();
    if (out.changed)
        (out.box == 1 ? Command3D1 : Command3D2)->setCaption(game_.TypedText);
}

void Form6::attemptBoxClicked(AttemptBox *box)
{
    if (game_.RoundActive != 1 || stepBlocking())
        return;
    box->setCaption(game_.TypedText);
    CheckWord();
}

void Form6::Timer1Tick()
{
    // A tick that falls due while a check waits or plays its sound is dropped.
    if (stepBlocking() || game_.RoundActive != 1)
        return;
    const ScramblerGame::CountdownStep step = game_.countdownTick();
    Label3->setText(step.figures);
    if (step.barPercent)
        Panel3D13->setFloodPercent(*step.barPercent);
    if (step.checkNow)
        CheckWord();
}

void Form6::showScore(int player)
{
    if (player < 1 || player > ScramblerGame::MaxPlayers)
        return;
    Panel3D8[size_t(player - 1)]->show();
    Panel3D8[size_t(player - 1)]->setCaption(Vb::Str(game_.Scores[size_t(player - 1)]));
}

// The turn step as the user sees it: whose turn it is and whose score panel is live.
void Form6::showTurn()
{
    if (game_.PlayerCount < 2)
        return;
    Frame1->setEnabled(true);
    mOPO->menuAction()->setEnabled(true);
    const int player = game_.CurrentPlayer;
    Panel3D6[4]->setCaption(playerText(player));
    for (int i = 0; i < 4; ++i)
        Panel3D10[size_t(i)]->setEnabled(i == player - 1);
    Panel3D8[size_t(player - 1)]->setEnabled(true);
}

void Form6::CheckWord()
{
    // One check at a time: a second one cannot start while the first waits or plays its sound.
    if (stepBlocking())
        return;
    const int attempt = game_.AttemptNumber;
    const std::optional<ScramblerGame::CheckOutcome> out =
        game_.CheckWord(game_.CurrentPlayer, Command3D1->caption(), Command3D2->caption());
    if (!out)
        return;
    using Kind = ScramblerGame::CheckOutcome::Kind;

    if (out->kind == Kind::Right) {
        game_.AttemptColorIndex = 1;
        attempt == 1 ? ColorFirstBox() : ColorSecondBox();
        game_.AttemptColorIndex = 14;
        ColorMessage();
        if (game_.PanelsHidden == 0) {
            Panel3D7->setCaption(QStringLiteral(" "));
            showRightAnswerPicture();
            Panel3D7->setCaption(QStringLiteral("  "));
        }
        Panel3D3->setCaption(QStringLiteral("Very Good - That is CORRECT!"));
        Panel3D20->hide();
        mOChk->setEnabled(false);
        if (game_.PlayerCount >= 2 && game_.PlayerOption == 0)
            Panel3D6[4]->setCaption(playerText(out->player) + QStringLiteral(" Again"));
        Command1->setEnabled(false);
        stopCountdown();
        Command2->setEnabled(true);
        SetRoundTabStops(true);
        mON->setEnabled(true);
        setSoundEnabled(true);
        FocusStartButton();
        setRoundOptionsEnabled(true);
        if (out->showAccuracy)
            Panel3D18->setFloodPercent(game_.accuracy().value_or(0));
        showScore(out->player);
        if (!playAnswerSound(true))
            return;
        if (out->turnStep)
            showTurn();
        else if (game_.PlayerCount >= 2) {
            Frame1->setEnabled(true);
            mOPO->menuAction()->setEnabled(true);
        }
        return;
    }

    game_.AttemptColorIndex = 12;
    ColorMessage();
    if (out->kind == Kind::WrongFirst) {
        game_.AttemptColorIndex = 4;
        ColorFirstBox();
        Panel3D3->setCaption(QStringLiteral("Incorrect - Please Type Second Attempt"));
        Panel3D15->setBackColor(kGrey);
        Panel3D16->setBackColor(kWhite);
        Command3D1->setWrongMark(true);
        if (!playAnswerSound(false))
            return;
        Command3D1->setActiveStyle(0);
        if (game_.HelpDisplayOn == 1)
            Panel3D2->setCaption(game_.CurrentHint);
        if (game_.TimerStage > 0)
            Panel3D13->setFloodPercent(100);
        Command3D2->setActiveStyle(kActive);
        Command3D2->setCaption(QString());
        moveTypingMarker(kSecondBoxShare);
        Command3D2->setFocus();
        return;
    }

    if (out->showAccuracy)
        Panel3D18->setFloodPercent(game_.accuracy().value_or(0));
    game_.AttemptColorIndex = 4;
    ColorSecondBox();
    Command3D2->setActiveStyle(0);
    Panel3D16->setBackColor(kGrey);
    Command3D2->setWrongMark(true);
    Panel3D3->setCaption(QStringLiteral("SORRY - Both Attempts Incorrect"));
    Panel3D2->setCaption(QStringLiteral("Correct word is: ") + game_.CurrentWord);
    Panel3D20->hide();
    if (!playAnswerSound(false))
        return;
    stopCountdown();
    Command1->setEnabled(false);
    mOChk->setEnabled(false);
    setRoundOptionsEnabled(true);
    Command2->setEnabled(true);
    mON->setEnabled(true);
    setSoundEnabled(true);
    SetRoundTabStops(true);
    FocusStartButton();
    showTurn();
}
