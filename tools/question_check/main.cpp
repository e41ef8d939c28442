// question_check --dictionary en_US.dic [--output-dir DIR] [--sample N] source.txt ...
//     Checks each source under data/tictactoe, and the question file it becomes, against the
//     rules, and all of them together for questions that tell on each other; writes the question
//     files into DIR only when every source passes, so the build stops on a bad question.
//     --sample prints N questions per topic, spread over the levels, for reading them over.
// question_check --dictionary en_US.dic --check FILE ...
//     Checks question files as they are (a hand-edited copy, say).
// The dictionary's words are the plain English words a surname may also be.

#include "question_rules.h"
#include "tool_io.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <algorithm>
#include <random>

namespace {

std::optional<QuestionTopic> topicOf(const QString &path)
{
    const QFileInfo info(path);
    auto topic = questionTopicNamed(info.completeBaseName());
    if (!topic)
        topic = questionTopicNamed(info.fileName());
    if (!topic)
        report(QStringLiteral("%1: names no topic (bible, tvshowbiz, history, anything or a question "
                              "file's name)").arg(path));
    return topic;
}

// The same questions drawn every run, so two samples of one source can be compared.
void printSample(const QuestionTopic &topic, const QList<Question> &questions, int perTopic)
{
    std::printf("== %s (%s)\n", topic.title, topic.fileName);
    std::mt19937 random(20240229);
    for (int level = 1; level <= QuestionLevelCount; ++level) {
        QList<Question> pool;
        for (const Question &q : questions)
            if (q.level == level)
                pool << q;
        const int wanted = perTopic / QuestionLevelCount + (level <= perTopic % QuestionLevelCount ? 1 : 0);
        std::shuffle(pool.begin(), pool.end(), random);
        for (const Question &q : pool.mid(0, wanted)) {
            const QString kind = q.kind ? QStringLiteral(" [%1]").arg(q.kind) : QString();
            std::printf("L%d%s %s\n      = %s | %s\n", level, qPrintable(kind), qPrintable(q.text),
                        qPrintable(q.answers.value(0)), qPrintable(q.answers.mid(1).join(QLatin1String(" | "))));
        }
    }
    std::printf("\n");
}

// Reports every question of the files that tells on another; true when none does.
bool checkAcross(const QStringList &paths, const QList<QList<Question>> &questions, const QSet<QString> &commonWords)
{
    QStringList names;
    for (const QString &path : paths)
        names << QFileInfo(path).fileName();
    const QList<CrossGiveaway> giveaways = crossGiveaways(questions, names, commonWords);
    for (const CrossGiveaway &g : giveaways)
        report(QStringLiteral("%1: line %2: %3").arg(paths.at(g.topic)).arg(g.line).arg(g.message));
    if (!giveaways.isEmpty())
        report(QStringLiteral("%1 times a question names another question's answer").arg(giveaways.size()));
    return giveaways.isEmpty();
}

int checkFiles(const QStringList &paths, const QSet<QString> &commonWords)
{
    bool good = true;
    QStringList read;
    QList<QList<Question>> questions;
    for (const QString &path : paths) {
        const auto topic = topicOf(path);
        QByteArray bytes;
        if (!readSource(path, &bytes) || !topic) {
            good = false;
            continue;
        }
        for (const QuestionProblem &p : questionFileProblems(*topic, bytes)) {
            report(path + QStringLiteral(": ") + p.text());
            good = false;
        }
        read << path;
        questions << readQuestionFile(bytes);
    }
    return checkAcross(read, questions, commonWords) && good ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QString outputDir, dictionaryPath;
    int sample = 0;
    bool checkOnly = false;
    QStringList paths;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--output-dir") && i + 1 < argc)
            outputDir = QString::fromLocal8Bit(argv[++i]);
        else if (arg == QLatin1String("--sample") && i + 1 < argc)
            sample = QString::fromLocal8Bit(argv[++i]).toInt();
        else if (arg == QLatin1String("--dictionary") && i + 1 < argc)
            dictionaryPath = QString::fromLocal8Bit(argv[++i]);
        else if (arg == QLatin1String("--check"))
            checkOnly = true;
        else
            paths << arg;
    }
    if (paths.isEmpty() || dictionaryPath.isEmpty()) {
        report(QStringLiteral(
            "usage: question_check --dictionary en_US.dic [--output-dir DIR] [--sample N] source.txt ...\n"
            "       question_check --dictionary en_US.dic --check FILE ..."));
        return 2;
    }
    QByteArray dictionary;
    if (!readSource(dictionaryPath, &dictionary))
        return 2;
    const QSet<QString> commonWords = commonWordsOf(dictionary);
    if (checkOnly)
        return checkFiles(paths, commonWords);

    bool good = true;
    QList<std::pair<QuestionTopic, QByteArray>> files;
    QStringList parsedPaths;
    QList<QList<Question>> parsedQuestions;
    for (const QString &path : paths) {
        const auto topic = topicOf(path);
        QByteArray source;
        if (!readSource(path, &source) || !topic) {
            good = false;
            continue;
        }
        const ParsedQuestions parsed = parseQuestionSource(source);
        for (const QuestionProblem &p : parsed.problems)
            report(path + QStringLiteral(": ") + p.text());
        QList<int> sourceLines;
        const QByteArray file = encodeQuestionFile(parsed.questions, &sourceLines);
        const QList<QuestionProblem> problems = questionFileProblems(*topic, file);
        for (const QuestionProblem &p : problems) {
            // An end line has no source line of its own.
            const int at = sourceLines.value(p.line - 1);
            const QString where = at ? QStringLiteral("line %1 (%2 line %3)").arg(at) : QStringLiteral("%2 line %3");
            report(QStringLiteral("%1: %2: %3")
                       .arg(path, where.arg(QLatin1String(topic->fileName)).arg(p.line), p.message));
        }
        good = good && parsed.problems.isEmpty() && problems.isEmpty();
        files.append({*topic, file});
        parsedPaths << path;
        parsedQuestions << parsed.questions;
        if (sample > 0)
            printSample(*topic, parsed.questions, sample);
    }
    good = checkAcross(parsedPaths, parsedQuestions, commonWords) && good;
    if (!good)
        return 1;

    if (!outputDir.isEmpty()) {
        for (const auto &[topic, bytes] : files) {
            if (!writeOutput(QDir(outputDir).filePath(QLatin1String(topic.fileName)), bytes))
                return 1;
        }
    }
    return 0;
}
