// thoughts_check [--output-dir DIR] general.txt humorous.txt
// Checks the thoughts against their rules and reports every problem; writes "Thought1.Fil" and
// "Thought2.Fil" into DIR only when both sources pass, so the build stops on a bad thought.

#include "core/quote_table_data.h"
#include "core/thought_content_rules.h"
#include "platform/fonts.h"
#include "tool_io.h"

#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Fonts::registerSubstitutions();

    QString outputDir;
    QStringList files;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--output-dir") && i + 1 < args.size())
            outputDir = args.at(++i);
        else
            files << args.at(i);
    }
    if (files.size() != 2) {
        report(QStringLiteral("usage: thoughts_check [--output-dir DIR] general.txt humorous.txt"));
        return 2;
    }

    // The widest a thought line may be: 27 capital N in the display's default font, so every
    // line shows in any font the window's own fit test lets through.
    QFont display(QStringLiteral("MS Sans Serif"));
    display.setPointSizeF(18);
    display.setBold(true);
    const QFontMetricsF metrics(display);
    const qreal room = metrics.horizontalAdvance(QString(27, QLatin1Char('N')));
    const auto fits = [&](const QString &line) { return metrics.horizontalAdvance(line) <= room; };

    QByteArray generalSource, humorousSource;
    if (!readSource(files.at(0), &generalSource) || !readSource(files.at(1), &humorousSource))
        return 1;
    QStringList quotes;
    for (const QuoteTableEntry &quote : kBuiltInQuotes)
        quotes << QString::fromLatin1(quote.text).replace(QLatin1Char('*'), QLatin1Char(' ')).simplified();
    const QList<ThoughtLines> thoughts = parseThoughtBlocks(generalSource);
    const QList<HumorousPair> pairs = parseHumorousBlocks(humorousSource);
    bool good = true;
    for (const QString &problem : generalThoughtProblems(thoughts, fits, quotes)) {
        report(files.at(0) + QStringLiteral(": ") + problem);
        good = false;
    }
    for (const QString &problem : humorousPairProblems(pairs, quotes)) {
        report(files.at(1) + QStringLiteral(": ") + problem);
        good = false;
    }
    if (!good)
        return 1;

    if (!outputDir.isEmpty()) {
        const QDir dir(outputDir);
        if (!writeOutput(dir.filePath(QStringLiteral("Thought1.Fil")), generalThoughtsFile(thoughts))
            || !writeOutput(dir.filePath(QStringLiteral("Thought2.Fil")), humorousThoughtsFile(pairs)))
            return 1;
    }
    return 0;
}
