// Letter entry, checking, word help and the reveal of the crossword window.
#include "activities/crossword/crossword_window_private.h"

#include "platform/colors.h"
#include "core/cp1252.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/panel3d.h"
#include "platform/services.h"
#include "core/vb.h"
#include "shared/hinfo1.h"
#include "shared/sound_routines.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <cmath>

// =============================================================================================
// Letter entry

void Form25::FocusEntryBox()
{
    // focusTo already skips hidden or disabled controls; the extra check keeps a hidden entry box
    // from being considered at all.
    if (Command3D1->isVisible())
        focusTo(Command3D1);
}

// gotFocus calls this with -1, a code keyCode never yields, when the entry box takes the focus, so
// the list row is recorded without typing anything.
void Form25::ApplyEntryKey(int code)
{
    // Recorded before any key is judged, so entryBoxShiftArrow always moves from the row that was
    // current at the last key, even an ignored one.
    EntryListPosition = currentWordList()->currentRow();
    if (CrosswordRound::ignoresKey(code))
        return;
    // Mark 9 means the check results are up (set by showCheckMistakes); the first key that counts
    // takes them down.
    if (ResultsShownMark == 9)
        HideCheckResults();
    switch (round_.applyEntryKey(code)) {
    case CrosswordRound::EntryKey::Changed:
        // PlaceEntry reads this caption back and turns "&&" into "&" before writing letters to the
        // board.
        Command3D1->setText(literalCaption(round_.EntryText));
        break;
    case CrosswordRound::EntryKey::Full:
        // The entry already holds as many letters as it takes; the caption stays as it is and only
        // a beep answers.
        Services::sound().beep();
        break;
    case CrosswordRound::EntryKey::Ignored:
        break;
    }
}

void Form25::entryBoxClick()
{
    // An empty box has nothing to place: the focus goes back to the word's list and the round's
    // entry is cleared.
    if (Command3D1->text().isEmpty()) {
        focusTo(currentWordList());
        round_.clearEntry();
        return;
    }
    PlaceEntry();
}

void Form25::entryBoxShiftArrow(int key)
{
    QListWidget *list = currentWordList();
    const int position = EntryListPosition;
    // Focusing the list runs its focus handling, which may show a warning during which the window
    // may close; in that case nothing more is touched.
    if (!survives([&] { focusTo(list); }))
        return;
    // With position 3, Shift+Down targets row 4 and Shift+Up row 2; a target outside the list,
    // such as below its last row, leaves the selection alone.
    const int target = key == Qt::Key_Down ? position + 1 : position - 1;
    if (target >= 0 && target < list->count())
        selectListRow(list, target);
}

// =============================================================================================
// Checking

int Form25::AccuracyPercent(int part, int whole)
{
    return CrosswordRound::AccuracyPercent(part, whole);
}

void Form25::HideCheckResults()
{
    // Set by showCheckMistakes while it returns the focus to the list itself, so that its own
    // focus handling does not take the results down.
    if (keepResults_)
        return;
    if (ResultsShownMark == 9) {
        SetResultPanelsVisible(false);
        // Mark 1 makes later calls do nothing until the next check shows results again.
        ResultsShownMark = 1;
    }
}

void Form25::SetResultPanelsVisible(bool visible)
{
    Panel3D19->setVisible(visible);
    Panel3D20->setVisible(visible);
    Panel3D21->setVisible(visible);
}

