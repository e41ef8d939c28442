// crossword_check [--partial] [--dictionary en_US.dic] [--output table.cpp] [--print boards.txt]
//                 level1.txt level2.txt
// Checks every puzzle of both levels against the catalogue's rules and reports every problem;
// writes the table only when all pass, so the build stops on a bad puzzle. --partial skips the
// checks of the catalogue as a whole (all 40 present, the totals). --dictionary (a Hunspell word
// list) lets the clue check tell a compound (OATMEAL) from a lookalike (ALONE). --print writes the
// solved boards as text, for reading the puzzles over.

#include "core/crossword_rules.h"
#include "tool_io.h"

#include <QFile>
#include <QRegularExpression>

namespace {

QByteArray quoted(const QString &text)
{
    QByteArray out = "\"";
    for (char c : text.toLatin1()) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

template <size_t N>
int wordCount(const std::array<PuzzleWord, N> &list)
{
    int n = 0;
    while (size_t(n + 1) < N && list[size_t(n + 1)].NumberLabel != QLatin1String("End"))
        ++n;
    return n;
}

template <size_t N>
QByteArray wordArray(const QByteArray &name, const std::array<PuzzleWord, N> &list)
{
    QByteArray out = "const BuiltInCrosswordWord " + name + "[] = {\n";
    for (int i = 1; i <= wordCount(list); ++i) {
        const PuzzleWord &w = list[size_t(i)];
        out += "    {" + quoted(w.NumberLabel) + ", " + quoted(w.Word) + ", " + quoted(w.Clue) + ", "
               + quoted(w.StartCell) + "},\n";
    }
    return out + "};\n";
}

QByteArray table(const QList<CrosswordPuzzle> &puzzles)
{
    QByteArray out = "// Written by crossword_check from data/crosswords; do not edit.\n"
                     "#include \"core/crossword_catalogue_data.h\"\n\nnamespace {\n";
    QByteArray entries[2][CrosswordPuzzlesPerLevel + 1];
    for (const CrosswordPuzzle &p : puzzles) {
        const QByteArray id = "L" + QByteArray::number(p.PuzzleLevel + 1) + "N" + QByteArray::number(p.PuzzleNumber);
        out += wordArray(id + "Down", p.DownWords);
        out += wordArray(id + "Across", p.AcrossWords);
        entries[p.PuzzleLevel][p.PuzzleNumber] = "{" + quoted(p.GridPattern()) + ", " + id + "Down, "
                                                 + QByteArray::number(wordCount(p.DownWords)) + ", " + id
                                                 + "Across, " + QByteArray::number(wordCount(p.AcrossWords)) + "}";
    }
    out += "const BuiltInCrossword Catalogue[2][" + QByteArray::number(CrosswordPuzzlesPerLevel) + "] = {\n";
    for (int level = 0; level < 2; ++level) {
        out += "    {\n";
        for (int n = 1; n <= CrosswordPuzzlesPerLevel; ++n)
            out += "        " + (entries[level][n].isEmpty() ? QByteArray("{nullptr, nullptr, 0, nullptr, 0}")
                                                             : entries[level][n]) + ",\n";
        out += "    },\n";
    }
    out += "};\n} // namespace\n\n"
           "const BuiltInCrossword *builtInCrossword(int puzzleLevel, int number)\n{\n"
           "    if (puzzleLevel < 0 || puzzleLevel > 1 || number < 1 || number > "
           + QByteArray::number(CrosswordPuzzlesPerLevel) + ")\n        return nullptr;\n"
           "    const BuiltInCrossword &puzzle = Catalogue[puzzleLevel][number - 1];\n"
           "    return puzzle.GridPattern ? &puzzle : nullptr;\n}\n";
    return out;
}

QByteArray printout(const QList<CrosswordPuzzle> &puzzles)
{
    QByteArray out;
    for (const CrosswordPuzzle &p : puzzles) {
        out += "Level " + QByteArray::number(p.PuzzleLevel + 1) + " puzzle " + QByteArray::number(p.PuzzleNumber) + "\n";
        for (const QString &row : crosswordSolvedRows(p))
            out += "  " + row.toLatin1() + "\n";
        out += "\n";
    }
    return out;
}

// The plain lower-case words of a Hunspell list, of three letters or more, upper-cased; affix
// flags after "/" are dropped, names and abbreviations left out.
bool readDictionary(const QString &path, QSet<QString> *words)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report(QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString()));
        return false;
    }
    static const QRegularExpression plain(QStringLiteral("^[a-z]{3,}$"));
    while (!file.atEnd()) {
        const QString word = QString::fromUtf8(file.readLine()).trimmed().section(QLatin1Char('/'), 0, 0);
        if (plain.match(word).hasMatch())
            words->insert(word.toUpper());
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QString output;
    QString print;
    QString dictionary;
    bool partial = false;
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--output") && i + 1 < argc)
            output = QString::fromLocal8Bit(argv[++i]);
        else if (arg == QLatin1String("--print") && i + 1 < argc)
            print = QString::fromLocal8Bit(argv[++i]);
        else if (arg == QLatin1String("--partial"))
            partial = true;
        else if (arg == QLatin1String("--dictionary") && i + 1 < argc)
            dictionary = QString::fromLocal8Bit(argv[++i]);
        else
            files << arg;
    }
    if (files.size() != 2) {
        report(QStringLiteral("usage: crossword_check [--partial] [--dictionary en_US.dic] [--output table.cpp] "
                              "[--print boards.txt] level1.txt level2.txt"));
        return 2;
    }
    QSet<QString> words;
    if (!dictionary.isEmpty() && !readDictionary(dictionary, &words))
        return 1;

    QList<CrosswordPuzzle> puzzles;
    QStringList problems;
    for (int level = 0; level < 2; ++level) {
        QByteArray source;
        if (!readSource(files.at(level), &source))
            return 1;
        QStringList formProblems;
        puzzles << parseCrosswordLevel(source, level, &formProblems);
        for (const QString &p : formProblems)
            problems << files.at(level) + QStringLiteral(": ") + p;
    }
    if (partial)
        for (const CrosswordPuzzle &p : puzzles)
            problems << crosswordPuzzleProblems(p, words);
    else
        problems << crosswordCatalogueProblems(puzzles, words);

    if (!print.isEmpty() && !writeOutput(print, printout(puzzles)))
        return 1;
    for (const QString &p : problems)
        report(p);
    if (!problems.isEmpty())
        return 1;
    if (!output.isEmpty() && !writeOutput(output, table(puzzles)))
        return 1;
    return 0;
}
