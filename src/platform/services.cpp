#include "platform/services.h"

QList<int> MessageAnswers(int style)
{
    switch (style & 0x7) {
    case StyleOkCancel: return {AnswerOk, AnswerCancel};
    case 2: return {AnswerAbort, AnswerRetry, AnswerIgnore};
    case StyleYesNoCancel: return {AnswerYes, AnswerNo, AnswerCancel};
    case StyleYesNo: return {AnswerYes, AnswerNo};
    case StyleRetryCancel: return {AnswerRetry, AnswerCancel};
    default: return {AnswerOk};
    }
}

std::optional<int> DismissAnswer(int style)
{
    const QList<int> answers = MessageAnswers(style);
    if (answers.contains(AnswerCancel))
        return AnswerCancel;
    if (answers == QList<int>{AnswerOk})
        return AnswerOk;
    return std::nullopt;
}

QString FileNotSavedText(const QString &fileName, const QString &reason)
{
    return FileFailureText(fileName, QStringLiteral("saved"), reason);
}

QString FileFailureText(const QString &fileName, const QString &failedTo, const QString &reason)
{
    return QStringLiteral("The file ") + fileName + QStringLiteral(" could not be ") + failedTo + QStringLiteral(".\r")
           + reason;
}

QString Printing::choosePrintFontName(const QString &wanted)
{
    FontNameAnswer answer = setFontName(wanted);
    if (answer != FontNameAnswer::Accepted)
        answer = setFontName(QStringLiteral("Times New Roman"));
    if (answer != FontNameAnswer::Accepted)
        return QStringLiteral("Courier");
    return fontName().value_or(QStringLiteral("Courier"));
}
