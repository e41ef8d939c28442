// Rounds of the Famous Quotes window: Start, Next and End, the round timer, the display options
// and the box clicks.
#include "activities/quotes/quotes_window.h"

#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/panel3d.h"
#include "platform/services.h"
#include "core/vb.h"
#include "shared/command_states.h"
#include "shared/hinfo1.h"
#include "shared/sound_routines.h"
#include "shared/control_factory.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <utility>

void Form44::warn(const QString &text)
{
    Services::sound().beep();
    (void)ask(text, StyleOk | IconWarning, QStringLiteral("Activity Directions"));
}

void Form44::WarnClickContinue()
{
    warn(QStringLiteral("Please Click Continue to Resume Activity"));
}

void Form44::WarnClickNext()
{
    warn(QStringLiteral("Please Click Next to Resume Activity"));
}

void Form44::WarnCloseErrors()
{
    warn(QStringLiteral("Please Close View Errors to Resume Activity"));
}

void Form44::setSoundOffered(bool offered)
{
    soundOffered_ = offered;
    showCommands();
}

void Form44::setPhase(Phase phase, QWidget *focus)
{
    phase_ = phase;
    showCommands(focus);
}

void Form44::showCommands(QWidget *focus)
{
    const int g = game_.GameOption;
    const bool entry = g == WordEntry;
    const bool running = phase_ == Phase::Running;
    const bool optionsOpen = shows(Overlay::Options);
    // Between rounds with the display options closed, the next round can be set up.
    const bool settingUp = !running && !optionsOpen;
    // A start given up at the timer question leaves no quote on the board: nothing to check, as
    // a check of no boxes would make a perfect round of it.
    const bool over = phase_ == Phase::Over && !optionsOpen;
    const bool selecting = game_.choice.DisplayOption == 2;
    const bool words = settingUp && !entry && !options_.holdsWords();
    const bool timer = settingUp && !options_.holdsTimer();
    // What stands in front takes the mouse and the keys, access keys included, from what it
    // covers: the report both panels, the errors view the keyboard and View Errors, and View
    // Errors the keyboard's next-word key.
    const bool report = shows(Overlay::Report);
    const bool errorsView = shows(Overlay::Errors);
    for (Overlay overlay : {Overlay::Report, Overlay::Errors, Overlay::Options})
        overlayPanel(overlay)->setVisible(shows(overlay));
    mORep->setChecked(report);
    mODOpt->setChecked(optionsOpen);
    CloseOnEscape(overlays_.isEmpty() ? Command2 : overlayClose(overlays_.last()));
    // The round button and the timer's Off never go off. Off lies in the timer frame, which a
    // running round holds off, so the incomplete check that turns Off on changes nothing there.
    const std::pair<QWidget *, bool> buttons[] = {{Command1, true},
                                                  {Command3, running || over},
                                                  {Command5, settingUp && !options_.holdsButton()},
                                                  {Command7, selecting},
                                                  {Command8, selecting},
                                                  {Panel3D26, selecting},
                                                  {Frame3D1, timer},
                                                  {Frame3D2, words},
                                                  {Frame3D3, !entry && !(g == TwoPanels && options_.holdsMode())},
                                                  {Option3D1[0], true},
                                                  {Option3D3[0], !entry},
                                                  {Option3D3[1], !entry},
                                                  {Panel3D1, !report},
                                                  {Panel3D2, !report},
                                                  {Panel3D6, !errorsView},
                                                  {Command19, !errorsView},
                                                  {Command17, Command19->isHidden()}};
    const std::pair<QAction *, bool> items[] = {{mOOpt->menuAction(), !running},
                                                {mOW->menuAction(), words},
                                                {mOM->menuAction(), !entry && !options_.holdsMode()},
                                                {mODOpt, !running},
                                                {mOPLow, g == TwoPanels},
                                                {mOMClick, !entry},
                                                {mOT, timer},
                                                {mOChk, running},
                                                {mORep, over},
                                                {mOSO, soundOffered_}};
    setCommandStates(buttons, items, [focus] {
        if (focus)
            focus->setFocus();
    });
    Toolbar1->setButtonEnabled(QStringLiteral("17"), soundOffered_);
    // The round's buttons leave the tab order with the panel's opening, and come back with its OK.
    for (QPushButton *b : {Command1, Command2, Command3, Command5})
        b->setFocusPolicy(options_.outOfTabOrder ? Qt::NoFocus : Qt::StrongFocus);
    mOS->setVisible(phase_ == Phase::Ready);
    mON->setVisible(phase_ == Phase::Cancelled || phase_ == Phase::Over);
    mOE->setVisible(running);
    const bool cont = game_.CheckButton == QuotesGame::ContinueCaption;
    mOChk->setVisible(!cont);
    mOCon->setVisible(cont);
    mOEr->setVisible(g == OnePanel);
}

QWidget *Form44::overlayPanel(Overlay overlay) const
{
    const std::array<QWidget *, 3> panels{Panel3D12, Panel3D7, Panel3D25};
    return panels[size_t(overlay)];
}

