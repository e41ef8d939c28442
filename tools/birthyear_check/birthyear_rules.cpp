/*
 * Checks two hand-written UTF-8 source files and encodes their contents. The first file gives a
 * year number followed by "S:" and "L:" one-line texts for each year from FirstYear to LastYear;
 * the second is a table of prices for the columns in priceColumns, one row per PriceStep years.
 * yearTextProblems and priceTableProblems each return messages, most of them prefixed with a line
 * number, and hand back the parsed records through an optional pointer even when problems exist.
 * birthyearFile then writes the year texts as fixed-width records, and priceTableFile writes the
 * prices as a sequence of tagged values. priceColumns is the one column table that both the price
 * checker and the price writer read.
 */
#include "birthyear_rules.h"

#include "core/content_lines.h"
#include "core/cp1252.h"
#include "core/record_file.h"
#include "core/sequential_file.h"

#include <QHash>
#include <QSet>
#include <QRegularExpression>

namespace Birthyear {

namespace {

QString at(int line, const QString &text)
{
    return QStringLiteral("line %1: %2").arg(line).arg(text);
}

// Besides CR and LF, this also counts NEL (U+0085) and the Unicode line and paragraph separators,
// so a text holding any of them is reported once as a line break.
bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c.unicode() == 0x85 || c.unicode() == 0x2028
        || c.unicode() == 0x2029;
}

// Formats one UTF-16 unit as four uppercase hex digits, so 0xE9 gives "U+00E9"; for a surrogate
// pair only the high unit is shown.
QString codePoint(QChar c)
{
    return QStringLiteral("U+") + QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
}

// What is wrong with one text, each problem worded to follow "the serious text ".
QStringList textFaults(const QString &text)
{
    // Each of the three character scans stops at its first hit, so a text gets at most one fault
    // of each kind however many bad characters it has.
    QStringList faults;
    for (QChar c : text) {
        if (isLineBreak(c)) {
            faults << QStringLiteral("has a line break");
            break;
        }
    }
    for (QChar c : text) {
        // Covers C0 controls below 0x20 and C1 controls from 0x7F to 0x9F. Line breaks are left
        // out here because the loop above already reports them, and NEL falls inside the C1 range.
        if (!isLineBreak(c) && (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))) {
            faults << QStringLiteral("has the control character %1").arg(codePoint(c));
            break;
        }
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate is tested together with the unit after it, so a character outside the
        // BMP is judged as a whole and not as a lone half.
        const QString one = text[i].isHighSurrogate() && i + 1 < text.size() ? text.mid(i, 2) : text.mid(i, 1);
        if (!Cp1252::canEncode(one)) {
            faults << QStringLiteral("has the character %1 (%2), which cp1252 cannot hold").arg(one, codePoint(text[i]));
            break;
        }
    }
    // The length is counted after cp1252 encoding, the form that birthyearFile writes into a
    // TextWidth-wide field.
    const qsizetype length = Cp1252::encode(text).size();
    if (length < ShortestText)
        faults << QStringLiteral("has %1 characters, fewer than %2").arg(length).arg(ShortestText);
    if (length > TextWidth)
        faults << QStringLiteral("has %1 characters, more than %2").arg(length).arg(TextWidth);
    // isSpace matches tabs and other Unicode spaces as well as the ASCII space.
    if (!text.isEmpty() && text.front().isSpace())
        faults << QStringLiteral("begins with a blank");
    if (!text.isEmpty() && text.back().isSpace())
        faults << QStringLiteral("ends with a blank");
    // Only two ASCII spaces in a row are caught here; a space next to a tab or a no-break space is
    // not.
    if (text.contains(QLatin1String("  ")))
        faults << QStringLiteral("has two blanks in a row");
    return faults;
}

// A text line of 0 means that text was never seen, and the later checks use this to report the
// text as missing.
struct SourceYear {
    YearTexts texts;
    int line = 0;
    int seriousLine = 0;
    int lighterLine = 0;
};

const char *sideName(bool serious)
{
    return serious ? "serious" : "lighter";
}

