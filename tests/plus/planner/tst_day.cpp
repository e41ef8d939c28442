// The planner's day page without widgets: boxes to record and back, the box scan, the time
// picker's list and the date heading.
#include "fakes.h"
#include "plus/planner/planner_day.h"

#include <QFile>
#include <QLocale>
#include <QTest>

namespace {

DayBoxes boxesWith(int row, const QString &time, const QString &entry)
{
    DayBoxes boxes;
    boxes.times[row] = time;
    boxes.entries[row] = entry;
    return boxes;
}

} // namespace

class TestPlannerDay : public QObject {
    Q_OBJECT
private slots:
    // A save writes every field: trailing blanks dropped, leading kept, padded or cut to the
    // field, the flag "Full"; a day of empty boxes is blank texts flagged "Full".
    void fillDayRecord_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QByteArray>("time");
        QTest::addColumn<QByteArray>("entry");
        QTest::newRow("empty") << QString() << QByteArray(10, ' ') << QByteArray(50, ' ');
        QTest::newRow("trailing blanks") << QStringLiteral("9:30 AM   ") << QByteArray("9:30 AM   ")
                                         << QByteArray("9:30 AM").leftJustified(50);
        QTest::newRow("leading blanks") << QStringLiteral("  Dentist ") << QByteArray("  Dentist ")
                                        << QByteArray("  Dentist").leftJustified(50);
        QTest::newRow("only blanks") << QStringLiteral("   ") << QByteArray(10, ' ') << QByteArray(50, ' ');
        QTest::newRow("too long") << QString(60, QLatin1Char('x')) << QByteArray(10, 'x') << QByteArray(50, 'x');
    }
    void fillDayRecord()
    {
        QFETCH(QString, box);
        QFETCH(QByteArray, time);
        QFETCH(QByteArray, entry);
        DayBoxes boxes;
        boxes.times[5] = box;
        boxes.entries[5] = box;
        const QByteArray bytes = FillDayRecord(boxes).fields().bytes();
        QCOMPARE(bytes.size(), 900);
        QCOMPARE(bytes.mid(5 * 10, 10), time);
        QCOMPARE(bytes.mid(140 + 5 * 50, 50), entry);
        QCOMPARE(bytes.mid(840, 10), QByteArray("Full      "));
        QCOMPARE(bytes.left(50) + bytes.mid(60, 80), QByteArray(130, ' '));
        QCOMPARE(bytes.mid(140, 250) + bytes.mid(440, 400), QByteArray(650, ' '));
    }

    // "9:30 AM" and "Dentist" in row 2 on March 14, 2026 land at the bytes the other readers
    // of the year file expect, and load back into the boxes as shown.
    void savedDayLandsAtItsBytesAndLoadsBack()
    {
        TestEnvironment env;
        DayBoxes boxes = boxesWith(2, QStringLiteral("9:30 AM"), QStringLiteral("Dentist"));
        boxes.entries[13] = QStringLiteral("  Lunch with Ann  ");
        QVERIFY(WritePlannerDay(2026, PlannerDayKey(QDate(2026, 3, 14)), FillDayRecord(boxes)));
        QFile file(env.programFile(QStringLiteral(" 2026.Cal")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.mid(127820, 10), QByteArray("9:30 AM   "));
        QCOMPARE(bytes.mid(128040, 50), QByteArray("Dentist").leftJustified(50));
        QCOMPARE(bytes.mid(128640, 10), QByteArray("Full      "));

        const DayBoxes shown = DayBoxesFromRecord(*ReadPlannerDay(2026, 143));
        boxes.entries[13] = QStringLiteral("  Lunch with Ann");
        QCOMPARE(shown, boxes);
    }

    void loadingShowsOnlySavedDays()
    {
        TestEnvironment env;
        // A 50-character entry written by another program shows whole.
        PlannerDayRecord stored;
        stored.setEntry(1, QString(50, QLatin1Char('y')));
        QCOMPARE(DayBoxesFromRecord(stored), DayBoxes()); // no flag yet
        stored.markSaved();
        QCOMPARE(DayBoxesFromRecord(stored).entries[0], QString(50, QLatin1Char('y')));
        // Never written, and a flag in other letters.
        QCOMPARE(DayBoxesFromRecord(*ReadPlannerDay(2026, 11)), DayBoxes());
        FixedRecord lower = FillDayRecord(boxesWith(0, QStringLiteral("8:00 AM"), QStringLiteral("x"))).fields();
        lower.setField(28, QStringLiteral("full"));
        QCOMPARE(DayBoxesFromRecord(PlannerDayRecord(lower)), DayBoxes());
    }

    void boxScanCountsBlanks_data()
    {
        QTest::addColumn<DayBoxes>("boxes");
        QTest::addColumn<bool>("found");
        QTest::newRow("all empty") << DayBoxes() << false;
        QTest::newRow("a blank in a time box") << boxesWith(0, QStringLiteral(" "), QString()) << true;
        QTest::newRow("last entry box") << boxesWith(13, QString(), QStringLiteral("x")) << true;
        QTest::newRow("a time alone") << boxesWith(7, QStringLiteral("7:00 PM"), QString()) << true;
    }
    void boxScanCountsBlanks()
    {
        QFETCH(DayBoxes, boxes);
        QFETCH(bool, found);
        QCOMPARE(AnyBoxHasText(boxes), found);
    }

    void pickerTimes()
    {
        const QStringList expected{
            "7:00 AM", "7:30 AM", "8:00 AM", "8:30 AM", "9:00 AM", "9:30 AM", "10:00 AM", "10:30 AM",
            "11:00 AM", "11:30 AM", "12:00 PM", "12:30 PM", "1:00 PM", "1:30 PM", "2:00 PM", "2:30 PM",
            "3:00 PM", "3:30 PM", "4:00 PM", "4:30 PM", "5:00 PM", "5:30 PM", "6:00 PM", "6:30 PM",
            "7:00 PM", "7:30 PM", "8:00 PM", "8:30 PM", "9:00 PM", "9:30 PM", "10:00 PM"};
        QCOMPARE(PickerTimes(), expected);
    }

    void dateHeadingIsEnglishWhateverTheLanguage()
    {
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        QCOMPARE(DateHeadingText(QDate(2013, 1, 5)), QStringLiteral("January 5, 2013"));
        QCOMPARE(DateHeadingText(QDate(2026, 3, 14)), QStringLiteral("March 14, 2026"));
        QCOMPARE(DateHeadingText(QDate(1753, 12, 31)), QStringLiteral("December 31, 1753"));
        QCOMPARE(DateHeadingText(QDate()), QString());
        QLocale::setDefault(saved);
    }
};

QTEST_GUILESS_MAIN(TestPlannerDay)
#include "tst_day.moc"