QPushButton *Form44::overlayClose(Overlay overlay) const
{
    const std::array<QPushButton *, 3> closes{Command4, Command18, Command6};
    return closes[size_t(overlay)];
}

void Form44::openOverlay(Overlay overlay, QWidget *focus)
{
    overlays_.removeOne(overlay);
    overlays_.append(overlay);
    overlayPanel(overlay)->raise();
    showCommands(focus);
}

void Form44::closeOverlay(Overlay overlay, QWidget *focus)
{
    if (!overlays_.removeOne(overlay))
        return;
    showCommands(overlays_.isEmpty() ? focus : overlayClose(overlays_.last()));
}

// A round ended or won: everything a round holds off comes back, Sound included.
void Form44::showRoundOver()
{
    options_.roundOver();
    soundOffered_ = true;
    setPhase(Phase::Over);
}

void Form44::FocusRoundButton()
{
    if (Command1->isVisible() && Command1->isEnabled())
        Command1->setFocus();
}

void Form44::CloseRoundPanels()
{
    leaveDisplayOptions();
    Label1[66]->hide();
    Label2[66]->hide();
    if (game_.GameOption == WordEntry)
        Command19->hide();
    Panel3D27->hide();
    Panel3D27->setCaption(QString());
}

void Form44::applyEffect(const QuotesEffect &effect)
{
    switch (effect.warning) {
    case QuotesEffect::WarnContinue: WarnClickContinue(); break;
    case QuotesEffect::WarnNext: WarnClickNext(); break;
    case QuotesEffect::WarnCloseErrors: WarnCloseErrors(); break;
    case QuotesEffect::NoWarning: break;
    }
    if (effect.sound != QuotesEffect::NoSound)
        (void)playAnswerSound(effect.sound == QuotesEffect::RightSound);
}

// ---------------------------------------------------------------------------------------------
// The round button

void Form44::RoundButtonClick()
{
    setSoundOffered(false);
    if (shows(Overlay::Errors)) {
        WarnCloseErrors();
        return;
    }
    CloseRoundPanels();
    // End stops the clock at its press, before the press zeroes it: a tick while End's sound plays
    // or its Hall of Fame box is open would count on from 0:00 (a countdown showing -1:59), so the
    // time panel keeps the round's last time. A countdown that ran out has stopped it already.
    const bool ending = game_.RoundButton == QuotesGame::EndCaption;
    if (ending)
        Timer1->stop();
    game_.PressCommon();
    HideReport();
    if (ending)
        EndRound();
    else
        StartRound();
}

void Form44::StartRound()
{
    HINFO1::ShowBusyPointer();
    game_.StartRoundModel();
    showGame();
    setPhase(Phase::Running);

    const RoundTimer &timer = game_.timer;
    if (timer.TimerOption == 2) {
        Panel3D5->setFloodPercent(0);
        if (game_.TimerQuestionDue()) {
            HINFO1::ShowDefaultPointer();
            std::optional<QString> answer;
            if (!inputBox(QStringLiteral("There are 2 choices: To count down to 0 and then check your selections, "
                                         "enter total number of Seconds (From 10 to 300) and click OK or press "
                                         "Enter. To just keep tract of time enter 0 and click OK or press Enter."),
                          QStringLiteral("Timer Options"), timer.TimerSecondsText, &answer))
                return;
            game_.AnswerTimerQuestion(answer.value_or(QString()));
        }
        if (timer.TimerSecondsText.isEmpty()) {
            CancelledStart();
            return;
        }
        const int bar = game_.ArmTimer();
        if (bar >= 0)
            Panel3D5->setFloodPercent(bar);
    }
    if (game_.StartNewCycleIfDone() && !showAllDisplayed(QStringLiteral("Quotes")))
        return;

    game_.BeginRound(int(Vb::Round(ControlFactory::twipsOf(Panel3D1->width()))),
                     int(Vb::Round(ControlFactory::twipsOf(SSPanel1->height()))));
    const int q = game_.choice.QuoteNumber;
    Panel3D26->setCaption(QString::number(q));
    setWindowTitle(QStringLiteral("Famous Quotes - Quote ") + QString::number(q));

    if (timer.TimerOption == 2) {
        Panel3D5->show();
        Timer1->start(1000);
    } else {
        Timer1->stop();
    }
    showGame();
    if (game_.GameOption == WordEntry) {
        Command19->hide();
        Panel3D6->show();
        Panel3D6->raise();
        // Typing goes to the keyboard, so its first key shows the focus frame from the first
        // start on, not only once a key of the user's has moved the focus in this window.
        setAttribute(Qt::WA_KeyboardFocusChange);
        Command13[0]->setFocus();
    } else {
        Command3->setFocus();
    }
    const QString author = QStringLiteral("   ") + game_.table.author(q) + QStringLiteral("    ");
    for (QLabel *label : {Label4, Label5}) {
        label->setText(author);
        label->adjustSize();
        label->show();
    }
    const double panelHeight = ControlFactory::twipsOf(Panel3D1->height());
    for (QLabel *label : {Label4, Label5}) {
        TwipsRect r = ControlFactory::shown(label);
        r.top = panelHeight * (label == Label4 && game_.GameOption == WordEntry ? 0.65 : 0.85);
        controls().placeShown(label, r);
    }
    if (!yieldEvents())
        return;
    HINFO1::ShowDefaultPointer();
}

