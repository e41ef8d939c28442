// A Word Scrambler round: Start, typing into the attempts, the check and the countdown.
#include "activities/scrambler/scrambler_window.h"

#include "activities/scrambler/attempt_box.h"
#include "platform/colors.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/panel3d.h"
#include "platform/services.h"
#include "core/vb.h"
#include "shared/command_states.h"
#include "shared/hinfo1.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// The style of the attempt box that is being typed into; every other box gets style 0.
constexpr int kActive = 3;
// Shares of Panel3D19's height at which the Type=> marker's top is placed. With the designed
// height of 1730, the tops come to about 190 for the first box and 1073 for the second.
constexpr double kFirstBoxShare = 0.11;
constexpr double kSecondBoxShare = 0.62;
// The countdown ticks once a second.
constexpr int kTickMs = 1000;

// The random source that both drawNextWord and Scramble receive.
double programDraw()
{
    return Services::random().uniform();
}

QString playerText(int player)
{
    return QStringLiteral("Player ") + QString::number(player);
}

} // namespace

void Form6::ColorFirstBox()
{
    Command3D1->setForeColor(Colors::QBColor(AttemptColorIndex));
}

void Form6::ColorSecondBox()
{
    Command3D2->setForeColor(Colors::QBColor(AttemptColorIndex));
}

void Form6::ColorMessage()
{
    Panel3D3->setForeColor(Colors::QBColor(AttemptColorIndex));
}

// While a word is being solved, these controls take focus only by click, so Tab does not carry the
// focus off the attempt boxes.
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

// Records the phase, then sets every control and menu item from it through setCommandStates, which
// runs the focus step once the states are set. Start shows only before any word has been played,
// and Next from then on.
void Form6::showCommands(Phase phase, QWidget *focus)
{
    phase_ = phase;
    // A word in play locks the options and Sound; its check and what was typed stay open.
    const bool solving = phase == Phase::Solving;
    // The Player Option frame and menu stay closed during a word and while a right answer plays
    // its sound.
    const bool several = game_.PlayerCount >= 2;
    // The player option comes back once the turn is settled.
    const bool playerOption = several && (phase == Phase::NoWord || phase == Phase::Finished);
    const std::pair<QWidget *, bool> controls[] = {
        {Command1, solving},     {Command2, !solving},   {Frame3D1[0], !solving}, {Frame3D1[1], !solving},
        {Frame3D1[2], !solving}, {Frame1, playerOption}, {Option3D4[0], several}, {Option3D4[1], several}};
    const std::pair<QAction *, bool> items[] = {{mOF->menuAction(), !solving},
                                                {mOPl->menuAction(), !solving},
                                                {mOPO->menuAction(), playerOption},
                                                {mOL->menuAction(), !solving},
                                                {mOT, !solving},
                                                {mOChk, solving},
                                                {mON, !solving},
                                                {mOSO, !solving}};
    setCommandStates(controls, items, [focus] {
        if (focus)
            focus->setFocus();
    });
    Toolbar1->setButtonEnabled(QStringLiteral("17"), !solving);
    mOS->setVisible(phase == Phase::NoWord);
    mON->setVisible(phase != Phase::NoWord);
    SetRoundTabStops(!solving);
}

// The interval is set back to 0 after the stop, so a later start(kTickMs) is the only thing that
// can set it again.
void Form6::stopCountdown()
{
    Timer1->stop();
    Timer1->setInterval(0);
}

// Nothing happens while a word is already open or a check is still in progress.
void Form6::StartCommand()
{
    if (game_.RoundActive == 1 || stepBlocking())
        return;
    // A word that cannot be scrambled is passed over before anything is locked.
    const ScramblerWords::NextWord next = game_.drawNextWord(programDraw);
    // When no word can be drawn, only the loading error shows, and the options stay unlocked.
    if (!next.found) {
        (void)showLoadingError();
        return;
    }

    Panel3D20->show();
    // The previous round's right-answer picture is hidden while the panels are in view.
    if (game_.PanelsHidden == 0)
        Panel3D7->hide();
    moveTypingMarker(kFirstBoxShare);
    if (game_.PlayerCount >= 2)
        Panel3D6[4]->setCaption(playerText(game_.CurrentPlayer));
    game_.beginRound();

    resetAttemptBoxes(0);
    Command3D1->setActiveStyle(kActive);
    Command3D1->setCaption(QString());
    Panel3D1->setCaption(QString());
    Panel3D3->setCaption(QString());
    Panel3D2->setCaption(QString());

    if (next.levelChanged) {
        // When the draw moves on to the next level, the level radio and SetLevel follow it.
        // SetLevel resets both boxes to style 0, so the first box is made active again afterwards.
        chooseOption(Option3D3[size_t(game_.CurrentLevel - 1)], &Form6::SetLevel, game_.CurrentLevel - 1);
        Command3D1->setActiveStyle(kActive);
    }

    game_.Scramble(programDraw);
    Panel3D1->setCaption(game_.ScrambledWord);
    Panel3D15->setBackColor(kWhite);
    Panel3D16->setBackColor(kGrey);
    showCommands(Phase::Solving, Command3D1);
    Command3D1->setCaption(QString());

    // The length is asked only while TimerStage is 1. A Cancel of the input box ends Start here,
    // before the round opens.
    if (game_.countdownQuestionDue()) {
        std::optional<QString> answer;
        if (!inputBox(QStringLiteral("Timer will count down to Zero(0) and then check your Word, please enter number of "
                                     "Seconds (Between 3 and 30)."),
                      QStringLiteral("Timer Option"), QString(), &answer))
            return;
        // An accepted answer beeps and fills the countdown bar; a refused one switches the timer
        // option back to Off.
        if (game_.applyCountdownAnswer(answer)) {
            Services::sound().beep();
            Panel3D13->setFloodPercent(100);
        } else {
            SetTimerOption(0);
        }
    }

    if (!game_.countdownRuns()) {
        Panel3D13->setCaption(QString());
    } else {
        // Each round restarts the countdown at its chosen length and fills the bar again.
        game_.startCountdown();
        Timer1->start(kTickMs);
        Panel3D13->setFloodPercent(100);
        Label3->setText(QString());
    }

    AttemptColorIndex = 10;
    ColorMessage();
    Panel3D3->setCaption(game_.PlayerCount >= 2
                             ? playerText(game_.CurrentPlayer) + QStringLiteral(" Please Type First Attempt")
                             : QStringLiteral("Please Type First Attempt"));
    Command2->setText(QStringLiteral("&Next"));
    // The round opens last, so box clicks and timer ticks, which both test RoundActive, do nothing
    // until everything above is in place.
    game_.openRound();
    ShowLevelProgress();
}