void Form25::CheckPuzzle(bool forReveal)
{
    // Taken before the early return, so the size is saved even when checking is not available
    // (mark 0).
    SavedInfoFontSize = Panel3D12->font().pointSizeF();
    if (ResultsShownMark == 0)
        return;
    HINFO1::ShowBusyPointer();
    SetResultPanelsVisible(false);
    // A design size, scaled in full screen as the panel's own caption is.
    QFont infoFont = vsElasticLight1->isCaptured(Panel3D12) ? vsElasticLight1->designFont(Panel3D12) : Panel3D12->font();
    infoFont.setPointSizeF(HINFO1::DisplayMode == 0 ? 14 : 11);
    vsElasticLight1->setDesignFont(Panel3D12, infoFont);
    const CrosswordRound::Check result = round_.check();
    showCheckBars(result);

    // A solved puzzle shows its bars for 1 second, any other for 2; a false wait ends the check
    // without touching the window again.
    if (!waitSeconds(result.solved() ? 1 : 2))
        return;
    for (Panel3D *bar : Panel3D15)
        bar->hide();
    // Only display mode 9 gets the saved size back; other modes keep the 14 or 11 points set
    // above.
    if (HINFO1::DisplayMode == 9) {
        infoFont.setPointSizeF(SavedInfoFontSize);
        vsElasticLight1->setDesignFont(Panel3D12, infoFont);
    }
    Panel3D12->setForeColor(kLetterBlue);
    Panel3D12->setAlignment(Panel3D::CenterMiddle);
    setInfoCaption(QString());
    if (!yieldEvents())
        return;
    Panel3D19->setCaption(QString());
    Panel3D19->show();
    Panel3D19->setCaption(QStringLiteral("Correct = ") + QString::number(round_.CorrectCount));

    // Any wrong or blank cell shows the mistakes; only a puzzle with neither is celebrated.
    if (round_.WrongCount > 0 || round_.BlankCount > 0)
        showCheckMistakes(forReveal);
    else
        celebrateSolvedPuzzle();
}

void Form25::showCheckBars(const CrosswordRound::Check &result)
{
    Panel3D12->setForeColor(kBlack);
    Panel3D12->setAlignment(Panel3D::CenterBottom);
    const QString heading = QStringLiteral("Correct Wrong Blank");
    setInfoCaption(heading);
    // Scaled up, the heading keeps a margin inside its panel.
    QFont shown = Panel3D12->font();
    // The heading shrinks in half-point steps until it fits this room or reaches 8 points; at 8
    // points it stops even if still too wide.
    const int room = Panel3D12->width() - ControlFactory::pixelsOf(240);
    while (shown.pointSizeF() > 8 && QFontMetrics(shown).horizontalAdvance(heading) > room)
        shown.setPointSizeF(shown.pointSizeF() - 0.5);
    if (shown != Panel3D12->font())
        Panel3D12->setFont(shown);
    // Every bar restarts at an empty flood, so a count of 0 leaves its bar empty instead of
    // showing the last check's value.
    for (Panel3D *bar : Panel3D15) {
        bar->show();
        bar->raise();
        bar->setFloodPercent(0);
    }
    board_->showCheck(result);
    if (result.blank > 0)
        Panel3D15[2]->setFloodPercent(result.blankPercent);
    if (result.correct > 0) {
        // The correct bar's text turns white once its flood passes half, black otherwise.
        Panel3D15[0]->setForeColor(result.correctPercent > 50 ? kWhite : kBlack);
        Panel3D15[0]->setFloodPercent(result.correctPercent);
    }
    if (result.wrong > 0)
        Panel3D15[1]->setFloodPercent(result.wrongPercent);
}

void Form25::showCheckMistakes(bool forReveal)
{
    Panel3D20->setForeColor(kLightRed);
    Panel3D21->setForeColor(kLightMagenta);
    Panel3D20->setCaption(QString());
    Panel3D20->show();
    Panel3D20->setCaption(QStringLiteral("Wrong = ") + QString::number(round_.WrongCount));
    Panel3D21->setCaption(QString());
    Panel3D21->show();
    Panel3D21->setCaption(QStringLiteral("Blank = ") + QString::number(round_.BlankCount));
    repaint();
    // Correct cells with no wrong ones (blanks allowed) play the right-answer sound, any wrong
    // cell the wrong-answer sound; a puzzle with only blanks plays none. A false return means the
    // window closed.
    if (round_.CorrectCount >= 1 && round_.WrongCount == 0) {
        if (!playAnswerSound(true))
            return;
    } else if (round_.WrongCount >= 1 && !playAnswerSound(false)) {
        return;
    }
    if (!waitSeconds(2))
        return;
    HINFO1::ShowDefaultPointer();
    SetResultPanelsVisible(true);
    ResultsShownMark = 9;
    round_.clearEntry();
    // Only when a word is chosen does the highlight come back and the focus return to that word's
    // list.
    if (WordDirection == 1 || WordDirection == 2) {
        HighlightWord();
        // The check's own return to the list keeps its results up until the user acts.
        keepResults_ = true;
        QListWidget *list = WordDirection == 2 ? List2 : List1;
        if (!survives([&] { focusTo(list); }))
            return;
        if (WordDirection == 2) {
            // After a reveal no Down key is queued; otherwise the queued key keeps the results up
            // only while it is being pressed.
            if (!forReveal)
                queueKey(Qt::Key_Down, [this](bool pressing) { keepResults_ = pressing; });
            // DownListIndex is 1111 once the Exit button has taken the focus from the Down list,
            // which this range check skips.
            if (DownListIndex >= 0 && DownListIndex <= 49)
                selectListRow(List2, DownListIndex);
        } else if (AcrossListIndex >= 0) {
            selectListRow(List1, AcrossListIndex);
        }
        // From here on the user's next action may take the results down again.
        keepResults_ = false;
    }
    HINFO1::ShowDefaultPointer();
}

