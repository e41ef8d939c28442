#include "activities/tictactoe/answer_round.h"

#include "activities/tictactoe/question_fields.h"
#include "platform/services.h"
#include "core/vb.h"

#include <QStringList>

void AnswerRound::clearSlots()
{
    QuestionSlots.fill(QString());
    AnswerItems.fill(QString());
}

void AnswerRound::SplitAndShuffleAnswers(int difficulty)
{
    const std::array<QString, 4> answers = splitAnswerField(AnswerItems[0]);
    for (int n = 1; n <= 4; ++n)
        AnswerItems[size_t(n)] = answers[size_t(n - 1)];

    SlotTaken.fill(0);
    QuestionSlots[2] = AnswerItems[1];
    for (int n = 1; n <= 4; ++n) {
        int s = 3;
        for (int tries = 0; tries < 100000; ++tries) {
            s = qBound(3, int(Vb::Int(Services::random().uniform() * 4 + 3)), 6);
            if (SlotTaken[size_t(s)] == 0)
                break;
        }
        for (int i = 3; SlotTaken[size_t(s)] != 0 && i <= 6; ++i)
            s = i;
        SlotTaken[size_t(s)] = 1;
        QuestionSlots[size_t(s)] = AnswerItems[size_t(n)];
        if (n == 1)
            CorrectPanel = s - 3;
    }

    QString &question = QuestionSlots[1];
    const int kind = questionKindDigit(question);
    QuestionKind = 0;
    if (difficulty == DifficultyMultipleChoice) {
        if (kind > 0)
            question.remove(0, 1);
    } else if (kind == 1) {
        QuestionKind = QuestionKindSkip;
    } else if (kind == 2 || kind == 4) {
        question = question.mid(1) + QLatin1Char('\r')
                 + QStringList{QuestionSlots[3], QuestionSlots[4], QuestionSlots[5], QuestionSlots[6]}.join(
                       QStringLiteral(", "));
        if (kind == 4)
            QuestionKind = 4;
    } else if (kind == 3) {
        question = question.mid(1) + QLatin1Char('\r') + QuestionSlots[3];
    }
}

bool AnswerRound::isRightAnswer(int panel) const
{
    if (panel < 0 || panel > 3)
        return false;
    return QuestionSlots[size_t(panel + 3)] == QuestionSlots[2];
}

QString AnswerRound::panelCaption(int panel) const
{
    if (panel < 0 || panel > 3)
        return {};
    return QString(QChar(u'A' + panel)) + QStringLiteral(" - ") + QuestionSlots[size_t(panel + 3)];
}
