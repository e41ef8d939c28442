// The question and answer cycle of one square: the square click, the answer panels and keys,
// judging, the reveal and Yes or No of the None difficulty.
#include "activities/tictactoe/tictactoe_square.h"
#include "activities/tictactoe/tictactoe_window.h"
#include "platform/colors.h"
#include "platform/widgets/panel3d.h"
#include "platform/services.h"
#include "shared/hinfo1.h"

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int kLongQuestion = 255;
// Questions of kind 1 skipped in a row before the square gives up (a level of nothing else is
// caught before drawing; this only bounds the loop).
constexpr int kMaxSkippedQuestions = 4096;

quint32 qb(int n)
{
    return Colors::QBColor(n);
}

QString correctAnswerIs(const QString &answer, const QString &lastLine)
{
    return QStringLiteral("The Correct Answer Is:\r") + answer + QLatin1Char('\r') + lastLine;
}

} // namespace

bool Form9::ShowDirections()
{
    Services::sound().beep();
    return ask(QStringLiteral("Please Click ")
                   + (phase_ == Phase::NoGame ? QStringLiteral("Start") : QStringLiteral("Topic"))
                   + QStringLiteral(" to Continue"),
               StyleOk | IconWarning, QStringLiteral("Activity Directions"))
        .has_value();
}

void Form9::ShowYesNoDirections()
{
    Services::sound().beep();
    (void)ask(QStringLiteral("Please select Yes or No to Continue"), StyleOk | IconWarning,
              QStringLiteral("Activity Directions"));
}

bool Form9::hasCorrectAnswerEmphasis(int panel) const
{
    return panel >= 0 && panel < 4 && Panel3D4[size_t(panel)]->property("CorrectAnswerEmphasis").toBool();
}

void Form9::setAnswerPanelLook(int panel, quint32 back, quint32 fore, bool emphasis)
{
    Panel3D *p = Panel3D4[size_t(panel)];
    p->setBackColor(back);
    p->setForeColor(fore);
    p->setProperty("CorrectAnswerEmphasis", emphasis);
    // The emphasis: a deeper frame around the correct answer.
    p->setBevelInner(emphasis ? Panel3D::BevelRaised : Panel3D::BevelNone);
    p->setBorderWidth(emphasis ? 1 : 3);
    p->setBevelWidth(emphasis ? 3 : 2);
}

void Form9::showQuestionText(const QString &text)
{
    if (text.size() >= kLongQuestion) {
        Panel3D3->setCaption(QString());
        QString shown = text;
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        Label2->setText(shown);
        const int width = Label2->width();
        Label2->resize(width, qMin(Label2->heightForWidth(width), Panel3D3->height()));
        Label2->move(Label2->x(), Panel3D3->height() / 2 - Label2->height() / 2);
        Label2->show();
    } else {
        Label2->clear();
        Label2->hide();
        Panel3D3->setCaption(text);
    }
}

void Form9::giveUpQuestion()
{
    const int s = game_.CurrentSquare;
    SSPanel1[size_t(s)]->setBackColor(referenceColor());
    // Nothing of the last question stays to be read or answered: the board waits for a square.
    clearQuestionArea();
    game_.SettleSquare();
    settleQuestion();
    if (!loadingErrorShown_) {
        loadingErrorShown_ = true;
        if (!showLoadingError())
            return;
    }
    HINFO1::ShowDefaultPointer();
}

void Form9::SquareClick(int square)
{
    if (square < 0 || square >= TicTacToeBoard::SquareCount)
        return;
    if (phase_ == Phase::NoGame) {
        (void)ShowDirections();
        return;
    }
    if (game_.Board.isTaken(square)
        || game_.OpenSquareMark[size_t(game_.CurrentSquare)] == TicTacToeGame::OpenMarkOpen) {
        (void)ShowDirections();
        return;
    }
    SSPanel1[size_t(square)]->setBackColor(qb(11));
    game_.OpenSquare(square);

    const bool multipleChoice = game_.QuestionDifficulty == DifficultyMultipleChoice;
    setPhase(Phase::Asking);
    int skipped = 0;
    do {
        Panel3D5->setCaption(QString());
        if (multipleChoice)
            for (int i = 0; i < 4; ++i)
                setAnswerPanelLook(i, referenceColor(), qb(0), false);
        const int topic = game_.chooseTopic(square);
        game_.chooseLevel();
        Panel3D5->setForeColor(qb(0));
        if (multipleChoice)
            for (Panel3D *p : Panel3D4)
                p->show();
        int newCycles = 0;
        const bool drawn = game_.drawQuestion(topic, &newCycles);
        for (int i = 0; i < newCycles; ++i)
            if (!showAllDisplayed(TopicQuestions::allDisplayedItem(game_.QuestionLevel)))
                return;
        if (!drawn || ++skipped > kMaxSkippedQuestions) {
            giveUpQuestion();
            return;
        }
    } while (game_.Round.QuestionKind == QuestionKindSkip);

    showQuestionText(game_.Round.QuestionSlots[1]);
    if (multipleChoice) {
        for (int i = 0; i < 4; ++i)
            Panel3D4[size_t(i)]->setCaption(game_.Round.panelCaption(i));
    } else {
        Panel3D7->setCaption(QStringLiteral("(Click Here or Press D to Display Correct Answer)"));
    }
    game_.AskQuestion();
    // The window itself takes the answer keys: on no button, Enter or Space presses nothing.
    setFocus(Qt::OtherFocusReason);
}