void Form25::celebrateSolvedPuzzle()
{
    Label9->setText(QString());
    Panel3D20->setForeColor(kBlue);
    Panel3D21->setForeColor(kBlue);
    Panel3D20->setCaption(QString());
    Panel3D20->show();
    Panel3D20->setCaption(QStringLiteral("Puzzle Is Correct"));
    Panel3D21->setCaption(QString());
    Panel3D21->show();
    Panel3D21->setCaption(QStringLiteral("Very Well Done"));
    repaint();
    // A false return means the window closed; nothing after it runs.
    if (!playAnswerSound(true))
        return;
    setPhase(Phase::Solved);
    setRoundMark(QString());
    Panel3D27->setCaption(QString(7, QLatin1Char(' ')));
    Panel3D27->show();
    Panel3D27->raise();
    board_->hide();
    // The board stays hidden behind Panel3D27 for about 3 seconds; the chain stops at the first
    // step that reports the window gone.
    if (!yieldEvents() || !waitSeconds(2) || !waitSeconds(1) || !yieldEvents())
        return;
    board_->show();
    EndRound();
    round_.endPuzzle();
    Panel3D19->hide();
    Panel3D20->hide();
    Panel3D21->hide();
    Panel3D27->hide();
    if (!yieldEvents())
        return;
    HINFO1::ShowDefaultPointer();
    focusTo(Command1);
}

// =============================================================================================
// Word help

void Form25::OpenWordHelpOptions(bool fromWordHelpButton)
{
    // From the menu a second call closes an open options panel; from the Word Help button it
    // always opens.
    if (!fromWordHelpButton && Panel3D23->isVisible()) {
        CloseWordHelpOptions();
        return;
    }
    // Flipped on both open and close, so the two calls must stay paired.
    ToggleWordHelpOptionMark();
    optionsPanel_ = fromWordHelpButton ? OptionsPanel::FromButton : OptionsPanel::FromMenu;
    // Tab then cycles only through the panel's three buttons.
    AllTabStopsOff();
    showCommands();
    Panel3D23->show();
    Panel3D23->raise();
    for (QWidget *b : {static_cast<QWidget *>(Command7), static_cast<QWidget *>(Command8),
                       static_cast<QWidget *>(Command9)})
        setTabStop(b, true);
    focusTo(Command7);
}

void Form25::CloseWordHelpOptions()
{
    ToggleWordHelpOptionMark();
    ButtonTabStopsOn();
    // While a drawn puzzle waits, the level stays as it is: a new level would empty the board
    // under the puzzle that Use Puzzle then takes.
    optionsPanel_ = OptionsPanel::Closed;
    showCommands();
    setTabStop(Command5, true);
    setTabStop(Command6, true);
    Panel3D23->hide();
    // The focus goes to Command5 while Panel3D16 shows, else to the Word Help button.
    if (Panel3D16->isVisible())
        focusTo(Command5);
    else
        focusTo(Command4);
}

void Form25::IncreaseWordHelpLimit()
{
    // The round keeps the limit within its own bounds; the caption just shows whatever value it
    // holds.
    round_.increaseWordHelpLimit();
    Panel3D24->setCaption(QString::number(round_.WordHelpLimit));
}

void Form25::DecreaseWordHelpLimit()
{
    round_.decreaseWordHelpLimit();
    Panel3D24->setCaption(QString::number(round_.WordHelpLimit));
}