// The game decides everything about the key; the window only mirrors its outcome into the message,
// the speaker and the chosen box.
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
    // A click puts the typed text into the clicked box and then checks, exactly as the Check
    // command does.
    box->setCaption(game_.TypedText);
    CheckWord();
}

void Form6::Timer1Tick()
{
    // A tick that falls due while a check waits or plays its sound is dropped.
    if (stepBlocking() || game_.RoundActive != 1)
        return;
    // Each tick the game supplies the figures, sometimes a new bar level, and at zero the order to
    // check.
    const ScramblerGame::CountdownStep step = game_.countdownTick();
    Label3->setText(step.figures);
    if (step.barPercent)
        Panel3D13->setFloodPercent(*step.barPercent);
    if (step.checkNow)
        CheckWord();
}

void Form6::showScore(int player)
{
    // Player numbers outside 1 to 4 are ignored, because they would index past the four score
    // panels.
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
    const int player = game_.CurrentPlayer;
    Panel3D6[4]->setCaption(playerText(player));
    // Only the panel of the player on turn is enabled; for player 3, only index 2 is.
    for (int i = 0; i < 4; ++i)
        Panel3D10[size_t(i)]->setEnabled(i == player - 1);
    Panel3D8[size_t(player - 1)]->setEnabled(true);
}

void Form6::CheckWord()
{
    // One check at a time: a second one cannot start while the first waits or plays its sound.
    if (stepBlocking())
        return;
    // The attempt number is read before the game's check changes it, so the right box gets the
    // colour.
    const int attempt = game_.AttemptNumber;
    const std::optional<ScramblerGame::CheckOutcome> out =
        game_.CheckWord(game_.CurrentPlayer, Command3D1->caption(), Command3D2->caption());
    if (!out)
        return;
    using Kind = ScramblerGame::CheckOutcome::Kind;

    // When playAnswerSound returns false, the code after it in each branch is skipped.
    if (out->kind == Kind::Right) {
        AttemptColorIndex = 1;
        attempt == 1 ? ColorFirstBox() : ColorSecondBox();
        AttemptColorIndex = 14;
        ColorMessage();
        if (game_.PanelsHidden == 0) {
            Panel3D7->setCaption(QStringLiteral(" "));
            showRightAnswerPicture();
            Panel3D7->setCaption(QStringLiteral("  "));
        }
        Panel3D3->setCaption(QStringLiteral("Very Good - That is CORRECT!"));
        Panel3D20->hide();
        // Under Until Wrong with several players, the player who answered goes again, and the
        // caption says so.
        if (game_.PlayerCount >= 2 && game_.PlayerOption == 0)
            Panel3D6[4]->setCaption(playerText(out->player) + QStringLiteral(" Again"));
        stopCountdown();
        // RightAnswer holds the commands while the sound plays; Finished follows it, and the turn
        // panels change only after the sound.
        showCommands(Phase::RightAnswer, Command2);
        if (out->showAccuracy)
            Panel3D18->setFloodPercent(game_.accuracy().value_or(0));
        showScore(out->player);
        if (!playAnswerSound(true))
            return;
        showCommands(Phase::Finished);
        if (out->turnStep)
            showTurn();
        return;
    }

    AttemptColorIndex = 12;
    ColorMessage();
    // After the first wrong attempt and its sound, the second box opens. The hint appears if Help
    // is on, and the countdown bar refills when the timer is on.
    if (out->kind == Kind::WrongFirst) {
        AttemptColorIndex = 4;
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

    // After both attempts are wrong, the word is shown; the countdown stops, and the turn moves
    // only after the sound.
    if (out->showAccuracy)
        Panel3D18->setFloodPercent(game_.accuracy().value_or(0));
    AttemptColorIndex = 4;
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
    showCommands(Phase::Finished, Command2);
    showTurn();
}
