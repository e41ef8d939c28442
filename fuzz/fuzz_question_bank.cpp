// A Knowledge Tic-Tac-Toe question file on arbitrary bytes: the levels keep their capacities,
// and a file is either playable, every question with its four answers, or gives no question.
#include "activities/tictactoe/question_fields.h"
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
        for (const QString &answer : splitAnswerField(field))
            fuzz::require(!answer.trimmed().isEmpty());
    }
    fuzz::require(history.fileReads() <= 2 + QuestionLevels);
    return 0;
}
