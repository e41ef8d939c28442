#include "core/english_dates.h"

namespace {

// How many times the character at `i` repeats, case-blind.
int runLength(const QString &pattern, int i)
{
    const QChar c = pattern.at(i).toLower();
    int n = 1;
    while (i + n < pattern.size() && pattern.at(i + n).toLower() == c)
        ++n;
    return n;
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

namespace EnglishDates {

const QLocale &locale()
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english;
}

QString monthName(int month)
{
    if (month < 1 || month > 12)
        return {};
    return locale().monthName(month, QLocale::LongFormat);
}

QString dayName(int weekday)
{
    if (weekday < 1 || weekday > 7)
        return {};
    return locale().dayName(weekday, QLocale::LongFormat);
}

QString longDate(QDate date) { return format(date, QStringLiteral("dddd, mmmm d, yyyy")); }

QString shortDate(QDate date) { return format(date, QStringLiteral("m/d/yyyy")); }

QString clockTime(QTime time)
{
    return format(QDateTime(QDate(2000, 1, 1), time), QStringLiteral("h:nn AM/PM"));
}

QString format(QDate date, const QString &pattern) { return format(QDateTime(date, QTime(0, 0)), pattern); }

QString format(const QDateTime &moment, const QString &pattern)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    const bool twelveHour = pattern.contains(QLatin1String("AM/PM"), Qt::CaseInsensitive);
    QString out;
    bool afterHour = false; // "m" right after an hour means minutes
    for (int i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('"')) {
            const int end = pattern.indexOf(QLatin1Char('"'), i + 1);
            const int stop = end < 0 ? pattern.size() : end;
            out += pattern.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (pattern.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
            const QString mark = time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            out += pattern.at(i).isLower() ? mark.toLower() : mark;
            i += 5;
            continue;
        }
        const int n = runLength(pattern, i);
        switch (c.toLower().unicode()) {
        case 'd':
            if (n == 1)
                out += QString::number(date.day());
            else if (n == 2)
                out += twoDigits(date.day());
            else if (n == 3)
                out += locale().dayName(date.dayOfWeek(), QLocale::ShortFormat);
            else
                out += dayName(date.dayOfWeek());
            afterHour = false;
            break;
        case 'm':
            if (afterHour && n <= 2) {
                out += n == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            } else if (n == 1) {
                out += QString::number(date.month());
            } else if (n == 2) {
                out += twoDigits(date.month());
            } else if (n == 3) {
                out += locale().monthName(date.month(), QLocale::ShortFormat);
            } else {
                out += monthName(date.month());
            }
            afterHour = false;
            break;
        case 'y':
            out += n <= 2 ? twoDigits(date.year() % 100) : QString::number(date.year());
            afterHour = false;
            break;
        case 'h': {
            int hour = time.hour();
            if (twelveHour) {
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            out += n == 1 ? QString::number(hour) : twoDigits(hour);
            afterHour = true;
            break;
        }
        case 'n':
            out += n == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            afterHour = false;
            break;
        case 's':
            out += n == 1 ? QString::number(time.second()) : twoDigits(time.second());
            afterHour = false;
            break;
        default:
            out += pattern.mid(i, n);
            i += n;
            continue; // separators keep an hour's claim on a following "m"
        }
        i += n;
    }
    return out;
}

} // namespace EnglishDates