// A text's sentences. A period after an initial or a short title (J. P. Morgan, Jr., St.) ends none.
QStringList sentencesOf(const QString &text)
{
    // A split needs the punctuation to be followed by whitespace and then a capital or a digit.
    // The lookbehinds refuse a split after a lone capital or after a capital plus one lowercase
    // letter at a word start. So "in 1969. Then" splits, while "St. Louis" and "e.g. the" do not.
    static const QRegularExpression end(QStringLiteral("(?<!\\b[A-Z])(?<!\\b[A-Z][a-z])[.;!?]\\s+(?=[A-Z0-9])"));
    return text.split(end, Qt::SkipEmptyParts);
}

// The words of a sentence, case folded, a possessive ending dropped (Halley's Comet, X-1).
QSet<QString> wordsOf(const QString &sentence)
{
    // A word starts with a letter and may go on with letters, digits, hyphens and straight or
    // curly apostrophes. So "X-1" stays one word, and a bare number such as "1969" is no word at
    // all.
    static const QRegularExpression word(QStringLiteral("\\p{L}[\\p{L}\\p{N}'\\x{2019}-]*"));
    QSet<QString> words;
    for (auto it = word.globalMatch(sentence); it.hasNext();) {
        QString w = it.next().captured().toCaseFolded();
        // Case folding runs first, so "HALLEY'S" also loses its ending and matches "halley".
        if (w.endsWith(QLatin1String("'s")) || w.endsWith(QStringLiteral("\u2019s")))
            w.chop(2);
        words.insert(w);
    }
    return words;
}

// Expects a case-folded word.
bool isMonth(const QString &folded)
{
    static const QSet<QString> months{
        QStringLiteral("january"), QStringLiteral("february"), QStringLiteral("march"),     QStringLiteral("april"),
        QStringLiteral("may"),     QStringLiteral("june"),     QStringLiteral("july"),      QStringLiteral("august"),
        QStringLiteral("september"), QStringLiteral("october"), QStringLiteral("november"), QStringLiteral("december")};
    return months.contains(folded);
}

// The two texts of a year tell what made it, so neither may retell the other's event. An event
// shows as words few texts of the file use (a name, a feat) shared by one sentence of each text:
// three of them, or one beside the same month. A place or a crash named in passing shares fewer.
constexpr int RareWordMostTexts = 5;
constexpr int SharedRareWords = 3;

// The rare words by which a sentence of each text tells one event, sorted; empty when none does.
QStringList sharedEvent(const YearTexts &texts, const QHash<QString, int> &textsUsing)
{
    // Every pair of one serious and one lighter sentence is tried, and the first pair that
    // qualifies is the one reported.
    for (const QString &serious : sentencesOf(texts.serious)) {
        for (const QString &lighter : sentencesOf(texts.lighter)) {
            QStringList rare;
            bool sameMonth = false;
            // The intersection is taken over word sets, so a word that repeats within one sentence
            // still counts once.
            for (const QString &w : wordsOf(serious) & wordsOf(lighter)) {
                if (isMonth(w))
                    sameMonth = true;
                else if (textsUsing.value(w) <= RareWordMostTexts)
                    rare << w;
            }
            // Suppose two sentences share "apollo", "moon" and "armstrong", each used by at most
            // five texts: they are reported. Sharing only "july" and "moon" is also reported,
            // because one is a month. Sharing "july" alone is not.
            if (rare.size() >= SharedRareWords || (!rare.isEmpty() && sameMonth)) {
                // Sorting keeps the message the same whatever order the QSet yields its words in.
                rare.sort();
                return rare;
            }
        }
    }
    return {};
}

QStringList sameEventProblems(const QList<SourceYear> &years)
{
    // Each text adds one for each distinct word it holds, and serious and lighter texts are
    // counted apart. So a word found in both texts of a single year already counts 2.
    QHash<QString, int> textsUsing;
    for (const SourceYear &y : years)
        for (const QString *text : {&y.texts.serious, &y.texts.lighter})
            for (const QString &w : wordsOf(*text))
                ++textsUsing[w];
    QStringList problems;
    for (const SourceYear &y : years)
        if (const QStringList rare = sharedEvent(y.texts, textsUsing); !rare.isEmpty())
            problems << at(y.lighterLine, QStringLiteral("%1: the lighter text tells the serious text's event again "
                                                         "(both name %2); give it one of its own")
                                              .arg(y.texts.year).arg(rare.join(QLatin1String(", "))));
    return problems;
}

} // namespace

