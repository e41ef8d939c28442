// The Date Function's date rules: the day kept within the month, and the typed year's test.
#include "core/english_dates.h"
#include "plus/calendar/date_function_rules.h"

#include <QTest>

using namespace DateFunction;

class TestDateFunctionRules : public QObject {
    Q_OBJECT
private slots:
    // A month or a year chosen: the boxes as they then stand, the date the calendar takes and its
    // weekday.
    void monthOrYearChosen_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("dayAfter");
        QTest::addColumn<QString>("weekday");
        // Each row gives the chosen month, the day box before the choice, the year, the day
        // expected after clamping, and the weekday of the resulting date.
        QTest::newRow("31 January 2024, then February") << "February" << "31" << "2024" << "29" << "Thursday";
        // February 29 exists in 2024 but not in 2023, so a year change alone can lower the day.
        QTest::newRow("29 February 2024, then 2023") << "February" << "29" << "2023" << "28" << "Tuesday";
        QTest::newRow("31 March, then April") << "April" << "31" << "2026" << "30" << "Thursday";
        QTest::newRow("31 May, then June") << "June" << "31" << "2026" << "30" << "Tuesday";
        QTest::newRow("31 August, then September") << "September" << "31" << "2026" << "30" << "Wednesday";
        QTest::newRow("31 October, then November") << "November" << "31" << "2026" << "30" << "Monday";
        // 2000 is a leap year and 1900 is not, so the century rule is exercised in both
        // directions.
        QTest::newRow("30 April, then February 2000") << "February" << "30" << "2000" << "29" << "Tuesday";
        QTest::newRow("29 February 1900, no leap year") << "February" << "29" << "1900" << "28" << "Wednesday";
        QTest::newRow("28 February stays") << "February" << "28" << "2023" << "28" << "Tuesday";
        QTest::newRow("30 in a 31-day month stays") << "December" << "30" << "2500" << "30" << "Thursday";
        QTest::newRow("14 March 2026") << "March" << "14" << "2026" << "14" << "Saturday";
        // 1 January 1753 and 31 December 2500 are the lowest and highest dates the rules accept.
        QTest::newRow("1 January 1753") << "January" << "1" << "1753" << "1" << "Monday";
        QTest::newRow("31 December 2500") << "December" << "31" << "2500" << "31" << "Friday";
        QTest::newRow("4 July 1776") << "July" << "4" << "1776" << "4" << "Thursday";
    }
    void monthOrYearChosen()
    {
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, year);
        QFETCH(QString, dayAfter);
        QFETCH(QString, weekday);
        int monthNumber = 0;
        // ClampDay rewrites day and monthNumber in place. monthNumber is found from the month
        // name.
        ClampDay(month, day, year, monthNumber);
        // The expected number is the name's 1-based place in MonthNames; for example, February is
        // at index 1, giving 2.
        QCOMPARE(monthNumber, int(MonthNames().indexOf(month)) + 1);
        QCOMPARE(day, dayAfter);
        // FormDate builds the date from the number and the two texts. Every row here must give a
        // valid date.
        const QDate date = FormDate(monthNumber, day, year);
        QVERIFY(date.isValid());
        // QDate::dayOfWeek counts Monday as 1, and dayName turns that into the English name.
        QCOMPARE(EnglishDates::dayName(date.dayOfWeek()), weekday);
    }

    void unknownMonthKeepsTheNumber()
    {
        int monthNumber = 4;
        QString day = QStringLiteral("31");
        // A name missing from MonthNames leaves monthNumber at 4, and the day is still lowered to
        // fit April: 31 becomes 30.
        ClampDay(QStringLiteral("Avril"), day, QStringLiteral("2026"), monthNumber);
        QCOMPARE(monthNumber, 4);
        QCOMPARE(day, QStringLiteral("30"));
        QCOMPARE(MonthNames().size(), 12);
        QCOMPARE(MonthNames().first(), QStringLiteral("January"));
        QCOMPARE(MonthNames().last(), QStringLiteral("December"));
    }

    void dayChosen_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("lowered");
        // Each row gives a month number, a day, the year text, and the day LowerDayToFit returns.
        QTest::newRow("30 April, day 31") << 4 << 31 << "2026" << 30;
        QTest::newRow("31 February, leap year") << 2 << 31 << "2024" << 29;
        QTest::newRow("31 February") << 2 << 31 << "2026" << 28;
        QTest::newRow("30 February") << 2 << 30 << "2026" << 28;
        QTest::newRow("a day that exists") << 3 << 31 << "2026" << 31;
        // With a year that is not usable, February 31 still ends at 28: the lowering stops after
        // three steps.
        QTest::newRow("no year: three steps at most") << 2 << 31 << "17" << 28;
        // With an unreadable year, February 28 is returned as it is.
        QTest::newRow("no year, never below 28") << 2 << 28 << "abcd" << 28;
    }
    void dayChosen()
    {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, year);
        QFETCH(int, lowered);
        QCOMPARE(LowerDayToFit(month, day, year), lowered);
    }

    void calendarRefuses()
    {
        // FormDate returns an invalid date for 29 February 2023, for any date in 1752, for a
        // two-digit or empty year, and for a day that is not a whole number such as "1.5".
        QVERIFY(!FormDate(2, QStringLiteral("29"), QStringLiteral("2023")).isValid());
        QVERIFY(!FormDate(12, QStringLiteral("31"), QStringLiteral("1752")).isValid());
        QVERIFY(!FormDate(1, QStringLiteral("1"), QStringLiteral("17")).isValid());
        QVERIFY(!FormDate(1, QStringLiteral("1"), QString()).isValid());
        QVERIFY(!FormDate(1, QStringLiteral("1.5"), QStringLiteral("2026")).isValid());
        QCOMPARE(FormDate(1, QStringLiteral("1"), QStringLiteral("1753")), QDate(1753, 1, 1));
    }

    void yearTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        const QString low = QStringLiteral("Lower value cannot be less then 1753!");
        const QString high = QStringLiteral("Upper value cannot be more then 2500!");
        const QString minimum = QStringLiteral("Minimum Year");
        const QString maximum = QStringLiteral("Maximum Year");
        // Each row gives the typed text, the outcome, the year it is set to, and the message text
        // and title, which are empty when no message is shown.
        QTest::newRow("1700") << "1700" << int(YearTest::BelowMinimum) << 1753 << low << minimum;
        QTest::newRow("1752") << "1752" << int(YearTest::BelowMinimum) << 1753 << low << minimum;
        QTest::newRow("1753") << "1753" << int(YearTest::InRange) << 1753 << QString() << QString();
        QTest::newRow("2026") << "2026" << int(YearTest::InRange) << 2026 << QString() << QString();
        QTest::newRow("2500") << "2500" << int(YearTest::InRange) << 2500 << QString() << QString();
        QTest::newRow("2501") << "2501" << int(YearTest::AboveMaximum) << 2500 << high << maximum;
        QTest::newRow("9999") << "9999" << int(YearTest::AboveMaximum) << 2500 << high << maximum;
        // Four characters that are not a number within the limits count as below the minimum and
        // set the year to 1753. A leading blank or trailing letters count the same way.
        QTest::newRow("abcd") << "abcd" << int(YearTest::BelowMinimum) << 1753 << low << minimum;
        QTest::newRow("leading blank") << " 202" << int(YearTest::BelowMinimum) << 1753 << low << minimum;
        QTest::newRow("digits then letters") << "19ab" << int(YearTest::BelowMinimum) << 1753 << low << minimum;
        // Any text that is not exactly four characters long counts as Incomplete, with year 0 and
        // no message: "17", the empty text and "20261" alike.
        QTest::newRow("17") << "17" << int(YearTest::Incomplete) << 0 << QString() << QString();
        QTest::newRow("empty") << "" << int(YearTest::Incomplete) << 0 << QString() << QString();
        QTest::newRow("five characters") << "20261" << int(YearTest::Incomplete) << 0 << QString() << QString();
    }
    void yearTyped()
    {
        QFETCH(QString, text);
        QFETCH(int, outcome);
        QFETCH(int, year);
        QFETCH(QString, message);
        QFETCH(QString, title);
        const YearTest test = TestTypedYear(text);
        QCOMPARE(int(test.outcome), outcome);
        QCOMPARE(test.year, year);
        QCOMPARE(test.message, message);
        QCOMPARE(test.title, title);
        // IsUsableYear is true exactly when TestTypedYear gives InRange.
        QCOMPARE(IsUsableYear(text), outcome == YearTest::InRange);
    }
};

QTEST_GUILESS_MAIN(TestDateFunctionRules)
#include "tst_date_function_rules.moc"
