// The crossword window: typing letters and entering them into the board.
#include "crossword_window_fixture.h"

#include <QImage>

class TestCrosswordTyping : public QObject {
    Q_OBJECT
private slots:
    void typing()
    {
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        startAndUse(w);
        QPushButton *entry = button(w, "Command3D1");
        pickClue(w, 2, 0); // HABIT
        QCOMPARE(w->round().CurrentAnswer, QStringLiteral("HABIT"));
        QTest::keyClicks(list(w, 2), QStringLiteral("h"));
        runPostedEvents();
        QCOMPARE(w->focusWidget(), entry);
        QTest::keyClicks(entry, QStringLiteral("abit"));
        QCOMPARE(entry->text(), QStringLiteral("HABIT"));
        QVERIFY(env.sound->events.isEmpty());
        QTest::keyClick(entry, Qt::Key_S);
        QCOMPARE(entry->text(), QStringLiteral("HABIT"));
        QCOMPARE(env.sound->events, QStringList{QStringLiteral("beep")});
        QTest::keyClick(entry, Qt::Key_Backspace);
        QCOMPARE(entry->text(), QStringLiteral("HABI"));
        // Delete types nothing, in the entry box or from a list.
        pressDelete(entry);
        QCOMPARE(entry->text(), QStringLiteral("HABI"));
        QTest::keyClicks(entry, QStringLiteral("7 ,"));
        QCOMPARE(entry->text(), QStringLiteral("HABI"));
        QCOMPARE(env.sound->events.size(), 1);
        QTest::keyClick(entry, Qt::Key_T);
        // Enter presses the entry box: the letters go into the board, the Down list moves on.
        QTest::keyClick(entry, Qt::Key_Return);
        runPostedEvents();
        for (int j = 0; j < 5; ++j)
            QCOMPARE(w->shownLetter(j * 13), QString(QStringLiteral("HABIT").at(j)));
        QCOMPARE(w->letterColor(0), 0x800000u);
        // The cells draw their letters themselves: the letter's blue is on the cell, not beside it.
        const auto bluePixels = [](QWidget *cell) {
            const QImage image = cell->grab().toImage();
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    n += c.blue() > 96 && c.red() < 64 && c.green() < 64;
                }
            return n;
        };
        QVERIFY(bluePixels(w->cell(0)) > 3);
        QCOMPARE(w->shownLetter(1), QString());
        QCOMPARE(bluePixels(w->cell(1)), 0);
        QCOMPARE(w->round().CurrentAnswer, QStringLiteral("IDOL"));
        QCOMPARE(entry->text(), QString());
        QCOMPARE(w->focusWidget(), list(w, 2));
        pressDelete(list(w, 2));
        runPostedEvents();
        QCOMPARE(w->round().PendingKey, 0);
        QCOMPARE(entry->text(), QString());
    }

    void pendingKeysFromTheList()
    {
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        startAndUse(w);
        QPushButton *entry = button(w, "Command3D1");
        // A digit typed into the list is entered (it skips the filter); then the entry is full.
        QTest::keyClick(entry, Qt::Key_Backspace);
        pickClue(w, 1, 3); // NEW
        QTest::keyClick(list(w, 1), Qt::Key_5);
        runPostedEvents();
        QCOMPARE(entry->text(), QStringLiteral("5"));
        QTest::keyClicks(entry, QStringLiteral("ab"));
        QCOMPARE(entry->text(), QStringLiteral("5AB"));
        // Shift+Up goes to the clue before, Shift+Down to the one after.
        QTest::keyClick(entry, Qt::Key_Up, Qt::ShiftModifier);
        runPostedEvents();
        QCOMPARE(list(w, 1)->currentRow(), 2);
        QCOMPARE(w->focusWidget(), list(w, 1));
        QTest::keyClick(list(w, 1), Qt::Key_X);
        runPostedEvents();
        QTest::keyClick(entry, Qt::Key_Down, Qt::ShiftModifier);
        runPostedEvents();
        QCOMPARE(list(w, 1)->currentRow(), 3);
        QTest::keyClick(list(w, 1), Qt::Key_Space);
        runPostedEvents();
        QCOMPARE(entry->text(), QStringLiteral(" "));
    }

    void tabFromTheAcrossListChoosesTheFirstDownClue()
    {
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        startAndUse(w);
        focusOn(list(w, 1));
        QTest::keyClick(list(w, 1), Qt::Key_Tab);
        runPostedEvents();
        QCOMPARE(w->focusWidget(), list(w, 2));
        QCOMPARE(list(w, 2)->currentRow(), 0);
        QCOMPARE(w->round().CurrentAnswer, QStringLiteral("HABIT"));
        QCOMPARE(w->SelectFirstDownClue, 0);
    }

    void lastAcrossMovesToDownOne()
    {
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        startAndUse(w);
        QListWidget *across = list(w, 1);
        across->setCurrentRow(across->count() - 1); // WATCH
        runPostedEvents();
        QPushButton *entry = button(w, "Command3D1");
        focusOn(across);
        typeText(QStringLiteral("watch"));
        QCOMPARE(entry->text(), QStringLiteral("WATCH"));
        click(entry);
        QCOMPARE(w->shownLetter(99), QStringLiteral("W"));
        QCOMPARE(w->focusWidget(), list(w, 2));
        QCOMPARE(list(w, 2)->currentRow(), 0);
        QCOMPARE(w->round().CurrentAnswer, QStringLiteral("HABIT"));
        QCOMPARE(info(w), QStringLiteral("1  - Down"));
        // An empty entry box click gives the list the focus back.
        click(entry);
        QCOMPARE(w->focusWidget(), list(w, 2));
    }
};

QTEST_MAIN(TestCrosswordTyping)
#include "tst_crossword_typing.moc"
