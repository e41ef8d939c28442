#include "plus/thoughts/thought_content_rules.h"

#include "platform/cp1252.h"

#include <QHash>
#include <QRegularExpression>

namespace {

QList<QStringList> rawBlocks(const QByteArray &utf8)
{
    QList<QStringList> blocks;
    QStringList current;
    const QStringList lines = QString::fromUtf8(utf8).split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line.isEmpty()) {
            if (!current.isEmpty())
                blocks << current;
            current.clear();
        } else {
            current << line;
        }
    }
    if (!current.isEmpty())
        blocks << current;
    return blocks;
}

// Problems of one display line that every item shares.
QStringList lineProblems(const QString &line, int maxLength)
{
    QStringList problems;
    if (line.size() > maxLength)
        problems << QStringLiteral("line \"%1\" has %2 characters, more than %3")
                        .arg(line).arg(line.size()).arg(maxLength);
    if (line.trimmed() != line)
        problems << QStringLiteral("line \"%1\" has a blank at an end").arg(line);
    for (const QChar c : line) {
        if (c == QLatin1Char('"') || c == QLatin1Char('*') || c == QLatin1Char('\t')) {
            problems << QStringLiteral("line \"%1\" holds the character %2, which the file "
                                       "format reserves").arg(line, c == QLatin1Char('\t')
                                                                        ? QStringLiteral("tab")
                                                                        : QString(c));
            break;
        }
        // Printable Windows-1252 only: what the codec cannot hold comes back as '?'.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F
            || (c != QLatin1Char('?') && Cp1252::decode(Cp1252::encode(QString(c))) != QString(c))) {
            problems << QStringLiteral("line \"%1\" holds a character outside printable "
                                       "Windows-1252 (U+%2)").arg(line).arg(c.unicode(), 4, 16, QLatin1Char('0'));
            break;
        }
    }
    return problems;
}

QStringList countProblems(const QString &what, const QStringList &lines, int min, int max)
{
    if (lines.size() >= min && lines.size() <= max)
        return {};
    return {QStringLiteral("%1 has %2 lines, not %3 to %4").arg(what).arg(lines.size()).arg(min).arg(max)};
}

// Items alike when compared without regard to case and blanks.
QString likeness(const QStringList &lines)
{
    return lines.join(QLatin1Char(' ')).toCaseFolded().remove(QRegularExpression(QStringLiteral("\\s")));
}

QString shortName(const QStringList &lines)
{
    return lines.isEmpty() ? QString() : lines.first();
}

QByteArray quoted(const QStringList &lines)
{
    return '"' + Cp1252::encode(lines.join(QLatin1Char('*'))) + '"';
}

} // namespace

QList<ThoughtLines> parseThoughtBlocks(const QByteArray &utf8)
{
    return rawBlocks(utf8);
}

QList<HumorousPair> parseHumorousBlocks(const QByteArray &utf8)
{
    QList<HumorousPair> pairs;
    for (const QStringList &block : rawBlocks(utf8)) {
        const qsizetype split = block.indexOf(QStringLiteral("--"));
        if (split < 0)
            pairs << HumorousPair{block, {}};
        else
            pairs << HumorousPair{block.mid(0, split), block.mid(split + 1)};
    }
    return pairs;
}

QStringList generalThoughtProblems(const QList<ThoughtLines> &thoughts,
                                   const std::function<bool(const QString &)> &fitsDisplay)
{
    QStringList problems;
    if (thoughts.size() != GeneralThoughtCount)
        problems << QStringLiteral("%1 thoughts, not %2").arg(thoughts.size()).arg(GeneralThoughtCount);
    QHash<QString, int> seen;
    for (int i = 0; i < thoughts.size(); ++i) {
        const ThoughtLines &lines = thoughts.at(i);
        const QString name = QStringLiteral("thought %1 (\"%2\")").arg(i + 1).arg(shortName(lines));
        QStringList own = countProblems(QStringLiteral("it"), lines, 1, ThoughtMaxLines);
        for (const QString &line : lines) {
            own << lineProblems(line, ThoughtMaxLineLength);
            if (fitsDisplay && !fitsDisplay(line))
                own << QStringLiteral("line \"%1\" is wider than the display").arg(line);
        }
        const QString key = likeness(lines);
        if (seen.contains(key))
            own << QStringLiteral("it repeats thought %1").arg(seen.value(key));
        else
            seen.insert(key, i + 1);
        for (const QString &p : own)
            problems << name + QStringLiteral(": ") + p;
    }
    return problems;
}

QStringList humorousPairProblems(const QList<HumorousPair> &pairs)
{
    QStringList problems;
    if (pairs.size() != HumorousPairCount)
        problems << QStringLiteral("%1 pairs, not %2").arg(pairs.size()).arg(HumorousPairCount);
    QHash<QString, int> seen;
    for (int i = 0; i < pairs.size(); ++i) {
        const HumorousPair &pair = pairs.at(i);
        const QString name = QStringLiteral("pair %1 (\"%2\")").arg(i + 1).arg(shortName(pair.setUp));
        QStringList own = countProblems(QStringLiteral("its set-up"), pair.setUp, 1, SetUpMaxLines);
        own << countProblems(QStringLiteral("its punch line"), pair.punchLine, 1, PunchLineMaxLines);
        for (const QString &line : pair.setUp + pair.punchLine)
            own << lineProblems(line, HumorousMaxLineLength);
        const QString key = likeness(pair.setUp);
        if (seen.contains(key))
            own << QStringLiteral("its set-up repeats pair %1").arg(seen.value(key));
        else
            seen.insert(key, i + 1);
        for (const QString &p : own)
            problems << name + QStringLiteral(": ") + p;
    }
    return problems;
}

QByteArray generalThoughtsFile(const QList<ThoughtLines> &thoughts)
{
    QByteArray out;
    for (const ThoughtLines &lines : thoughts)
        out += quoted(lines) + "\r\n";
    return out;
}

QByteArray humorousThoughtsFile(const QList<HumorousPair> &pairs)
{
    QByteArray out;
    for (const HumorousPair &pair : pairs)
        out += quoted(pair.setUp) + ',' + quoted(pair.punchLine) + "\r\n";
    return out;
}
