// The shared module's waits, fixed messages and print colour.
#include "fakes.h"
#include "shared/hinfo1.h"

#include <QTest>

// Registers TaggedValue with Qt's meta-type system, which QTest needs to hold it in a data column
// and hand it back through QFETCH.
Q_DECLARE_METATYPE(TaggedValue)

class TestHinfo1 : public QObject {
    Q_OBJECT
private slots:
    // The expected second counts past the minute: from 58.500 two seconds land on second 0, and
    // from 59.000 on second 1.
    void waits_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("startSecond");
        QTest::addColumn<int>("startMs");
        QTest::addColumn<int>("endSecond");
        QTest::newRow("one from 59") << 1 << 59 << 0 << 0;
        QTest::newRow("one from 30") << 1 << 30 << 999 << 31;
        QTest::newRow("two from 58") << 2 << 58 << 500 << 0;
        QTest::newRow("two from 59") << 2 << 59 << 0 << 1;
        QTest::newRow("two from 10") << 2 << 10 << 10 << 12;
    }
    void waits()
    {
        QFETCH(int, seconds);
        QFETCH(int, startSecond);
        QFETCH(int, startMs);
        QFETCH(int, endSecond);
        TestEnvironment env;
        // The waits are measured on the environment's clock rather than the wall clock, so the
        // start is set to the millisecond and the end is read back from it.
        env.clock->set(QDateTime(QDate(2026, 1, 1), QTime(9, 15, startSecond, startMs)));
        if (seconds == 1)
            HINFO1::WaitOneSecond();
        else
            HINFO1::WaitTwoSeconds();
        QCOMPARE(env.clock->now().time().second(), endSecond);
    }

    // From 20.300 the pair must end between 23.300 and 24.300, so a single wait may fall short of
    // 2000 ms as long as the two together reach at least 3000.
    void splashPairLastsThreeToFourSeconds()
    {
        TestEnvironment env;
        const QDateTime start(QDate(2026, 1, 1), QTime(9, 15, 20, 300));
        env.clock->set(start);
        HINFO1::WaitTwoSeconds();
        HINFO1::WaitTwoSeconds();
        const qint64 ms = start.msecsTo(env.clock->now());
        QVERIFY2(ms >= 3000 && ms <= 4000, qPrintable(QString::number(ms)));
    }

    void messages()
    {
        TestEnvironment env;
        // Each expectation is registered before the call that shows the message; the text breaks
        // its lines on carriage returns.
        env.dialogs->expectMessage(QStringLiteral("All Quotes have been displayed!\rProgram will begin "
                                                  "randomly selecting \rfrom all Quotes again."),
                                   QStringLiteral("Activity Information"), 64);
        HINFO1::ShowAllDisplayed(QStringLiteral("Quotes"));

        env.dialogs->expectMessage(
            QStringLiteral("Selected Color would cause a conflict with Text and Background Colors!"),
            QStringLiteral("Color Conflict"), 16);
        HINFO1::ShowColorConflict();

        // The busy pointer is turned on first so that the check, run while the loading message is
        // up, can prove the pointer is back to the default by then.
        HINFO1::ShowBusyPointer();
        env.dialogs->expectMessage(
            QStringLiteral("The files used by this activity cannot be loaded.  Either files are "
                           "missing or corrupted.  Please re-install the program."),
            QStringLiteral("Loading Error"), 16, AnswerOk,
            [&] { QCOMPARE(env.cursor->current(), PointerShape::Default); });
        HINFO1::ShowLoadingError();
    }

    void printColourIsANumberOrBlack_data()
    {
        QTest::addColumn<TaggedValue>("value");
        QTest::addColumn<quint32>("color");
        QTest::newRow("a number") << TaggedValue(255) << quint32(255);
        QTest::newRow("a fractional number") << TaggedValue(12632256.0) << quint32(12632256);
        // A negative qint32 must come back with the same bits as an unsigned number, not as black.
        QTest::newRow("a system colour") << TaggedValue(qint32(0x80000008)) << quint32(0x80000008);
        QTest::newRow("a mark text") << TaggedValue(QStringLiteral("S")) << quint32(0);
        // Text gives 0 whatever it starts with, as do a boolean true and an empty value.
        QTest::newRow("a text starting with a number") << TaggedValue(QStringLiteral("&3 Letters or Less")) << quint32(0);
        QTest::newRow("true") << TaggedValue(true) << quint32(0);
        QTest::newRow("empty") << TaggedValue() << quint32(0);
    }
    void printColourIsANumberOrBlack()
    {
        QFETCH(TaggedValue, value);
        QFETCH(quint32, color);
        QCOMPARE(HINFO1::PrintColorNumber(value), color);
    }
};

QTEST_MAIN(TestHinfo1)
#include "tst_hinfo1.moc"
