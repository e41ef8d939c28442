// The play of a Hangman word: Start or Next, a guess, the misses that grow the figure, and the
// steps of a loss and of a win around the figure's motion.
#include "activities/hangman/hangman_window.h"

#include "activities/hangman/hangman_figure.h"
#include "activities/hangman/hangman_motion.h"
#include "platform/widgets/panel3d.h"
#include "platform/services.h"
#include "core/vb.h"
#include "shared/hinfo1.h"

#include <QGroupBox>
#include <QMenu>
#include <QPushButton>

void Hangman::ResetHangmanBoard()
{
    SSPanel4->hide();
    SSPanel10->hide();
    SSPanel1->hideAllShapes();
    SSPanel7->setGallowsShown(true);
    SSPanel2_1->show();
    moveFigure(figureLeft_, FigureTop);
    for (int i = 0; i < 26; ++i)
        setLetterLook(i, true, Black);
    for (Panel3D *slot : SSPanel3) {
        slot->setCaption(QString());
        slot->hide();
    }
    setMessage(QStringLiteral("Please Click a Letter\ror Type a Letter."), Blue);
    game_.clearStages();
}

void Hangman::StartHangmanWord()
{
    motion_->stop();
    // An empty word starts the word again; the bound keeps broken lists from hanging.
    for (int attempt = 0; attempt < 100; ++attempt) {
        moveFigure(0.375 * GallowsWidth, FigureTop);
        SSPanel18->setRopeEnd(210);
        ResetHangmanBoard();
        showCommands(Phase::Drawing);
        SSPanel15->hide();
        SSPanel18->show();
        if (!yieldEvents())
            return;
        const int level = game_.Words.levelOfNewWord();
        if (game_.Words.DrawHangmanWord(level)
            && !ask(HangmanWords::wordsUsedMessage(QStringLiteral("Level %1").arg(level)), StyleOk + IconInformation,
                    QStringLiteral("Word Usage")))
            return;
        if (!yieldEvents())
            return;
        for (Panel3D *slot : SSPanel3) {
            slot->hide();
            slot->setForeColor(Blue);
        }
        if (game_.Words.WordLength >= 1)
            break;
    }
    for (int i = 0; i < qMin(game_.Words.WordLength, HangmanSlotCount); ++i)
        SSPanel3[size_t(i)]->show();
    game_.beginWord();
    Command2->setText(QStringLiteral("&Next"));
    showCommands(Phase::Playing);
}

// Events run between the steps of a guess, user input included, so Exit and clicks stay
// possible; a click on a letter meanwhile finds the guess busy.
void Hangman::GuessHangmanLetter(int index)
{
    if (!letEventsRun())
        return;
    if (game_.GuessBusy != 0)
        return;
    if (SSPanel3[0]->isHidden()) {
        (void)ask(QStringLiteral("Please click Start to begin activity."), StyleOk | IconInformation,
                  QStringLiteral("Activity Start"));
        return;
    }
    if (index < 0 || index >= 26 || !SSCommand1[size_t(index)]->isEnabled()
        || game_.LettersFound == game_.Words.WordLength)
        return;

    game_.beginGuess();
    const QString letter = HangmanGame::letterOf(index);
    SSPanel8->setForeColor(Black);
    SSPanel16->setForeColor(Black);
    SSPanel16->setCaption(letter);
    SSPanel16->show();
    SSPanel16->hide();
    SSPanel16->show();
    if (!letEventsRun())
        return;
    setLetterLook(index, false, Black);
    SSPanel8->setCaption(QStringLiteral("CHECKING\rFOR"));
    if (!waitSeconds(1))
        return;

    for (int position : game_.revealLetter(letter)) {
        if (position <= HangmanSlotCount)
            SSPanel3[size_t(position - 1)]->setCaption(letter);
    }
    if (HINFO1::CorrectSound != QLatin1String("99") && game_.LetterHit == 1
        && game_.LettersFound < game_.Words.WordLength) {
        SSPanel8->setForeColor(Blue);
        SSPanel16->setForeColor(Blue);
        if (!letEventsRun())
            return;
    }
    if (!letEventsRun())
        return;

    if (game_.LetterHit == 1 || game_.LettersFound == game_.Words.WordLength) {
        setMessage(QStringLiteral("Very Good!!!\rAt Least One Letter\rWas Found!"), Blue);
        if (!playAnswerSound(true) || !letEventsRun())
            return;
        if (game_.LettersFound == game_.Words.WordLength) {
            SSPanel16->hide();
            if (!letEventsRun())
                return;
            if (!RunHangmanWin() || !letEventsRun())
                return;
        }
    } else {
        // The extra-miss rule: while the counter stands odd the same guess counts again.
        do {
            if (!countMiss())
                return;
        } while (game_.missCountsAgain());
    }

    SSPanel16->hide();
    game_.endGuess();
}

