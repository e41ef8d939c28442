// The planner's clipboard texts, character by character, and the widths the month's columns
// are padded to.
#include "platform/clipboard_text.h"
#include "plus/planner/planner_clipboard.h"

#include <QTest>

namespace {

const QString CR = QStringLiteral("\r");
const QString TAB = QStringLiteral("\t");

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Every character 100 twips wide.
double hundredEach(const QString &text) { return 100.0 * text.size(); }

} // namespace

class TestPlannerClipboard : public QObject {
    Q_OBJECT
private slots:
    void dayTextWithOnlyRow3()
    {
        DayBoxes boxes;
        boxes.times[3] = QStringLiteral("9:30 AM");
        boxes.entries[3] = QStringLiteral("Dentist");
        QString expected = QStringLiteral("Appointments/Activities For Saturday, March 14, 2026") + CR + CR
            + QStringLiteral(" Time") + blanks(28) + QStringLiteral("Appointment/Activity") + CR;
        for (int n = 0; n < 14; ++n) {
            expected += n == 3 ? QStringLiteral("9:30 AM  ") + TAB + QStringLiteral("Dentist") + blanks(39)
                               : blanks(9) + TAB + blanks(46);
            expected += CR;
        }
        const QString text = CopyDayText(QDate(2026, 3, 14), boxes);
        QCOMPARE(text, expected);
        QVERIFY(!text.contains(QLatin1Char('\n')));
        const QString clipboard = ClipboardText::forClipboard(text);
        QVERIFY(!clipboard.contains(QLatin1Char('\r')));
        QCOMPARE(clipboard.count(QLatin1Char('\n')), 17);
    }

    // Each column gets blanks up to its width, at least one within the boxes' limits and none
    // for a longer text that a year file can hold.
    void dayPadding_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("line");
        QTest::newRow("8-character time, 45-character entry")
            << QStringLiteral("10:30 PM") << QString(45, QLatin1Char('e'))
            << QStringLiteral("10:30 PM ") + TAB + QString(45, QLatin1Char('e')) + blanks(1);
        QTest::newRow("stored 10 and 50 characters")
            << QString(10, QLatin1Char('t')) << QString(50, QLatin1Char('e'))
            << QString(10, QLatin1Char('t')) + TAB + QString(50, QLatin1Char('e'));
        QTest::newRow("leading blanks count") << QStringLiteral("  9") << QStringLiteral("  x")
                                              << QStringLiteral("  9") + blanks(6) + TAB + QStringLiteral("  x") + blanks(43);
    }
    void dayPadding()
    {
        QFETCH(QString, time);
        QFETCH(QString, entry);
        QFETCH(QString, line);
        DayBoxes boxes;
        boxes.times[0] = time;
        boxes.entries[0] = entry;
        const QStringList lines = CopyDayText(QDate(2026, 1, 1), boxes).split(CR);
        QCOMPARE(lines.at(3), line);
    }

    void monthText()
    {
        const QList<MonthListRow> rows{{" 1st", "9:00 AM", "Dentist"}, {"", "", "Call Ann"}, {" 21st", "7:00 PM", "Choir"}};
        const QString expected = QStringLiteral("Month Calendar For January 2026\r\n\r\n")
            + QStringLiteral("  Day") + blanks(18) + QStringLiteral("Time") + blanks(24)
            + QStringLiteral("Appointment/Activity") + CR
            // " 1st" is 400 twips: one blank to 500; with TAB and the time 1300: three to 1600.
            + QStringLiteral(" 1st ") + TAB + QStringLiteral("9:00 AM") + blanks(3) + TAB + QStringLiteral("Dentist") + CR
            + blanks(5) + TAB + blanks(10) + TAB + QStringLiteral("Call Ann") + CR
            + QStringLiteral(" 21st") + TAB + QStringLiteral("7:00 PM") + blanks(3) + TAB + QStringLiteral("Choir") + CR;
        const QString text = CopyMonthText(QStringLiteral("January 2026"), rows, hundredEach);
        QCOMPARE(text, expected);
        QCOMPARE(text.count(QLatin1Char('\n')), 2);
    }

    // A measure that never reaches the width stops each padding at 250 blanks.
    void paddingIsBounded()
    {
        const QString text = CopyMonthText(QStringLiteral("May 2026"), {{" 1st", "", "x"}},
                                           [](const QString &) { return 0.0; });
        const QStringList lines = text.split(CR);
        QCOMPARE(lines.at(3), QStringLiteral(" 1st") + blanks(250) + TAB + blanks(250) + TAB + QStringLiteral("x"));
    }

    // In the window's font each padding is the fewest blanks that reach its width.
    void windowFontWidths()
    {
        const TextWidthMeasure width = PlannerWindowTextWidth();
        QVERIFY(width(QStringLiteral("W")) > width(QStringLiteral("i")));
        QVERIFY(width(QStringLiteral("  Day")) > 300 && width(QStringLiteral("  Day")) < 1000);
        const QList<MonthListRow> rows{{" 1st", "9:00 AM", "Dentist"},
                                       {"", "", "Call Ann"},
                                       {" 31st", "10:30 PM", "Pay rent"},
                                       {" 12th", QString(10, QLatin1Char('W')), "Wide time"}};
        const QStringList lines = CopyMonthText(QStringLiteral("January 2026"), rows, width).split(CR);
        for (int r = 0; r < rows.size(); ++r) {
            const QString line = lines.at(3 + r);
            const qsizetype tab1 = line.indexOf(TAB);
            const qsizetype tab2 = line.indexOf(TAB, tab1 + 1);
            const QString dayPart = line.left(tab1);
            const QString timePart = line.left(tab2);
            QVERIFY2(width(dayPart) >= 500 && width(dayPart.chopped(1)) < 500, qPrintable(line));
            QVERIFY(dayPart.startsWith(rows[r].day));
            QVERIFY(width(timePart) >= 1600);
            if (timePart.endsWith(QLatin1Char(' ')))
                QVERIFY(width(timePart.chopped(1)) < 1600);
            QCOMPARE(line.mid(tab1 + 1, rows[r].time.size()), rows[r].time);
            QCOMPARE(line.mid(tab2 + 1), rows[r].entry);
        }
        // A time wider than its column gets no blanks.
        QCOMPARE(lines.at(6).section(TAB, 1, 1), QString(10, QLatin1Char('W')));
    }
};

QTEST_MAIN(TestPlannerClipboard)
#include "tst_clipboard_texts.moc"
