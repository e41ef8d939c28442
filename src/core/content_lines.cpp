#include "core/content_lines.h"

QList<QString> sourceLines(const QByteArray &utf8)
{
    QList<QString> lines = QString::fromUtf8(utf8).split(QLatin1Char('\n'));
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

QList<ContentLine> contentLines(const QByteArray &utf8, BlankLines blankLines)
{
    QList<ContentLine> out;
    const QList<QString> lines = sourceLines(utf8);
    for (int i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines.at(i).trimmed();
        if (trimmed.startsWith(QLatin1Char('#')) || (trimmed.isEmpty() && blankLines == BlankLines::Skip))
            continue;
        out.append({i + 1, lines.at(i)});
    }
    return out;
}
