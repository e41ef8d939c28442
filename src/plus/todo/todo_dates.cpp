#include "plus/todo/todo_dates.h"

#include "core/english_dates.h"

#include <QStringList>

namespace {

struct Token {
    QString text;
    bool number = false;
};

// Words and numbers between blanks, commas, slashes, hyphens and points; nullopt when anything
// else stands in the text.
std::optional<QList<Token>> tokens(const QString &text)
{
    QList<Token> out;
    for (int i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c == u' ' || c == u',' || c == u'/' || c == u'-' || c == u'.') {
            ++i;
            continue;
        }
        const bool digit = c >= u'0' && c <= u'9';
        if (!digit && !c.isLetter())
            return std::nullopt;
        int end = i;
        while (end < text.size() && (digit ? (text.at(end) >= u'0' && text.at(end) <= u'9') : text.at(end).isLetter()))
            ++end;
        out.append({text.mid(i, end - i), digit});
        i = end;
    }
    return out;
}

// A name or its start of at least three letters, any case: 1 to `count`, 0 for none.
int nameNumber(const QString &word, int count, QString (*name)(int))
{
    if (word.size() < 3)
        return 0;
    for (int n = 1; n <= count; ++n) {
        if (name(n).startsWith(word, Qt::CaseInsensitive))
            return n;
    }
    return 0;
}

int monthNumber(const QString &word) { return nameNumber(word, 12, EnglishDates::monthName); }
int weekdayNumber(const QString &word) { return nameNumber(word, 7, EnglishDates::dayName); }

// A year as written: one or two digits are completed around today, more stand as they are.
std::optional<int> yearOf(const Token &token, QDate today)
{
    const int value = token.text.toInt();
    if (token.text.size() <= 2)
        return ToDoDates::completeYear(value, today);
    if (value < 100 || value > 9999)
        return std::nullopt;
    return value;
}

std::optional<QDate> dateOf(std::optional<int> year, int month, const Token &day)
{
    if (!year)
        return std::nullopt;
    const QDate date(*year, month, day.text.toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace

namespace ToDoDates {

QString cellText(QDate date) { return EnglishDates::format(date, QStringLiteral("dddd - mmm d, yy")); }

QString shortDate(QDate date) { return EnglishDates::shortDate(date); }

int completeYear(int year, QDate today)
{
    if (year < 0 || year > 99)
        return year;
    const int lowest = today.year() - 50;
    const int lowestYy = ((lowest % 100) + 100) % 100;
    int completed = lowest - lowestYy + year;
    if (completed < lowest)
        completed += 100;
    return completed;
}

std::optional<QDate> readDate(const QString &text, QDate today)
{
    std::optional<QList<Token>> found = tokens(text);
    if (!found || found->isEmpty())
        return std::nullopt;
    QList<Token> parts = *found;
    if (!parts.first().number && weekdayNumber(parts.first().text) > 0)
        parts.removeFirst();

    QList<Token> numbers;
    int month = 0;
    for (const Token &t : std::as_const(parts)) {
        if (t.number) {
            if (t.text.size() > 4)
                return std::nullopt;
            numbers.append(t);
        } else if (month == 0 && monthNumber(t.text) > 0) {
            month = monthNumber(t.text);
        } else {
            return std::nullopt;
        }
    }

    const std::optional<int> thisYear = today.year();
    if (month > 0) {
        // "Mar 3, 25" or "3 Mar 25": the number first is the day.
        if (numbers.size() == 1)
            return dateOf(thisYear, month, numbers.at(0));
        if (numbers.size() == 2)
            return dateOf(yearOf(numbers.at(1), today), month, numbers.at(0));
        return std::nullopt;
    }
    if (numbers.size() == 2)
        return dateOf(thisYear, numbers.at(0).text.toInt(), numbers.at(1));
    if (numbers.size() == 3) {
        // "2025/3/3" when the year comes first, else the US order "3/3/25".
        if (numbers.at(0).text.size() > 2)
            return dateOf(yearOf(numbers.at(0), today), numbers.at(1).text.toInt(), numbers.at(2));
        return dateOf(yearOf(numbers.at(2), today), numbers.at(0).text.toInt(), numbers.at(1));
    }
    return std::nullopt;
}

std::optional<QDate> cellDate(const QString &text, QDate today)
{
    const int hyphen = text.indexOf(QLatin1Char('-'));
    return readDate(hyphen < 0 ? text : text.mid(hyphen + 1), today);
}

} // namespace ToDoDates
