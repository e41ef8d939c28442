// The planner's year files: names, day keys and the day record.
#include "fakes.h"
#include "core/planner_year_file.h"

#include <QFile>
#include <QSet>
#include <QTest>

class TestPlannerYearFile : public QObject {
    Q_OBJECT
private slots:
    // The rows follow one rule: from January to September the key is the day times ten plus the
    // month (February 29 gives 292), while October, November and December add the day to 320, 360
    // and 400 (October 5 gives 325, November 30 gives 390).
    void keys_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("key");
        QTest::newRow("January 1") << QDate(2024, 1, 1) << 11;
        QTest::newRow("January 5") << QDate(2024, 1, 5) << 51;
        QTest::newRow("February 29") << QDate(2024, 2, 29) << 292;
        QTest::newRow("March 21") << QDate(2024, 3, 21) << 213;
        QTest::newRow("August 31") << QDate(2024, 8, 31) << 318;
        QTest::newRow("September 30") << QDate(2024, 9, 30) << 309;
        QTest::newRow("October 1") << QDate(2024, 10, 1) << 321;
        QTest::newRow("October 5") << QDate(2024, 10, 5) << 325;
        QTest::newRow("November 30") << QDate(2024, 11, 30) << 390;
        QTest::newRow("December 31") << QDate(2024, 12, 31) << 431;
    }
    void keys()
    {
        QFETCH(QDate, date);
        QFETCH(int, key);
        QCOMPARE(PlannerDayKey(date), key);
    }

    void keysAreDistinctAndInRange()
    {
        QSet<int> keys;
        // Every day of the leap year 2024 gets a key from 11 to 431, and 366 distinct keys show
        // that no two days share one.
        for (QDate d(2024, 1, 1); d.year() == 2024; d = d.addDays(1)) {
            const int key = PlannerDayKey(d);
            QVERIFY2(key >= 11 && key <= 431, qPrintable(d.toString(Qt::ISODate)));
            keys.insert(key);
        }
        QCOMPARE(keys.size(), 366);
        QCOMPARE(PlannerDayKey(2, 30), 302); // a day the month lacks still has a key
        QCOMPARE(PlannerDayKey(13, 1), 0);
    }

    void fileName()
    {
        // The name is a space, the four-digit year and the extension.
        QCOMPARE(PlannerYearFileName(2025), QStringLiteral(" 2025.Cal"));
        QCOMPARE(PlannerYearFileName(2013), QStringLiteral(" 2013.Cal"));
    }

    void savedDayRoundTrips()
    {
        TestEnvironment env;
        PlannerDayRecord day;
        for (int s = 1; s <= PlannerDayRecord::Slots; ++s)
            day.setTime(s, QString());
        day.setTime(1, QStringLiteral("9:00 AM"));
        day.setEntry(1, QStringLiteral("  Dentist"));
        day.setEntry(2, QString(60, QLatin1Char('x')));
        for (int s = 3; s <= PlannerDayRecord::Slots; ++s)
            day.setEntry(s, QString());
        day.markSaved();
        const int key = PlannerDayKey(QDate(2013, 12, 31));
        QVERIFY(WritePlannerDay(2013, key, day));

        QFile file(env.programFile(QStringLiteral(" 2013.Cal")));
        // Records are 900 bytes and key 431 is the last, so a file holding December 31 is 431 ×
        // 900 = 387900 bytes.
        QCOMPARE(file.size(), 387900); // the whole record, filler included
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Key 431 starts at 430 × 900, just as key 1 starts at 0; in that record the first time
        // sits at byte 0, the first entry at 140 and the saved flag at 840.
        const QByteArray bytes = file.readAll().mid(430 * 900);
        file.close();
        // Fields are padded with spaces to their width: the time to ten bytes, an entry to fifty
        // with its leading spaces kept.
        QCOMPARE(bytes.left(10), QByteArray("9:00 AM   "));
        QCOMPARE(bytes.mid(140, 50), QByteArray("  Dentist").leftJustified(50, ' '));
        QCOMPARE(bytes.mid(840, 10), QByteArray("Full      "));

        const auto readsBack = [&] {
            const PlannerDayRecord back = *ReadPlannerDay(2013, key);
            QVERIFY(back.isSaved());
            QCOMPARE(back.time(1), QStringLiteral("9:00 AM"));
            QCOMPARE(back.entry(1), QStringLiteral("  Dentist"));
            // The 60-character entry comes back cut to its 50-byte field.
            QCOMPARE(back.entry(2), QString(50, QLatin1Char('x')));
            QCOMPARE(back.entry(14), QString());
            QCOMPARE(back.fields(), day.fields());
        };
        readsBack();
        // Files written before the filler was: their last record stops after the flag.
        QVERIFY(file.resize(430 * 900 + 850));
        readsBack();
        // Writing another day leaves a shortened file at its length; only rewriting the last day
        // puts its 50 filler bytes back.
        QVERIFY(WritePlannerDay(2013, PlannerDayKey(QDate(2013, 1, 1)), day));
        QCOMPARE(file.size(), 430 * 900 + 850);
        readsBack();
        QVERIFY(WritePlannerDay(2013, key, day));
        QCOMPARE(file.size(), 387900);
    }

    void unsavedDayIsNotFull()
    {
        TestEnvironment env;
        PlannerDayRecord saved;
        saved.markSaved();
        QVERIFY(WritePlannerDay(2025, 51, saved));
        // A gap record, a record past the end, and a missing year file (which the read creates).
        const QList<std::pair<int, int>> unsaved{{2025, 11}, {2025, 431}, {2026, 11}};
        for (const auto &[year, key] : unsaved) {
            const auto day = ReadPlannerDay(year, key);
            QVERIFY(day);
            QVERIFY(!day->isSaved());
            // An unsaved slot reads as 50 NUL characters, not spaces.
            QCOMPARE(day->entry(1), QString(50, QChar(0)));
        }
        QVERIFY(QFile::exists(env.programFile(QStringLiteral(" 2026.Cal"))));
        // The reads above leave the saved record at key 51 untouched.
        QVERIFY(ReadPlannerDay(2025, 51)->isSaved());
    }

    void flagCutByTheFileEndIsNotFull()
    {
        TestEnvironment env;
        QFile file(env.programFile(QStringLiteral(" 2025.Cal")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 842 bytes in all: the first record's ten-byte flag at 840 holds only two.
        file.write(QByteArray(840, ' ') + "Fu");
        file.close();
        // The eight missing flag bytes read as NULs, and the partial flag does not count as saved.
        QCOMPARE(ReadPlannerDay(2025, 1)->flag(), QStringLiteral("Fu") + QString(8, QChar(0)));
        QVERIFY(!ReadPlannerDay(2025, 1)->isSaved());
    }
};

// The year files need no GUI, so the test runs under a core application.
QTEST_GUILESS_MAIN(TestPlannerYearFile)
#include "tst_planner_year_file.moc"
