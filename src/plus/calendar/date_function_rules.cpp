#include "plus/calendar/date_function_rules.h"

#include "core/english_dates.h"
#include "core/vb.h"

namespace DateFunction {

namespace {

int leadingDigits(const QString &text)
{
    int value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = value * 10 + (c.unicode() - '0');
        if (value > 99999)
            break; // far beyond any bound already
    }
    return value;
}

} // namespace

const QStringList &MonthNames()
{
    static const QStringList names = [] {
        QStringList l;
        for (int m = 1; m <= 12; ++m)
            l << EnglishDates::monthName(m);
        return l;
    }();
    return names;
}

QDate FormDate(int month, const QString &dayText, const QString &yearText)
{
    const double day = Vb::Val(dayText);
    const double year = Vb::Val(yearText);
    if (day != Vb::Int(day) || year != Vb::Int(year) || day < 1 || day > 31 || year < 1 || year > 9999)
        return {};
    const QDate date(int(year), month, int(day));
    return date.isValid() && date >= QDate(kFirstYear, 1, 1) ? date : QDate();
}

void ClampDay(const QString &monthText, QString &dayText, const QString &yearText, int &monthNumber)
{
    const qsizetype found = MonthNames().indexOf(monthText);
    if (found >= 0)
        monthNumber = int(found) + 1;
    const double day = Vb::Val(dayText);
    switch (monthNumber) {
    case 4: case 6: case 9: case 11:
        if (day == 31)
            dayText = QStringLiteral("30");
        break;
    case 2:
        if (day > 29)
            dayText = QStringLiteral("29");
        if (!FormDate(2, dayText, yearText).isValid())
            dayText = QStringLiteral("28");
        break;
    default:
        break;
    }
}

int LowerDayToFit(int month, int day, const QString &yearText)
{
    for (int step = 0; step < 3 && day > 28 && !FormDate(month, QString::number(day), yearText).isValid(); ++step)
        --day;
    return day;
}

YearTest TestTypedYear(const QString &yearText)
{
    YearTest test;
    if (yearText.size() != 4)
        return test;
    const int value = leadingDigits(yearText);
    if (value < kFirstYear) {
        test.outcome = YearTest::BelowMinimum;
        test.year = kFirstYear;
        test.message = QStringLiteral("Lower value cannot be less then 1753!");
        test.title = QStringLiteral("Minimum Year");
    } else if (value > kLastYear) {
        test.outcome = YearTest::AboveMaximum;
        test.year = kLastYear;
        test.message = QStringLiteral("Upper value cannot be more then 2500!");
        test.title = QStringLiteral("Maximum Year");
    } else {
        test.outcome = YearTest::InRange;
        test.year = value;
    }
    return test;
}

bool IsUsableYear(const QString &yearText)
{
    return TestTypedYear(yearText).outcome == YearTest::InRange;
}

} // namespace DateFunction
