// Date and time texts stay English and in US order whatever the system's language.
#include "core/english_dates.h"

#include <QLocale>
#include <QTest>

class TestEnglishDates : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a moment, a pattern in the grid's letter codes and the English text it must
    // give. For example, "h:nn AM/PM" on 9:05:07 gives "9:05 AM": "h" leaves the hour unpadded and
    // "nn" pads the minutes to two digits.
    void formats_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        const QDateTime pi(QDate(2026, 3, 14), QTime(9, 5, 7));
        QTest::newRow("long date") << pi << "dddd, mmmm d, yyyy" << "Saturday, March 14, 2026";
        QTest::newRow("short date") << pi << "m/d/yyyy" << "3/14/2026";
        QTest::newRow("grid cell") << pi << "dddd - mmm d, yy" << "Saturday - Mar 14, 26";
        QTest::newRow("padded day") << QDateTime(QDate(2013, 1, 5), QTime()) << "mmmm dd, yyyy"
                                    << "January 05, 2013";
        QTest::newRow("clock morning") << pi << "h:nn AM/PM" << "9:05 AM";
        QTest::newRow("clock noon") << QDateTime(QDate(2026, 3, 14), QTime(12, 30)) << "h:nn AM/PM" << "12:30 PM";
        // The 12-hour clock shows midnight as 12 AM, not 0, as the noon row shows 12 PM.
        QTest::newRow("clock midnight") << QDateTime(QDate(2026, 3, 14), QTime(0, 1)) << "h:nn AM/PM" << "12:01 AM";
        // "mm" right after an hour reads as minutes, so 9:05:07 gives "09:05:07" and not the month
        // "03".
        QTest::newRow("m after hour is minutes") << pi << "hh:mm:ss" << "09:05:07";
        QTest::newRow("24-hour clock") << QDateTime(QDate(2026, 3, 14), QTime(21, 5)) << "h:nn" << "21:05";
        QTest::newRow("quoted text") << pi << "\"Day\" d" << "Day 14";
        QTest::newRow("month and year") << pi << "mmmm yyyy" << "March 2026";
        QTest::newRow("short names") << pi << "ddd mmm" << "Sat Mar";
    }
    void formats()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QCOMPARE(EnglishDates::format(moment, pattern), text);
    }

    void namedFormatsIgnoreTheSystemLanguage()
    {
        // The default locale is kept so it can be put back at the end for the tests that follow.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(EnglishDates::longDate(QDate(1776, 7, 4)), QStringLiteral("Thursday, July 4, 1776"));
        QCOMPARE(EnglishDates::shortDate(QDate(2026, 3, 14)), QStringLiteral("3/14/2026"));
        QCOMPARE(EnglishDates::clockTime(QTime(10, 30)), QStringLiteral("10:30 AM"));
        QCOMPARE(EnglishDates::monthName(12), QStringLiteral("December"));
        // Days count from Monday, so 7 is Sunday.
        QCOMPARE(EnglishDates::dayName(7), QStringLiteral("Sunday"));
        // A month number past 12 gives empty text.
        QVERIFY(EnglishDates::monthName(13).isEmpty());
        QLocale::setDefault(saved);
    }
};

QTEST_GUILESS_MAIN(TestEnglishDates)
#include "tst_english_dates.moc"