bool Hangman::countMiss()
{
    game_.addMiss();
    SSPanel8->setForeColor(Red);
    SSPanel16->setForeColor(Red);
    if (!letEventsRun())
        return false;
    if (game_.MissCount > 9) {
        SSPanel16->hide();
        if (!letEventsRun())
            return false;
        SSPanel8->setCaption(QStringLiteral("REALLY SORRY!!!!!\rThe Time Has Come!!!!!"));
        if (!letEventsRun())
            return false;
        if (!playAnswerSound(false))
            return false;
        showCommands(Phase::Dropping);
    } else {
        SSPanel8->setCaption(QStringLiteral("SORRY!!!\rNo Matching Letters\rWere Found!"));
        if (!letEventsRun())
            return false;
        if (!playAnswerSound(false) || !waitSeconds(1))
            return false;
    }
    GrowFigure(game_.MissCount);
    if (game_.MissCount == HangmanGame::LosingMisses) {
        if (!RunHangmanLoss() || !letEventsRun())
            return false;
    }
    game_.stepPenalty();
    return true;
}

void Hangman::GrowFigure(int missCount)
{
    for (int shape : HangmanGame::stageShapes(game_.nextStage(missCount)))
        SSPanel1->setShapeVisible(shape, true);
}

// ---------------------------------------------------------------------------------------------
// The loss: the word shown, then the drop, then the grave

bool Hangman::RunHangmanLoss()
{
    game_.countLoss();
    SSPanel14->setCaption(QString::number(game_.WordsWrong));
    if (!letEventsRun())
        return false;
    for (int position = 1; position <= qMin(game_.Words.WordLength, HangmanSlotCount); ++position) {
        Panel3D *slot = SSPanel3[size_t(position - 1)];
        if (!slot->caption().isEmpty())
            continue;
        const QString letter = game_.Words.CurrentWord.mid(position - 1, 1);
        slot->setForeColor(Red);
        slot->setCaption(letter);
        const int button = letter.isEmpty() ? -1 : letter.at(0).unicode() - 'A';
        if (button >= 0 && button < 26)
            setLetterLook(button, SSCommand1[size_t(button)]->isEnabled(), Red);
    }
    SSPanel18->show();
    SSPanel18->hide();
    SSPanel18->show();
    if (!letEventsRun())
        return false;
    // The figure falls out of the gallows area while the rope lengthens behind it.
    motion_->startDrop(figureLeft_);
    return true;
}

void Hangman::finishLoss()
{
    if (!waitSeconds(2))
        return;
    SSPanel7->setGallowsShown(false);
    SSPanel2_1->hide();
    SSPanel4->show();
    setMessage(QStringLiteral("Click Next To Continue"), Blue);
    EnableNextWord();
}

// ---------------------------------------------------------------------------------------------
// The win: the whole figure, then the walk, then its words

bool Hangman::RunHangmanWin()
{
    setMessage(QStringLiteral("EXCELLENT!\rYou have Correctly Spelled the Word!"), Blue);
    if (!letEventsRun())
        return false;
    if (!playAnswerSound(true) || !waitSeconds(1))
        return false;
    SSPanel18->hide();
    SSPanel18->show();
    SSPanel18->hide();
    if (!letEventsRun() || !letEventsRun())
        return false;
    game_.countWin();
    SSPanel12->setCaption(QString::number(game_.WordsCorrect));
    for (int shape = 5; shape <= 20; ++shape)
        SSPanel1->setShapeVisible(shape, true);
    if (!letEventsRun() || !waitSeconds(1))
        return false;
    // One twip a step, out of the right side of the gallows area.
    motion_->startWalk(figureLeft_, figureTop_);
    return true;
}

void Hangman::finishWin()
{
    SSPanel7->setGallowsShown(false);
    SSPanel2_1->hide();
    const QString speech = HangmanGame::speechText(Vb::Draw(5, Services::random().uniform()));
    if (!speech.isEmpty())
        SSPanel10->setCaption(speech);
    SSPanel10->show();
    if (!waitSeconds(1))
        return;
    setMessage(QStringLiteral("Click Next To Continue"), Blue);
    EnableNextWord();
}

void Hangman::EnableNextWord()
{
    showCommands(Phase::Over, Command2);
}
