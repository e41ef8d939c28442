#include "activities/tictactoe/question_fields.h"

namespace {

// 1-based position of `needle` at or after `start`, 0 when absent (as InStr).
qsizetype inStr(qsizetype start, const QString &text, QChar needle)
{
    if (start < 1)
        start = 1;
    const qsizetype at = text.indexOf(needle, start - 1);
    return at < 0 ? 0 : at + 1;
}

} // namespace

int questionKindDigit(const QString &question)
{
    if (question.isEmpty())
        return 0;
    const QChar c = question.at(0);
    return c >= u'1' && c <= u'9' ? c.unicode() - '0' : 0;
}

std::array<QString, 4> splitAnswerField(const QString &field)
{
    std::array<QString, 4> items;
    const QChar star = u'*';
    qsizetype p = 1;
    for (QString &item : items) {
        p = inStr(p, field, star) + 1;
        const qsizetype end = inStr(p, field, star);
        // No closing "*": the item stays empty, as a failed cut leaves it.
        if (end >= p)
            item = field.mid(p - 1, end - p);
    }
    return items;
}
