#pragma once
// The state of one opening of the Knowledge Tic-Tac-Toe window: the question lists, the board,
// the question on show and the options. The window shows what it holds.

#include "activities/tictactoe/answer_round.h"
#include "activities/tictactoe/question_bank.h"
#include "activities/tictactoe/tictactoe_board.h"

#include <array>

class TicTacToeGame {
public:
    static constexpr int LevelComputerSelects = 5;
    static constexpr int OpenMarkOpen = 1;
    static constexpr int OpenMarkSettled = 2;

    TicTacToeGame();

    // Everything of the game back to its first value, as the window's load and close leave it.
    void ResetGameState();
    // Reads the four question files in the topic order and starts every cycle afresh.
    void loadQuestionFiles();

    TopicQuestions &topic(int topic) { return topics_[size_t(qBound(1, topic, TopicCount) - 1)]; }
    const TopicQuestions &topic(int topic) const { return topics_[size_t(qBound(1, topic, TopicCount) - 1)]; }

    // The topic of the square's question: its caption's, or TopicPick drawn for a "Computer
    // Chooses" square (which also sets TopicPick; 0 otherwise).
    int chooseTopic(int square);
    // The level of the next question: drawn anew with Computer Selects.
    int chooseLevel();
    // Draws the question of `topic` at QuestionLevel into the round and splits it; false when
    // the level has no question to offer. `newCycles` counts the level's cycles begun anew.
    bool drawQuestion(int topic, int *newCycles = nullptr);

    // ---- Options
    // No level drawn by the computer, no topic drawn, Multiple Choice, no question on show.
    void SetDefaultGameOptions();
    // 0 Multiple Choice, 1 None; a question on show no longer counts as shown.
    void ChooseDifficulty(int index);
    // 0 to 3 the levels 1 to 4, 4 Computer Selects.
    void ChooseLevel(int index);

    // ---- A game and its questions
    // The board's start; no answer click yet.
    void StartGame();
    // The square's question opens: its mark is open and it is the square asked.
    void OpenSquare(int square);
    // The question is on show, its answer not taken yet.
    void AskQuestion();
    void CountAnswerClick() { ++AnswerClicks; }
    void TakeAnswer() { AnswerGiven = 1; }
    // Yes or No given for the question; false when it was judged already.
    bool JudgeQuestion();
    // The question of CurrentSquare settled, right or wrong.
    void SettleSquare();

    TicTacToeBoard Board;
    AnswerRound Round;

    int QuestionDifficulty = DifficultyMultipleChoice;
    int QuestionLevel = 0; // 1 to 4, or 5 while Computer Selects is chosen (until a draw)
    int LevelBySystem = 0;
    int TopicPick = 0;
    int QuestionShown = 0;
    int AnswerGiven = 0;
    int AnswerClicks = 0;
    int CurrentSquare = 0;
    std::array<int, TicTacToeBoard::SquareCount> OpenSquareMark{};

private:
    std::array<TopicQuestions, TopicCount> topics_;
};