void Form44::CancelledStart()
{
    setOption(Option3D1[0], [this] { SetTimerOption(0); });
    game_.CancelStart();
    showGame();
    options_.startCancelled();
    setPhase(Phase::Cancelled, Command1);
    HINFO1::ShowDefaultPointer();
}

void Form44::EndRound()
{
    if (game_.DragMode == 1)
        endPointerDrag();
    const ScoreResult result = game_.ScoreEnd();
    showGame();
    // The press of the round button and the score may have changed the check's caption.
    showCommands();
    // The win's sound and the Hall of Fame's box can outlast the window.
    if (result.complete) {
        if (!survives([this] { FinishWonRound(); }))
            return;
    } else if (result.beep) {
        Services::sound().beep();
    }
    if (game_.WrongCount > 0 && !playAnswerSound(false))
        return;
    if (game_.GameOption == WordEntry) {
        if (game_.WrongCount > 0)
            Panel3D6->show();
        if (game_.EntryErrorCount > 0) {
            placeViewErrors();
            Command19->show();
            FillErrorsView();
            Command19->raise();
            showCommands();
        } else {
            Panel3D6->hide();
        }
    }
    if (game_.EndCheck == 1) {
        game_.CloseEnd();
        return;
    }
    Timer1->stop();
    game_.AddReportRow();
    game_.RevealAnswer();
    showRoundOver();
    game_.CloseEnd();
    showGame();
}

void Form44::FinishWonRound()
{
    Timer1->stop();
    showRoundOver();
    if (game_.GameOption == WordEntry)
        Panel3D6->hide();
    showGame();
    if (!playAnswerSound(true))
        return;
    if (game_.timer.TimerOption == 2 && game_.timer.CountingDown == 0 && !survives([this] { OfferHallOfFame(); }))
        return;
    FocusRoundButton();
}

// ---------------------------------------------------------------------------------------------
// The round timer

void Form44::TickRoundTimer()
{
    if (timeUpPending_)
        return;
    const RoundTimer::TickShown shown = game_.TickTimer();
    Label7->setText(shown.label);
    if (shown.bar >= 0)
        Panel3D5->setFloodPercent(shown.bar);
    if (!shown.timeUp)
        return;
    Timer1->stop();
    // Its steps run once the handler that has a dialog or a sound open has ended.
    timeUpPending_ = true;
    whenUnblocked([this] { RunTimeUp(); });
}

void Form44::RunTimeUp()
{
    timeUpPending_ = false;
    if (game_.TimeUp() && !survives([this] { RoundButtonClick(); }))
        return;
    Timer1->stop();
    FocusRoundButton();
}

// ---------------------------------------------------------------------------------------------
// Display options

void Form44::OpenDisplayOptions()
{
    if (shows(Overlay::Options)) {
        CloseDisplayOptions();
        return;
    }
    // Where the panel would cut through the upper directions (Two Panels), they step aside while
    // it is open rather than show half a line.
    QLabel *directions = Label1[66];
    const QRect text(directions->mapTo(Panel3D28, QPoint(0, 0)), directions->size());
    directionsSteppedAside_ = directions->isVisible() && text.intersects(Panel3D25->geometry());
    if (directionsSteppedAside_)
        directions->hide();
    HideReport();
    EnableOptionControls(false);
    openOverlay(Overlay::Options, Command6);
}

// The display options put away by a start or a game option, not by their OK.
void Form44::leaveDisplayOptions()
{
    closeOverlay(Overlay::Options);
}

void Form44::CloseDisplayOptions()
{
    if (std::exchange(directionsSteppedAside_, false))
        Label1[66]->show();
    EnableOptionControls(true);
    closeOverlay(Overlay::Options);
}

// The state of the controls round the display options: what they hold off while open, and
// give back with their OK.
void Form44::EnableOptionControls(bool enabled)
{
    if (enabled)
        options_.closedByOK(game_.GameOption == TwoPanels);
    else
        options_.opened();
}

void Form44::ChooseDisplayOption(int index)
{
    game_.choice.SetDisplayOption(index);
    showCommands();
}

// ---------------------------------------------------------------------------------------------
// Box clicks

void Form44::ClickUpperBox(int i)
{
    const QuotesEffect effect = game_.ClickUpper(i);
    showGame();
    applyEffect(effect);
}

void Form44::ClickLowerBox(int i)
{
    const QuotesEffect effect = game_.ClickLower(i);
    showGame();
    applyEffect(effect);
}