QStringList yearTextProblems(const QByteArray &utf8, QList<YearTexts> *years)
{
    // Once trimmed, a year line must be digits only, so a sign or any other text sends the line on
    // to the text checks.
    static const QRegularExpression yearLine(QStringLiteral("^\\d+$"));
    QStringList problems;
    QList<SourceYear> found;
    int lastTextLine = 0;  // the line of the text a stray line would continue, 0 when none
    bool lastTextSerious = true;

    for (const auto &[number, line] : contentLines(utf8)) {
        if (yearLine.match(line.trimmed()).hasMatch()) {
            SourceYear y;
            y.texts.year = line.trimmed().toInt();
            y.line = number;
            found << y;
            // A year line closes the previous text, so a stray line after it is not called a
            // continuation.
            lastTextLine = 0;
            continue;
        }
        const bool serious = line.startsWith(QLatin1String("S:"));
        if (!serious && !line.startsWith(QLatin1String("L:"))) {
            // The stray line is blamed on the most recent text. lastTextLine is not reset here, so
            // several stray lines in a row all point back to the same text.
            if (lastTextLine > 0)
                problems << at(number, QStringLiteral("%1: a line break in the %2 text, which goes on here from line %3")
                                           .arg(found.back().texts.year).arg(QLatin1String(sideName(lastTextSerious)))
                                           .arg(lastTextLine));
            else
                problems << at(number, QStringLiteral("neither a year nor a text starting \"S: \" or \"L: \""));
            continue;
        }
        // A text that comes before any year line is dropped, since there is no year to attach it
        // to.
        if (found.isEmpty()) {
            problems << at(number, QStringLiteral("a text before the first year"));
            continue;
        }
        SourceYear &y = found.back();
        // Only one space after the tag is removed. "S:  x" keeps a leading blank, which textFaults
        // then reports.
        QString text = line.mid(2);
        if (text.startsWith(QLatin1Char(' ')))
            text.remove(0, 1);
        // A reference into the year's record, so the code below fills whichever slot this line is
        // for.
        int &textLine = serious ? y.seriousLine : y.lighterLine;
        // The first text is kept and the second is dropped.
        if (textLine > 0) {
            problems << at(number, QStringLiteral("%1: a second %2 text (the first is on line %3)")
                                       .arg(y.texts.year).arg(QLatin1String(sideName(serious))).arg(textLine));
            continue;
        }
        // The order is judged only by whether the serious text was already seen; the lighter text
        // is still stored.
        if (!serious && y.seriousLine == 0)
            problems << at(number, QStringLiteral("%1: the lighter text comes before the serious text").arg(y.texts.year));
        textLine = number;
        (serious ? y.texts.serious : y.texts.lighter) = text;
        lastTextLine = number;
        lastTextSerious = serious;
    }

    // Maps each year to its line, for use in the duplicate message and the missing-year pass.
    QHash<int, int> yearLines;
    QHash<QString, QString> firstUse;  // a text folded for comparison -> where it stands first
    int latest = 0;
    for (const SourceYear &y : std::as_const(found)) {
        const int year = y.texts.year;
        // An out-of-range year gets no duplicate, order or text checks and is not recorded, so an
        // in-range year stays missing until it appears. It is still returned in years.
        if (year < FirstYear || year > LastYear) {
            problems << at(y.line, QStringLiteral("year %1 is outside %2 to %3").arg(year).arg(FirstYear).arg(LastYear));
            continue;
        }
        if (yearLines.contains(year))
            problems << at(y.line, QStringLiteral("year %1 appears a second time (first on line %2)")
                                       .arg(year).arg(yearLines[year]));
        else if (year < latest)
            problems << at(y.line, QStringLiteral("year %1 is out of order: it comes after %2").arg(year).arg(latest));
        yearLines.insert(year, y.line);
        latest = qMax(latest, year);

        for (bool serious : {true, false}) {
            const int line = serious ? y.seriousLine : y.lighterLine;
            const QString side = QLatin1String(sideName(serious));
            if (line == 0) {
                problems << at(y.line, QStringLiteral("%1: the %2 text is missing").arg(year).arg(side));
                continue;
            }
            const QString &text = serious ? y.texts.serious : y.texts.lighter;
            for (const QString &fault : textFaults(text))
                problems << at(line, QStringLiteral("%1: the %2 text %3").arg(year).arg(side, fault));
            // simplified trims the text and collapses inner whitespace, and case folding removes
            // case. So "The  Moon" and "the moon" clash, whether they sit in one year or two, and
            // whatever their sides.
            const QString key = text.simplified().toCaseFolded();
            const QString where = QStringLiteral("the %1 text of %2").arg(side).arg(year);
            if (firstUse.contains(key))
                problems << at(line, QStringLiteral("%1: the %2 text is the same as %3").arg(year).arg(side, firstUse[key]));
            else
                firstUse.insert(key, where);
        }
    }
    // These messages have no line number, because no line holds the missing year.
    for (int year = FirstYear; year <= LastYear; ++year)
        if (!yearLines.contains(year))
            problems << QStringLiteral("year %1 is missing").arg(year);

    // One season's champion reads like every other's: the lighter texts tell what made each year
    // its own, so the World Series may lead only a handful of them.
    QStringList seriesYears;
    for (const SourceYear &y : std::as_const(found))
        if (y.texts.lighter.contains(QLatin1String("World Series")))
            seriesYears << QString::number(y.texts.year);
    if (seriesYears.size() > MostWorldSeriesYears)
        problems << QStringLiteral("the lighter texts of %1 years name the World Series (%2); at most %3 may")
                        .arg(seriesYears.size())
                        .arg(seriesYears.join(QLatin1String(", ")))
                        .arg(MostWorldSeriesYears);

    // Runs over every parsed year, out-of-range ones included.
    problems << sameEventProblems(found);

    // The years are handed back in file order, with duplicates and out-of-range years kept.
    if (years) {
        years->clear();
        for (const SourceYear &y : std::as_const(found))
            years->append(y.texts);
    }
    return problems;
}