void Form25::GiveWordHelp()
{
    if (round_.WordHelpsLeft <= 0) {
        // An empty answer means the window is gone, and the handler ends without touching it.
        if (!ask(QStringLiteral("Sorry!  All of your Word Helps\rhave been used for this puzzle!"), IconStop,
                 QStringLiteral("Word Help")))
            return;
        // After the message the focus goes back to the list in use and Word Help stops being
        // offered.
        if (!survives([this] { focusTo(ActiveList == 1 ? List1 : List2); }))
            return;
        setWordHelpOffered(false);
        return;
    }
    // "Help" for exactly one, "Helps" otherwise.
    const QString helps = round_.WordHelpsLeft == 1 ? QStringLiteral(" Help left!") : QStringLiteral(" Helps left!");
    const std::optional<int> answer = ask(QStringLiteral("Are you sure you really\rwant to see this word?\rYou have ")
                                              + QString::number(round_.WordHelpsLeft) + helps,
                                          StyleYesNo | IconStop | DefaultSecond, QStringLiteral("Word Help"));
    if (!answer)
        return;
    if (*answer != AnswerYes) {
        if (ActiveList == 1) {
            focusTo(List1);
        } else {
            focusTo(List2);
            queueKey(Qt::Key_Down);
        }
        return;
    }
    Command3D1->setText(QString());
    // WordIndex is clamped to 0..20 for Across and 0..30 for Down, the range of indexes the
    // handlers use for each word array.
    const int maxIndex = WordDirection == 1 ? 20 : 30;
    const int k = std::clamp(WordIndex, 0, maxIndex);
    round_.useWordHelp(WordDirection == 1 ? round_.Puzzle.AcrossWords[k].Word : round_.Puzzle.DownWords[k].Word);
    // The round now holds the word as its entry; it is shown as if typed.
    Command3D1->setText(literalCaption(round_.EntryText));
    // PlaceEntry writes the letters and moves the list on, whose focus handling may warn and close
    // the window.
    if (!survives([this] { PlaceEntry(); }))
        return;
    if (WordDirection == 2)
        queueKey(Qt::Key_Down);
}

// =============================================================================================
// Reveal

void Form25::RevealAllWords()
{
    // forReveal true keeps showCheckMistakes from queuing a Down key into the list.
    if (!survives([this] { CheckPuzzle(true); }))
        return;
    SavedActiveList = ActiveList;
    // ActiveList 3 makes PlaceEntry paint each written cell white.
    ActiveList = 3;
    // A puzzle with no wrong or blank cell has nothing to reveal.
    if (round_.WrongCount == 0 && round_.BlankCount == 0)
        return;
    const std::optional<int> answer =
        ask(QStringLiteral("Are you giving up and\rdo you really want to see\rall of the puzzle words?"),
            StyleYesNo | IconStop | DefaultSecond, QStringLiteral("View Puzzle Words"));
    if (!answer)
        return;
    if (*answer != AnswerYes) {
        // The list that was in use is in use again, whether or not it still had the focus.
        ActiveList = SavedActiveList == 1 ? 1 : 2;
        focusTo(SavedActiveList == 1 ? List1 : List2);
        return;
    }
    HINFO1::ShowBusyPointer();
    setRoundMark(QString());
    WordDirection = 1;
    WordIndex = 1;
    round_.beginReveal();
    setPhase(Phase::Revealing);
    // RevealMark 98 makes PlaceEntry write letters without moving the list or the focus.
    RevealMark = 98;
    Command3D1->hide();
    Label9->hide();
    // Across words run from index 1 to at most 20, stopping at the first empty word; Down below
    // does the same up to 30.
    while (WordIndex <= 20 && !round_.Puzzle.AcrossWords[WordIndex].Word.isEmpty()) {
        round_.revealWord(round_.Puzzle.AcrossWords[WordIndex].Word);
        Command3D1->setText(literalCaption(round_.EntryText));
        PlaceEntry();
        ++WordIndex;
    }
    WordDirection = 2;
    WordIndex = 1;
    while (WordIndex <= 30 && !round_.Puzzle.DownWords[WordIndex].Word.isEmpty()) {
        round_.revealWord(round_.Puzzle.DownWords[WordIndex].Word);
        Command3D1->setText(literalCaption(round_.EntryText));
        PlaceEntry();
        ++WordIndex;
    }
    Command3D1->show();
    Command3D1->setText(QString());
    Command3D1->hide();
    if (!yieldEvents())
        return;
    // The round ends, and every reveal marker and the word choice are reset so later entries
    // behave normally.
    EndRound();
    SetResultPanelsVisible(false);
    RevealMark = 0;
    WordIndex = 0;
    WordDirection = 0;
    HINFO1::ShowDefaultPointer();
}
