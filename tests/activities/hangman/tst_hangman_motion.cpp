// The figure's motion at the end of a word: a design pixel a step with a pause after it, to the
// same last place as ever; held while the window has a dialog up; stopped by a new word.
#include "fakes.h"
#include "activities/hangman/hangman_motion.h"

#include <QSignalSpy>
#include <QTest>

namespace {

struct Recorded {
    QList<double> lefts;
    QList<double> tops;
    QList<double> ropeEnds;
    int dropped = 0;
    int walkedAway = 0;
};

void record(HangmanMotion &motion, Recorded &r)
{
    QObject::connect(&motion, &HangmanMotion::moved, [&r](double left, double top) {
        r.lefts << left;
        r.tops << top;
    });
    QObject::connect(&motion, &HangmanMotion::ropeMoved, [&r](double end) { r.ropeEnds << end; });
    QObject::connect(&motion, &HangmanMotion::dropped, [&r] { ++r.dropped; });
    QObject::connect(&motion, &HangmanMotion::walkedAway, [&r] { ++r.walkedAway; });
}

} // namespace

class TestHangmanMotion : public QObject {
    Q_OBJECT
private slots:
    // The figure moves on in small visible steps, never back, and ends where it always did: the
    // drop at 9499, the walk 3800 twips to the right.
    void placesStepByStep_data()
    {
        QTest::addColumn<bool>("drop");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("last");
        QTest::newRow("drop") << true << 465.0 << 9499.0;
        QTest::newRow("walk") << false << 1507.0 << 1507.0 + 3800;
    }
    void placesStepByStep()
    {
        QFETCH(bool, drop);
        QFETCH(double, start);
        QFETCH(double, last);
        TestEnvironment env;
        HangmanMotion motion;
        Recorded r;
        record(motion, r);
        if (drop)
            motion.startDrop(1507);
        else
            motion.startWalk(1507, 465);
        QVERIFY(motion.isRunning());
        QTRY_VERIFY(!motion.isRunning());

        const QList<double> &places = drop ? r.tops : r.lefts;
        QVERIFY(places.size() > 100);
        double previous = start;
        for (double place : places) {
            // At most a pixel (15 twips) and one step at a time, so the motion shows.
            QVERIFY2(place > previous && place - previous <= 17,
                     qPrintable(QStringLiteral("%1 after %2").arg(place).arg(previous)));
            previous = place;
        }
        QCOMPARE(places.last(), last);
        // The figure keeps its other coordinate; the rope follows the drop only.
        for (double other : drop ? r.lefts : r.tops)
            QCOMPARE(other, drop ? 1507.0 : 465.0);
        QCOMPARE(r.ropeEnds, drop ? r.tops : QList<double>());
        QCOMPARE(r.dropped, drop ? 1 : 0);
        QCOMPARE(r.walkedAway, drop ? 0 : 1);
    }

    void holdsWhileAskedAndStopsForGood()
    {
        TestEnvironment env;
        HangmanMotion motion;
        Recorded r;
        record(motion, r);
        // Held for its first three ticks, as while a dialog of the window is up.
        int asked = 0;
        int askedAtFirstMove = 0;
        motion.setHold([&asked] { return ++asked <= 3; });
        // Stopped from its third step, as a new word stops it: nothing moves or ends after that.
        QObject::connect(&motion, &HangmanMotion::moved, [&] {
            if (r.lefts.size() == 1)
                askedAtFirstMove = asked;
            if (r.lefts.size() == 3)
                motion.stop();
        });
        motion.startWalk(0, 465);
        QTRY_VERIFY(!motion.isRunning());
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(askedAtFirstMove, 4);
        QCOMPARE(r.lefts, QList<double>({15, 30, 45}));
        QCOMPARE(r.walkedAway, 0);
    }
};

QTEST_MAIN(TestHangmanMotion)
#include "tst_hangman_motion.moc"
