// A Knowledge Tic-Tac-Toe question file on arbitrary bytes: the levels keep their capacities,
// a question drawn always has its four answers, and a draw reads the file at most once more.
#include "activities/tictactoe/question_bank.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::writeProgramFile(QStringLiteral("HISTXT5.FIL"), fuzz::bytesOf(data, size));
    TopicQuestions history(TopicHistory);
    history.LoadTopicQuestions();
    fuzz::require(history.fileReads() <= 2);
    for (int level = 1; level <= QuestionLevels; ++level) {
        const LevelQuestions &l = history.level(level);
        fuzz::require(l.QuestionCount >= 0 && l.QuestionCount < int(l.QuestionList.size()));
        QString question, field;
        if (!history.DrawTopicQuestion(level, question, field)) {
            fuzz::require(question.isEmpty() && field.isEmpty());
            continue;
        }
        fuzz::require(TopicQuestions::canBeAsked(question, field));
    }
    fuzz::require(history.fileReads() <= 2 + QuestionLevels);
    return 0;
}
