/*
 * Holds the game state for one opening of the window and the steps the window runs on it: loading
 * the four topics' questions, picking a square's topic and level, drawing a question into the
 * round, setting options, and marking squares opened and settled. A square's question runs
 * OpenSquare, then chooseTopic, chooseLevel and drawQuestion, then AskQuestion, and ends with
 * SettleSquare. CurrentSquare carries the square from the open step to the settle step.
 */
#include "activities/tictactoe/tictactoe_game.h"

#include "platform/services.h"
#include "core/vb.h"

TicTacToeGame::TicTacToeGame()
    : topics_{TopicQuestions(TopicBible), TopicQuestions(TopicTvShowBiz), TopicQuestions(TopicHistory),
              TopicQuestions(TopicAnythingGoes)}
{
}

// Assigns a newly built game, so the board, round, options and all four topic lists go back to
// their constructed values; the question files must be loaded again after this.
void TicTacToeGame::ResetGameState()
{
    *this = TicTacToeGame();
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
    // A square out of range is clamped to 0..8 before its caption is read, so a bad index reads an
    // edge square instead of reading outside the array.
    const int k = TicTacToeBoard::topicOfCaption(Board.Captions[size_t(qBound(0, square, 8))]);
    TopicPick = 0;
    if (k == TicTacToeBoard::ComputerChooses) {
        // The drawn topic is clamped to 1..TopicCount whatever Vb::Draw returns; TopicPick stays 0
        // for any caption other than Computer Chooses.
        TopicPick = qBound(1, Vb::Draw(TopicCount, Services::random().uniform()), TopicCount);
        return TopicPick;
    }
    return k;
}

int TicTacToeGame::chooseLevel()
{
    // Only with Computer Selects is QuestionLevel overwritten by a draw; otherwise it keeps what
    // ChooseLevel set.
    if (LevelBySystem == 1)
        QuestionLevel = qBound(1, Vb::Draw(QuestionLevels, Services::random().uniform()), QuestionLevels);
    return QuestionLevel;
}

bool TicTacToeGame::drawQuestion(int topicNumber, int *newCycles)
{
    // The slots are cleared before any check, so a failed draw leaves no stale question in the
    // round.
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

void TicTacToeGame::SetDefaultGameOptions()
{
    LevelBySystem = 0;
    TopicPick = 0;
    QuestionDifficulty = DifficultyMultipleChoice;
    QuestionShown = 0;
}

void TicTacToeGame::ChooseDifficulty(int index)
{
    QuestionDifficulty = index == 1 ? DifficultyNone : DifficultyMultipleChoice;
    QuestionShown = 0;
}

void TicTacToeGame::ChooseLevel(int index)
{
    // Indexes 0..3 give levels 1..4, and index 4 or above gives 5, Computer Selects. For example,
    // index 2 gives level 3 with LevelBySystem 0, and index 7 gives 5 with LevelBySystem 1.
    QuestionLevel = qBound(0, index, LevelComputerSelects - 1) + 1;
    LevelBySystem = QuestionLevel == LevelComputerSelects ? 1 : 0;
}

void TicTacToeGame::StartGame()
{
    Board.StartGame();
    AnswerClicks = 0;
}

void TicTacToeGame::OpenSquare(int square)
{
    const int s = qBound(0, square, TicTacToeBoard::SquareCount - 1);
    // An open mark makes the window refuse other square clicks until SettleSquare replaces it.
    OpenSquareMark[size_t(s)] = OpenMarkOpen;
    AnswerClicks = 0;
    CurrentSquare = s;
}

void TicTacToeGame::AskQuestion()
{
    QuestionShown = 1;
    AnswerGiven = 0;
}

bool TicTacToeGame::JudgeQuestion()
{
    // Only the first judgement counts: a second call finds QuestionKindJudged and returns false
    // with nothing changed.
    if (Round.QuestionKind == QuestionKindJudged)
        return false;
    Round.QuestionKind = QuestionKindJudged;
    return true;
}

void TicTacToeGame::SettleSquare()
{
    OpenSquareMark[size_t(qBound(0, CurrentSquare, TicTacToeBoard::SquareCount - 1))] = OpenMarkSettled;
}
