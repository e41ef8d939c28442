// hangman_check [--output table.cpp] level1.txt ... level5.txt
// Checks each list against its level's rule and reports every problem; writes the table only
// when all five lists pass, so the build stops on a bad list.

#include "core/hangman_word_rules.h"
#include "tool_io.h"

#include <QStringList>

namespace {

QByteArray table(const std::array<QStringList, HangmanLevelCount> &lists)
{
    QByteArray out = "// Written by hangman_check from data/hangman; do not edit.\n"
                     "#include \"activities/hangman/hangman_words.h\"\n\nnamespace {\n";
    for (int level = 1; level <= HangmanLevelCount; ++level) {
        out += "const char *const level" + QByteArray::number(level) + "[] = {\n";
        for (const QString &word : lists[size_t(level - 1)])
            out += "    \"" + word.toLatin1() + "\",\n";
        out += "};\n";
    }
    out += "} // namespace\n\n"
           "std::span<const char *const> hangmanBuiltInWords(int level)\n{\n"
           "    switch (level) {\n";
    for (int level = 1; level <= HangmanLevelCount; ++level) {
        const QByteArray n = QByteArray::number(level);
        out += "    case " + n + ": return level" + n + ";\n";
    }
    out += "    default: return {};\n    }\n}\n";
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QString output;
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--output") && i + 1 < argc)
            output = QString::fromLocal8Bit(argv[++i]);
        else
            files << arg;
    }
    if (files.size() != HangmanLevelCount) {
        report(QStringLiteral("usage: hangman_check [--output table.cpp] level1.txt ... level5.txt"));
        return 2;
    }

    std::array<QStringList, HangmanLevelCount> lists;
    bool good = true;
    for (int level = 1; level <= HangmanLevelCount; ++level) {
        const QString &name = files.at(level - 1);
        QByteArray source;
        if (!readSource(name, &source)) {
            good = false;
            continue;
        }
        lists[size_t(level - 1)] = parseHangmanList(source);
        for (const QString &problem : hangmanListProblems(level, lists[size_t(level - 1)])) {
            report(QStringLiteral("%1: level %2: %3").arg(name).arg(level).arg(problem));
            good = false;
        }
    }
    if (!good)
        return 1;

    return output.isEmpty() || writeOutput(output, table(lists)) ? 0 : 1;
}
