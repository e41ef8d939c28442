#include "activities/tictactoe/question_bank.h"

#include "activities/tictactoe/question_fields.h"
#include "platform/services.h"
#include "core/vb.h"
#include "core/sequential_file.h"

#include <algorithm>

namespace {

const std::array<TopicFile, TopicCount> kTopicFiles{{
    {"NTSCTXT5.Fil", {65, 60, 60, 60}},
    {"OTTXT5.Fil", {38, 38, 38, 38}},
    {"HISTXT5.FIL", {45, 66, 46, 49}},
    {"DCTXT5.Fil", {52, 52, 55, 52}},
}};

const QString kTerminator = QStringLiteral("END");

} // namespace

const TopicFile &topicFile(int topic)
{
    return kTopicFiles[size_t(qBound(1, topic, TopicCount) - 1)];
}

TopicQuestions::TopicQuestions(int topic) : topic_(qBound(1, topic, TopicCount))
{
    clear();
}

void TopicQuestions::clear()
{
    const TopicFile &file = topicFile(topic_);
    for (int level = 1; level <= QuestionLevels; ++level) {
        const size_t size = size_t(file.lastIndex[size_t(level - 1)]) + 1;
        LevelQuestions &l = levels_[size_t(level)];
        l.QuestionList.assign(size, QString());
        l.AnswerList.assign(size, QString());
        l.UsedFlags.assign(size, 0);
        l.QuestionCount = 0;
        l.UsedCount = 0;
    }
}

void TopicQuestions::clearUsedCounts()
{
    for (LevelQuestions &l : levels_)
        l.UsedCount = 0;
}

void TopicQuestions::readFileOnce()
{
    ++fileReads_;
    std::optional<SequentialReader> reader =
        SequentialReader::fromName(QLatin1String(topicFile(topic_).fileName), FileLimits::ContentText);
    for (int level = 1; level <= QuestionLevels; ++level) {
        LevelQuestions &l = levels_[size_t(level)];
        std::fill(l.QuestionList.begin(), l.QuestionList.end(), QString());
        std::fill(l.AnswerList.begin(), l.AnswerList.end(), QString());
        l.QuestionCount = 0;
    }
    if (!reader)
        return;

    for (int level = 1; level <= QuestionLevels; ++level) {
        LevelQuestions &l = levels_[size_t(level)];
        const int last = int(l.QuestionList.size()) - 1;
        int index = 1;
        // A section cut short by the end of the file holds what was read; a full list ends the
        // section and leaves the rest of it to the next one.
        while (index <= last && !reader->atEnd()) {
            l.QuestionList[size_t(index)] = reader->readItem();
            l.AnswerList[size_t(index)] = reader->readItem();
            if (level < QuestionLevels && l.QuestionList[size_t(index)] == kTerminator)
                break;
            ++index;
        }
        l.QuestionCount = index - 1;
    }
}

bool TopicQuestions::canBeAsked(const QString &question, const QString &answerField)
{
    if (question.isEmpty())
        return false;
    // Four blank panels would take any click as the right answer.
    const std::array<QString, 4> answers = splitAnswerField(answerField);
    return std::none_of(answers.begin(), answers.end(), [](const QString &a) { return a.trimmed().isEmpty(); });
}

bool TopicQuestions::firstEntriesFilled() const
{
    return !levels_[1].QuestionList[1].isEmpty() && !levels_[1].AnswerList[1].isEmpty()
        && !levels_[2].AnswerList[1].isEmpty() && !levels_[3].AnswerList[1].isEmpty()
        && !levels_[4].QuestionList[1].isEmpty() && !levels_[4].AnswerList[1].isEmpty();
}

void TopicQuestions::LoadTopicQuestions()
{
    readFileOnce();
    if (!firstEntriesFilled())
        readFileOnce();
}

bool TopicQuestions::hasUsableQuestion(int level, bool skipKindOne) const
{
    if (level < 1 || level > QuestionLevels)
        return false;
    const LevelQuestions &l = levels_[size_t(level)];
    for (int i = 1; i <= l.QuestionCount && i < int(l.QuestionList.size()); ++i) {
        const QString &q = l.QuestionList[size_t(i)];
        if (canBeAsked(q, l.AnswerList[size_t(i)]) && !(skipKindOne && questionKindDigit(q) == 1))
            return true;
    }
    return false;
}

bool TopicQuestions::DrawTopicQuestion(int level, QString &question, QString &answerField, int *newCycles)
{
    question.clear();
    answerField.clear();
    if (level < 1 || level > QuestionLevels)
        return false;
    LevelQuestions &l = levels_[size_t(level)];
    const int last = int(l.QuestionList.size()) - 1;
    bool reloaded = false;
    if (!hasUsableQuestion(level, false)) {
        readFileOnce();
        reloaded = true;
        if (!hasUsableQuestion(level, false))
            return false;
    }
    // Two cycles of the level are enough to meet every question with both texts.
    for (int attempt = 0; attempt < 2 * last + 2; ++attempt) {
        question.clear();
        answerField.clear();
        const int count = qBound(1, l.QuestionCount, last);
        if (l.UsedCount >= count) {
            std::fill(l.UsedFlags.begin(), l.UsedFlags.end(), 0);
            if (newCycles)
                ++*newCycles;
            l.UsedCount = 0;
        }
        int index = 0;
        for (int tries = 0; tries < 100000; ++tries) {
            index = qBound(1, Vb::Draw(count, Services::random().uniform()), count);
            if (l.UsedFlags[size_t(index)] != 1)
                break;
        }
        // Past the bound (a broken random source): the first question not drawn yet.
        for (int i = 1; l.UsedFlags[size_t(index)] == 1 && i <= count; ++i)
            index = i;
        l.UsedFlags[size_t(index)] = 1;
        ++l.UsedCount;
        question = l.QuestionList[size_t(index)];
        answerField = l.AnswerList[size_t(index)];
        if (!question.isEmpty() && !answerField.isEmpty()) {
            if (canBeAsked(question, answerField))
                return true;
            // A question whose field lacks one of its four answers is refused alone: used up for
            // the cycle, it leaves the level's other questions to the next draws.
            break;
        }
        if (!reloaded) {
            readFileOnce();
            reloaded = true;
            if (!hasUsableQuestion(level, false))
                break;
        }
    }
    question.clear();
    answerField.clear();
    return false;
}

QString TopicQuestions::allDisplayedItem(int level)
{
    // The original took the first digit of ten times the level.
    const QString digit = QString::number(10 * level).left(1);
    return QStringLiteral("Level ") + digit + QStringLiteral(" questions for this Topic");
}