// Writes one record per year in the given order: the serious text, the lighter text and then an
// empty filler field. The texts are written as they are given, with no check in this function.
QByteArray birthyearFile(const QList<YearTexts> &years)
{
    QByteArray bytes;
    for (const YearTexts &y : years) {
        FixedRecord record({TextWidth, TextWidth, FillerWidth});
        record.setField(0, y.serious);
        record.setField(1, y.lighter);
        record.setField(2, QString());
        bytes.append(record.bytes());
    }
    return bytes;
}

// This order fixes the order of the figures in each row and of the sections that priceTableFile
// writes. cents marks columns written with two decimals, and the two numbers are the lowest and
// highest price accepted.
const QList<PriceColumn> &priceColumns()
{
    static const QList<PriceColumn> columns{
        {"gas", true, 0.05, 5},
        {"milk", true, 0.20, 6},
        {"bread", true, 0.03, 4},
        {"auto", false, 250, 40000},
        {"home", false, 1500, 300000},
    };
    return columns;
}

QStringList priceTableProblems(const QByteArray &utf8, QList<PriceRow> *rows)
{
    // Captures the column name up to the first colon and the source after it, so "# source: gas:
    // survey" gives "gas" and " survey".
    static const QRegularExpression sourceLine(QStringLiteral("^#\\s*source:\\s*([^:]*):?(.*)$"));
    static const QRegularExpression centsForm(QStringLiteral("^\\d+\\.\\d\\d$"));
    static const QRegularExpression dollarsForm(QStringLiteral("^\\d+$"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QList<PriceColumn> &columns = priceColumns();

    QStringList problems;
    bool headerSeen = false;
    // Maps a column name to the line of its accepted source line.
    QHash<QString, int> sourceLineOf;
    struct SourceRow {
        PriceRow row;
        QStringList figures;
        int line = 0;
        bool usable = false;  // every figure read as a price of its column
    };
    QList<SourceRow> found;

    const QStringList lines = sourceLines(utf8);
    for (int i = 0; i < lines.size(); ++i) {
        // Line numbers in messages start at 1.
        const int number = i + 1;
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        // The first non-blank line is treated as the header, whatever it holds.
        if (!headerSeen) {
            headerSeen = true;
            if (line == QLatin1String(PriceHeader))
                continue;
            problems << at(number, QStringLiteral("the first line must read \"%1\"").arg(QLatin1String(PriceHeader)));
            // A wrong header is skipped; a row or a source line in its place is still checked.
            if (!line.front().isDigit() && !line.startsWith(QLatin1Char('#')))
                continue;
        }
        const QRegularExpressionMatch source = sourceLine.match(line);
        if (source.hasMatch()) {
            const QString column = source.captured(1).trimmed();
            const bool known = std::any_of(columns.begin(), columns.end(),
                                           [&](const PriceColumn &c) { return column == QLatin1String(c.name); });
            if (!known)
                problems << at(number, QStringLiteral("a source line for \"%1\", which is no column").arg(column));
            else if (sourceLineOf.contains(column))
                problems << at(number, QStringLiteral("a second source line for %1 (the first is on line %2)")
                                           .arg(column).arg(sourceLineOf[column]));
            else if (source.captured(2).trimmed().isEmpty())
                problems << at(number, QStringLiteral("the source line for %1 names no source").arg(column));
            else
                sourceLineOf.insert(column, number);
            continue;
        }
        // Any other line that starts with '#' is a comment.
        if (line.startsWith(QLatin1Char('#')))
            continue;

        SourceRow r;
        r.line = number;
        QStringList fields = line.split(blanks);
        bool yearOk = false;
        // The line is trimmed and not empty, so the split always yields a first field. An
        // unreadable year makes toInt give 0.
        r.row.year = fields.takeFirst().toInt(&yearOk);
        // The expected year comes from the row's position, and every earlier row counts, bad ones
        // included. The third row expects PriceFirstYear + 2 * PriceStep, and a single missing row
        // shifts the message for every later row.
        const int expected = PriceFirstYear + PriceStep * int(found.size());
        if (!yearOk)
            problems << at(number, QStringLiteral("a row must start with its year"));
        else if (r.row.year != expected)
            problems << at(number, QStringLiteral("the row of %1 stands where %2 belongs").arg(r.row.year).arg(expected));
        r.figures = fields;
        // A row with the wrong number of figures is kept, unusable and with no prices. It still
        // holds its position for the year and row-count checks.
        if (fields.size() != columns.size()) {
            problems << at(number, QStringLiteral("%1: the row has %2 prices, it needs %3 (gas milk bread auto home)")
                                       .arg(r.row.year).arg(fields.size()).arg(columns.size()));
            found << r;
            continue;
        }
        r.usable = yearOk;
        for (int c = 0; c < columns.size(); ++c) {
            const PriceColumn &column = columns[c];
            const QString &figure = fields[c];
            const QString what = QStringLiteral("%1: the %2 price %3").arg(r.row.year).arg(QLatin1String(column.name), figure);
            // The result is only trusted after the form tests below, which admit plain digits with
            // an optional two-decimal part.
            const double value = figure.toDouble();
            r.row.prices << value;
            QString fault;
            // The tests run in order, and only the first fault found is reported for a figure.
            if (figure.startsWith(QLatin1Char('-')))
                fault = QStringLiteral("is negative");
            else if (column.cents && !centsForm.match(figure).hasMatch())
                fault = QStringLiteral("is not written with two decimals");
            else if (!column.cents && !dollarsForm.match(figure).hasMatch())
                fault = QStringLiteral("is not written in whole dollars");
            else if (value <= 0)
                fault = QStringLiteral("is not positive");
            else if (value < column.lowest || value > column.highest)
                fault = QStringLiteral("is outside %1 to %2").arg(column.lowest).arg(column.highest);
            if (!fault.isEmpty()) {
                problems << at(number, what + QLatin1Char(' ') + fault);
                r.usable = false;
            }
        }
        found << r;
    }
    // Only a file with no non-blank line leaves headerSeen false.
    if (!headerSeen)
        problems << QStringLiteral("the file is empty; it must begin \"%1\"").arg(QLatin1String(PriceHeader));
    for (const PriceColumn &column : columns)
        if (!sourceLineOf.contains(QLatin1String(column.name)))
            problems << QStringLiteral("the column %1 has no \"# source:\" line").arg(QLatin1String(column.name));
    if (found.size() != PriceYearCount)
        problems << QStringLiteral("the table has %1 rows, it needs %2 (%3 to %4 by five)")
                        .arg(found.size()).arg(PriceYearCount).arg(PriceFirstYear)
                        .arg(PriceFirstYear + PriceStep * (PriceYearCount - 1));

    // In cents, so that the bounds of a step are exact.
    const auto cents = [](double v) { return qRound64(v * 100); };
    for (int c = 0; c < columns.size(); ++c) {
        const QLatin1String name(columns[c].name);
        for (int i = 1; i < found.size(); ++i) {
            const SourceRow &before = found[i - 1];
            const SourceRow &now = found[i];
            // Only neighbouring rows are compared. If either row is unusable the pair is skipped,
            // so the row after a bad row is compared with nothing.
            if (!before.usable || !now.usable)
                continue;
            const qint64 a = cents(before.row.prices[c]);
            const qint64 b = cents(now.row.prices[c]);
            // This is an integer form of 0.5 <= b/a <= 2.5. For a = 20 cents, b may run from 10 to
            // 50, and 9 or 51 is reported. A usable figure is positive with at most two decimals,
            // so a is at least 1 and the ratio never divides by zero.
            if (2 * b < a || 2 * b > 5 * a)
                problems << at(now.line, QStringLiteral("%1: the %2 price %3 is %4 times %5's %6; a five-year step "
                                                        "is 0.5 to 2.5 times")
                                             .arg(now.row.year).arg(name, now.figures[c])
                                             .arg(double(b) / double(a), 0, 'f', 2)
                                             .arg(before.row.year).arg(before.figures[c]));
        }
        // The checks below run only with the full row count, so a row's index gives its year.
        if (found.size() == PriceYearCount) {
            const SourceRow &first = found[0];
            // With rows every five years from 1900, this index is (1950 - 1900) / 5 = 10.
            const SourceRow &middle = found[(1950 - PriceFirstYear) / PriceStep];
            const SourceRow &last = found[PriceYearCount - 1];
            if (first.usable && middle.usable && cents(middle.row.prices[c]) <= cents(first.row.prices[c]))
                problems << QStringLiteral("%1: 1950's price %2 is not above 1900's %3")
                                .arg(name, middle.figures[c], first.figures[c]);
            if (middle.usable && last.usable && cents(last.row.prices[c]) <= cents(middle.row.prices[c]))
                problems << QStringLiteral("%1: 2010's price %2 is not above 1950's %3")
                                .arg(name, last.figures[c], middle.figures[c]);
        }
    }

    // The rows are handed back even when problems were found. A row with the wrong figure count
    // comes back with no prices.
    if (rows) {
        rows->clear();
        for (const SourceRow &r : std::as_const(found))
            rows->append(r.row);
    }
    return problems;
}

// The output is written column by column: every row's price for the first column, then every row's
// price for the next, one line per value. Cent columns are written as doubles, and dollar columns
// are rounded to qint32.
QByteArray priceTableFile(const QList<PriceRow> &rows)
{
    SequentialWriter out;
    const QList<PriceColumn> &columns = priceColumns();
    for (int c = 0; c < columns.size(); ++c) {
        for (const PriceRow &row : rows) {
            // value() gives 0 for a row that has no price at this index, such as a row with the
            // wrong figure count.
            const double price = row.prices.value(c);
            out.writeLine({columns[c].cents ? TaggedValue(price) : TaggedValue(qint32(qRound(price)))});
        }
    }
    return out.bytes();
}

} // namespace Birthyear