void Form9::AnswerClick(int panel)
{
    if (Panel3D3->caption() == questionPanelHint()) {
        (void)ShowDirections();
        return;
    }
    game_.CountAnswerClick();
    AnswerChosen(panel);
}

void Form9::AnswerKey(int keyCode)
{
    if (keyCode < Qt::Key_A || keyCode > Qt::Key_D)
        return;
    if (game_.QuestionDifficulty == DifficultyNone && keyCode != Qt::Key_D)
        return;
    AnswerClick(keyCode - Qt::Key_A);
}

void Form9::keyPressEvent(QKeyEvent *event)
{
    // The answer keys, on the window or passed up by a control that has no use for them.
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        && event->key() >= Qt::Key_A && event->key() <= Qt::Key_D) {
        AnswerKey(event->key());
        return;
    }
    ActivityWindow::keyPressEvent(event);
}

void Form9::AnswerChosen(int panel)
{
    if (panel < 0 || panel > 3)
        return;
    const bool none = game_.QuestionDifficulty == DifficultyNone;
    if (none && panel == 3 && game_.AnswerGiven == 0) {
        game_.TakeAnswer();
        RevealAnswer();
        return;
    }
    if (none && phase_ == Phase::Judging)
        return;
    if (game_.AnswerClicks > 1 && !ShowDirections())
        return;
    if (game_.AnswerGiven == 1 || game_.QuestionShown == 0)
        return;

    game_.TakeAnswer();
    const int s = game_.CurrentSquare;
    SSPanel1[size_t(s)]->setBackColor(referenceColor());
    const QString &correct = game_.Round.QuestionSlots[2];
    if (game_.Round.isRightAnswer(panel)) {
        HINFO1::CorrectFilePicked = 1;
        setAnswerPanelLook(panel, qb(1), qb(15), hasCorrectAnswerEmphasis(panel));
        game_.SettleSquare();
        Panel3D5->setForeColor(qb(1));
        Panel3D5->setCaption(QStringLiteral("That is Correct!"));
        takeSquare();
    } else {
        HINFO1::CorrectFilePicked = 0;
        HINFO1::ShowNoDropPointer();
        setAnswerPanelLook(game_.Round.CorrectPanel, qb(1), qb(15), true);
        setAnswerPanelLook(panel, qb(4), qb(7), hasCorrectAnswerEmphasis(panel));
        Panel3D5->setForeColor(qb(4));
        game_.SettleSquare();
        passTurn();
        Panel3D5->setCaption(QStringLiteral("  Incorrect!  Correct Answer is: \r") + correct);
    }
    if (Option3D2[1]->isChecked())
        AssignTopics();
    settleQuestion();

    // The result is on the window before the sound.
    repaint();
    if (!playAnswerSound(HINFO1::CorrectFilePicked == 1))
        return;
    HINFO1::CorrectFilePicked = 0;
    const QString &wrongSound = HINFO1::IncorrectSound;
    if ((wrongSound == QLatin1String("99") || wrongSound == QLatin1String("10"))
        && Services::cursor().current() == PointerShape::NoDrop) {
        if (!waitSeconds(1))
            return;
    }
    HINFO1::ShowDefaultPointer();
}

void Form9::RevealAnswer()
{
    if (Panel3D3->caption() == questionPanelHint() || phase_ == Phase::NoGame) {
        (void)ShowDirections();
        return;
    }
    if (phase_ == Phase::Judging) {
        ShowYesNoDirections();
        return;
    }
    if (game_.QuestionDifficulty == DifficultyNone)
        judgeItemsShown_ = true;
    // A question judged already keeps its phase; the menu's Yes and No show all the same.
    if (game_.Round.QuestionKind >= QuestionKindJudged) {
        showCommands();
        return;
    }
    Panel3D7->setCaption(correctAnswerIs(game_.Round.QuestionSlots[2], QStringLiteral("Was Your Answer Correct?")));
    setPhase(Phase::Judging, Command4[0]);
}

void Form9::JudgeAnswer(int index)
{
    if (game_.QuestionDifficulty == DifficultyNone)
        judgeItemsShown_ = false;
    // The menu's Yes and No go, also when the question was judged already.
    if (!game_.JudgeQuestion()) {
        showCommands();
        return;
    }
    // The question stays open until the sound has played. Yes and No go with the focus, which
    // the window takes rather than Exit next in line.
    if (phase_ == Phase::Judging)
        setPhase(Phase::Asking, this);
    else
        showCommands(this);
    const int s = game_.CurrentSquare;
    SSPanel1[size_t(s)]->setBackColor(referenceColor());
    game_.SettleSquare();
    Panel3D7->setCaption(correctAnswerIs(game_.Round.QuestionSlots[2], QStringLiteral(" ")));

    const bool right = index == 0;
    repaint();
    if (!playAnswerSound(right))
        return;
    if (right)
        takeSquare();
    else
        passTurn();
    settleQuestion();
    if (Option3D2[1]->isChecked())
        AssignTopics();
}
