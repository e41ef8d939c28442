#include "activities/tictactoe/tictactoe_game.h"

#include "platform/services.h"
#include "platform/vb.h"

TicTacToeGame::TicTacToeGame()
    : topics_{TopicQuestions(TopicBible), TopicQuestions(TopicTvShowBiz), TopicQuestions(TopicHistory),
              TopicQuestions(TopicAnythingGoes)}
{
}

void TicTacToeGame::ResetGameState()
{
    for (TopicQuestions &t : topics_)
        t.clear();
    Round = AnswerRound();
    Board.SquaresTaken = 0;
    QuestionShown = 0;
    QuestionDifficulty = DifficultyMultipleChoice;
    Round.CorrectPanel = 0;
    QuestionLevel = 0;
    TopicPick = 0;
    LevelBySystem = 0;
    AnswerGiven = 0;
    Round.QuestionKind = 0;
    OpenSquareMark.fill(0);
}

void TicTacToeGame::loadQuestionFiles()
{
    for (TopicQuestions &t : topics_)
        t.LoadTopicQuestions();
    for (TopicQuestions &t : topics_)
        t.clearUsedCounts();
}

int TicTacToeGame::chooseTopic(int square)
{
    const int k = TicTacToeBoard::topicOfCaption(Board.Captions[size_t(qBound(0, square, 8))]);
    TopicPick = 0;
    if (k == TicTacToeBoard::ComputerChooses) {
        TopicPick = qBound(1, Vb::Draw(TopicCount, Services::random().uniform()), TopicCount);
        return TopicPick;
    }
    return k;
}

int TicTacToeGame::chooseLevel()
{
    if (LevelBySystem == 1)
        QuestionLevel = qBound(1, Vb::Draw(QuestionLevels, Services::random().uniform()), QuestionLevels);
    return QuestionLevel;
}

bool TicTacToeGame::drawQuestion(int topicNumber, int *newCycles)
{
    Round.clearSlots();
    if (topicNumber < 1 || topicNumber > TopicCount)
        return false;
    TopicQuestions &t = topic(topicNumber);
    if (!t.hasUsableQuestion(QuestionLevel, QuestionDifficulty == DifficultyNone))
        return false;
    if (!t.DrawTopicQuestion(QuestionLevel, Round.QuestionSlots[1], Round.AnswerItems[0], newCycles))
        return false;
    Round.SplitAndShuffleAnswers(QuestionDifficulty);
    return true;
}
