#pragma once
// One question of Knowledge Tic-Tac-Toe as it is shown: the drawn question and answer field,
// the four answers split from the field and shuffled onto the panels A to D, the kind digit's
// effect, and the judging of a chosen panel.

#include <QString>
#include <array>

constexpr int DifficultyMultipleChoice = 0;
constexpr int DifficultyNone = 1;

// The question kind of a question that the None difficulty does not ask.
constexpr int QuestionKindSkip = 1000;
// The question kind once Yes or No has been given.
constexpr int QuestionKindJudged = 500;

struct AnswerRound {
    // 1 the question as shown, 2 the correct answer, 3 to 6 the answers shown as A to D.
    std::array<QString, 7> QuestionSlots;
    // 0 the drawn answer field, 1 to 4 its answers (1 the correct one).
    std::array<QString, 7> AnswerItems;
    std::array<int, 7> SlotTaken{};
    int CorrectPanel = 0;
    int QuestionKind = 0;

    void clearSlots();
    // Splits AnswerItems 0, deals the four answers to random panels and applies the kind digit
    // of the question in QuestionSlots 1 for the difficulty.
    void SplitAndShuffleAnswers(int difficulty);
    // The answer on panel 0 to 3 is the correct one: the whole answer, not a text ending in it.
    bool isRightAnswer(int panel) const;
    // "A - " and the answer of panel 0, and so on.
    QString panelCaption(int panel) const;
};
