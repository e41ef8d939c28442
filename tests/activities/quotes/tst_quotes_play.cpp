// Famous Quotes played through the window: drags by mouse, the check and its report, the hall
// of fame, Word Entry by keys, the pop-up and a colour save that fails.
#include "fakes.h"
#include "window_helpers.h"
#include "activities/quotes/hall_of_fame.h"
#include "activities/quotes/quotes_window.h"
#include "platform/colors.h"
#include "platform/grid/flex_grid.h"
#include "platform/widgets/panel3d.h"
#include "platform/twips.h"
#include "core/vb.h"
#include "shared/hinfo1.h"
#include "core/settings_store.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

struct Quotes : OpenedWindow<Form44, Panel3D> {
    explicit Quotes(const TestEnvironment &env, int displayMode = 9)
    {
        HINFO1::DisplayMode = displayMode;
        if (openAt(3))
            holdTicks(find<QTimer>(QStringLiteral("Timer1")));
        scriptAnswerSounds(env);
    }
    QLabel *upper(int i) const { return find<QLabel>(QStringLiteral("Label1_%1").arg(i)); }
    QLabel *lower(int i) const { return find<QLabel>(QStringLiteral("Label2_%1").arg(i)); }
    const QuotesGame &game() const { return w->game(); }
    QString caption(const QString &panel) const { return find(panel)->caption(); }

    // The first shown box of a panel holding the text, from `from` on.
    int holding(bool upperPanel, const QString &text, int from = 0) const
    {
        for (int i = from; i < game().BoxCount; ++i) {
            QLabel *box = upperPanel ? upper(i) : lower(i);
            if (box->isVisible() && box->text() == text)
                return i;
        }
        return -1;
    }
    // Two Panels in click mode: every lower text clicked up into its own box.
    void placeAll()
    {
        for (int i = 0; i < game().BoxCount; ++i) {
            if (upper(i)->text() == game().BoxWords[size_t(i)])
                continue;
            w->ClickLowerBox(holding(false, game().BoxWords[size_t(i)]));
            w->ClickUpperBox(i);
        }
    }
    // Every shown box of the round paints the background its model gives it.
    void verifyShownColours() const
    {
        for (int i = 0; i < game().BoxCount; ++i) {
            for (bool up : {true, false}) {
                QLabel *box = up ? upper(i) : lower(i);
                if (!box->isVisible())
                    continue;
                const int back = (up ? game().upper : game().lower)[size_t(i)].back;
                QCOMPARE(box->grab().toImage().pixelColor(3, 3), Colors::toQColor(Colors::QBColor(back)));
            }
        }
    }
    void startQuote(int quote)
    {
        w->gameForTesting().choice.DisplayOption = 2;
        w->gameForTesting().choice.QuoteNumber = quote;
        button("Command1")->click();
    }
};

// The pointer comes to a box, presses, moves over the widgets given and is released over the last.
void drag(QWidget *from, const QList<QWidget *> &over)
{
    QTest::mouseMove(from, from->rect().center());
    QTest::mousePress(from, Qt::LeftButton, {}, from->rect().center());
    for (QWidget *w : over)
        QTest::mouseMove(w, w->rect().center());
    QWidget *to = over.last();
    QTest::mouseRelease(to, Qt::LeftButton, {}, to->rect().center());
}

// View Errors shows over the keyboard's third row, at its last key's place and size.
void verifyOverThirdRow(const Quotes &q)
{
    QPushButton *view = q.button("Command19");
    QPushButton *lastKey = q.button("Command17");
    QVERIFY(view->isVisible());
    QCOMPARE(QRect(view->mapTo(q.w, QPoint(0, 0)), view->size()),
             QRect(lastKey->mapTo(q.w, QPoint(0, 0)), lastKey->size()));
    QCOMPARE(view->font(), lastKey->font());
}

int sounds(const TestEnvironment &env, const char *name)
{
    return int(env.sound->events.filter(QString::fromLatin1(name)).size());
}

} // namespace

class TestQuotesPlay : public QObject {
    Q_OBJECT
private slots:
    void dragsByMouse()
    {
        TestEnvironment env;
        Quotes q(env);
        // One Panel starts in drag mode: an upper box dropped on the box its text belongs to.
        q.startQuote(8);
        const QString first = q.game().BoxWords[0];
        const int source = q.holding(true, first, 1);
        QVERIFY(source > 0);
        QTest::mousePress(q.upper(source), Qt::LeftButton, {}, q.upper(source)->rect().center());
        QCOMPARE(q.game().upper[size_t(source)].back, int(PaletteLightGreen));
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
        QTest::mouseMove(q.upper(0), q.upper(0)->rect().center());
        QTest::mouseRelease(q.upper(0), Qt::LeftButton, {}, q.upper(0)->rect().center());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(q.upper(0)->text(), first);
        QCOMPARE(q.caption("Panel3D13"), QStringLiteral("1"));
        QCOMPARE(sounds(env, "right"), 1);

        // Two Panels: a lower box dragged up lands and its lower box goes.
        q.action("mOOpt2")->trigger();
        q.startQuote(8);
        const int low = q.holding(false, q.game().BoxWords[0]);
        drag(q.lower(low), {q.upper(0)});

        QCOMPARE(q.upper(0)->text(), q.game().BoxWords[0]);
        QVERIFY(!q.lower(low)->isVisible());
        QCOMPARE(q.caption("Panel3D13"), QStringLiteral("1"));

        // An upper box dragged over the lower panel ends its drag: the release moves nothing.
        drag(q.upper(0), {q.find("Panel3D2"), q.upper(1)});
        QCOMPARE(q.upper(0)->text(), q.game().BoxWords[0]);
        QCOMPARE(q.caption("Panel3D13"), QStringLiteral("1"));
        // A lower box dragged over the selection panel drops nowhere.
        const int next = q.holding(false, q.game().BoxWords[1]);
        drag(q.lower(next), {q.find("Panel3D10"), q.upper(1)});
        QVERIFY(q.upper(1)->text().isEmpty());
        QVERIFY(q.lower(next)->isVisible());
        // And an upper box moved to another upper box lands.
        drag(q.upper(0), {q.upper(1)});
        QCOMPARE(q.upper(1)->text(), q.game().BoxWords[0]);
        QCOMPARE(q.caption("Panel3D13"), QStringLiteral("2"));
    }

    void boxesByKeys()
    {
        TestEnvironment env;
        Quotes q(env);
        // In drag mode the keyboard passes the boxes by; in click mode Tab reaches them, upper
        // boxes first, and Space or Enter clicks them.
        q.action("mOOpt2")->trigger();
        q.startQuote(1); // ten boxes, three a row
        QCOMPARE(q.upper(0)->focusPolicy(), Qt::NoFocus);
        q.action("mOMClick")->trigger();
        QCOMPARE(q.upper(0)->focusPolicy(), Qt::TabFocus);
        QCOMPARE(q.upper(9)->nextInFocusChain(), q.upper(10));
        QCOMPARE(q.upper(65)->nextInFocusChain(), q.lower(0));
        auto key = [](int k) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(k)); };

        const int low = q.holding(false, q.game().BoxWords[4]);
        q.lower(low)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), q.lower(low));
        key(Qt::Key_Space);
        QCOMPARE(q.caption("Panel3D10"), q.game().BoxWords[4]);
        QVERIFY(!q.lower(low)->isVisible());
        // The focus goes up to the box at its place; the arrows walk rows and columns.
        QCOMPARE(QApplication::focusWidget(), q.upper(low));
        q.upper(0)->setFocus();
        key(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), q.upper(1));
        key(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), q.upper(4));
        key(Qt::Key_Return);
        QCOMPARE(q.upper(4)->text(), q.game().BoxWords[4]);
        QCOMPARE(q.caption("Panel3D13"), QStringLiteral("1"));
        QCOMPARE(sounds(env, "right"), 1);

        // Down from the last upper box of a column goes on to the lower panel's first shown box.
        key(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), q.upper(7));
        key(Qt::Key_Down);
        const int below = q.lower(1)->isVisible() ? 1 : q.lower(4)->isVisible() ? 4 : 7;
        QCOMPARE(QApplication::focusWidget(), q.lower(below));
        key(Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), q.upper(7));

        // Back to drag mode: the boxes let the focus go.
        q.action("mOMDrag")->trigger();
        QCOMPARE(q.upper(7)->focusPolicy(), Qt::NoFocus);
        QCOMPARE(QApplication::focusWidget(), q.button("Command1"));
    }

    void checkContinueAndReport()
    {
        TestEnvironment env;
        Quotes q(env);
        q.action("mOOpt2")->trigger();
        q.action("mOMClick")->trigger();
        q.action("mOW4")->trigger();
        q.startQuote(8); // two boxes
        QCOMPARE(q.game().BoxCount, 2);
        q.w->ClickLowerBox(q.holding(false, q.game().BoxWords[0]));
        q.w->ClickUpperBox(0);
        q.verifyShownColours();
        q.button("Command3")->click();
        QCOMPARE(q.button("Command3")->text(), QStringLiteral("&Cont."));
        QVERIFY(q.game().upper[1].back != int(PaletteLightCyan)); // the blank box is marked
        q.verifyShownColours();
        QCOMPARE(q.caption("Panel3D16"), QStringLiteral("Correct = 1"));
        QCOMPARE(q.caption("Panel3D18"), QStringLiteral("Blank = 1"));
        QVERIFY(q.action("mOCon")->isVisible() && !q.action("mOChk")->isVisible());
        QCOMPARE(sounds(env, "wrong"), 0);
        // A box click meanwhile is refused; Continue takes the colours off.
        env.dialogs->expectMessage(QStringLiteral("Please Click Continue to Resume Activity"),
                                   QStringLiteral("Activity Directions"), 48);
        q.w->ClickLowerBox(q.holding(false, q.game().BoxWords[1]));
        q.action("mOCon")->trigger();
        QCOMPARE(q.button("Command3")->text(), QStringLiteral("&Check"));
        QCOMPARE(q.game().upper[0].fore, int(PaletteBlack));
        QCOMPARE(q.game().upper[1].back, int(PaletteLightCyan));
        q.verifyShownColours();

        q.placeAll();
        q.button("Command3")->click();
        QCOMPARE(q.caption("Panel3D10"), QStringLiteral("Perfect!"));
        QCOMPARE(q.button("Command1")->text(), QStringLiteral("&Next"));
        QCOMPARE(q.button("Command3")->text(), QStringLiteral("Perf&Rp"));
        QCOMPARE(sounds(env, "right"), 3); // the two placements and the win

        // The report: opened by the button, Esc closes it and the window stays.
        q.button("Command3")->click();
        auto *grid = q.find<FlexGrid>("Grid1");
        QVERIFY(q.find("Panel3D12")->isVisible());
        QVERIFY(q.action("mORep")->isChecked());
        QVERIFY(q.button("Command9")->isVisible());
        QCOMPARE(grid->rows(), 14);
        const QStringList row = {QStringLiteral("8"), QStringLiteral("2"), QStringLiteral("2"),
                                 QStringLiteral("100%"), QStringLiteral("Timer Not Used")};
        for (int c = 0; c < 5; ++c)
            QCOMPARE(grid->textAt(1, c), row.at(c));
        QCOMPARE(grid->textAt(0, 1), QStringLiteral("Word Boxes"));
        const int fifth = grid->columnWidthTwips(0);
        QVERIFY(qAbs(fifth * 5 - Twips::fromPx(grid->width())) < 120);
        QTest::keyClick(q.w, Qt::Key_Escape);
        QTRY_VERIFY(!q.find("Panel3D12")->isVisible());
        QVERIFY(q.w && !q.action("mORep")->isChecked());

        // Another game option empties the report.
        q.action("mOOpt1")->trigger();
        q.startQuote(8);
        q.button("Command1")->click(); // End
        q.button("Command3")->click();
        QCOMPARE(grid->textAt(1, 0), QStringLiteral("8"));
        QCOMPARE(grid->textAt(1, 4), QStringLiteral("Didn't Finish"));
        QVERIFY(grid->textAt(2, 0).isEmpty());
        QVERIFY(!q.button("Command9")->isVisible());
    }

    void hallOfFame()
    {
        TestEnvironment env;
        Quotes q(env);
        q.action("mOOpt2")->trigger();
        q.action("mOMClick")->trigger();
        q.find<QRadioButton>("Option3D1_1")->click();
        env.dialogs->expectInput(QStringLiteral("0"));
        q.startQuote(8);
        for (int i = 0; i < 3; ++i)
            q.w->TickRoundTimer();
        q.placeAll();
        env.dialogs->expectInput(QStringLiteral("  playerone1"));
        q.button("Command3")->click();
        QCOMPARE(env.dialogs->inputPrompts.last(),
                 QStringLiteral("CONGRATULATIONS!\rYou have established yourself as a Hall of Fame Inductee for "
                                "this Quote and   Word Grouping.\r\rPlease enter your name below (Up to 8 letters)."));
        const int record = HallOfFame::RecordFor(8, 3);
        QCOMPARE(HallOfFame::ReadRecord(record), QStringLiteral("PLAYER#1000:03"));

        // The view lists it; Delete All clears the file and the grid.
        q.button("Command3")->click();
        q.button("Command9")->click();
        auto *grid = q.find<FlexGrid>("Grid1");
        QCOMPARE(q.caption("Panel3D12"), QStringLiteral("Hall of Fame"));
        QCOMPARE(grid->rows(), 43);
        QCOMPARE(grid->textAt(1, 2), QStringLiteral("PLAYER"));
        QCOMPARE(grid->textAt(1, 3), QStringLiteral("100%"));
        QVERIFY(q.button("Command10")->isVisible());
        env.dialogs->expectMessage(QStringLiteral("Do you Really Want to Delete\rAll Hall of Fame Entries!"),
                                   QStringLiteral("Hall of Fame Entries"), 276, AnswerNo);
        q.button("Command10")->click();
        QCOMPARE(HallOfFame::ReadRecord(record), QStringLiteral("PLAYER#1000:03"));
        env.dialogs->expectMessage(QStringLiteral("Do you Really Want to Delete\rAll Hall of Fame Entries!"),
                                   QStringLiteral("Hall of Fame Entries"), 276, AnswerYes);
        q.button("Command10")->click();
        QCOMPARE(QFileInfo(env.programFile(HallOfFame::FileName)).size(), 6720);
        QCOMPARE(grid->rows(), 14);
        QVERIFY(grid->textAt(1, 2).isEmpty());
        QCOMPARE(QApplication::focusWidget(), q.button("Command4"));
        q.button("Command9")->click();
        QCOMPARE(q.caption("Panel3D12"), QStringLiteral("Performance Report"));
        QCOMPARE(grid->textAt(1, 0), QStringLiteral("8"));
    }

    // Hall of fame writes that fail are reported under the window's title: the name is not
    // stored, and Delete All leaves the file and the list whole rather than partly cleared.
    void hallOfFameWritesThatFail()
    {
        TestEnvironment env;
        Quotes q(env);
        const QString path = env.programFile(HallOfFame::FileName);
        const QString notSaved = FileNotSavedText(HallOfFame::FileName, NoRoomBeyond::reason());
        q.action("mOOpt2")->trigger();
        q.action("mOMClick")->trigger();
        q.find<QRadioButton>("Option3D1_1")->click();
        env.dialogs->expectInput(QStringLiteral("0"));
        q.startQuote(8);
        q.placeAll();
        {
            NoRoomBeyond full(0);
            env.dialogs->expectInput(QStringLiteral("player"));
            env.dialogs->expectMessage(notSaved, q.w->windowTitle(), IconStop);
            q.button("Command3")->click();
            QVERIFY(!HallOfFame::ReadRecord(HallOfFame::RecordFor(8, 3)).startsWith(QLatin1String("PLAYER")));
        }

        QVERIFY(HallOfFame::WriteRecord(1, QStringLiteral("FIRST#1000:03")));
        QVERIFY(HallOfFame::WriteRecord(168, QStringLiteral("LAST#1000:04")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        QCOMPARE(before.size(), 6720);
        q.button("Command3")->click();
        q.button("Command9")->click();
        auto *grid = q.find<FlexGrid>("Grid1");
        QCOMPARE(grid->textAt(1, 2), QStringLiteral("FIRST"));
        NoRoomBeyond full(before.size() / 2);
        env.dialogs->expectMessage(QStringLiteral("Do you Really Want to Delete\rAll Hall of Fame Entries!"),
                                   QStringLiteral("Hall of Fame Entries"), 276, AnswerYes);
        env.dialogs->expectMessage(notSaved, q.w->windowTitle(), IconStop);
        q.button("Command10")->click();
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QCOMPARE(grid->textAt(1, 2), QStringLiteral("FIRST"));
        QCOMPARE(grid->textAt(2, 2), QStringLiteral("LAST"));
    }

    void wordEntryByKeys()
    {
        TestEnvironment env;
        Quotes q(env);
        q.action("mOOpt3A3")->trigger();
        QCOMPARE(q.caption("Panel3D23"), QStringLiteral("Word Entry Option\r3 Letters or Less"));
        QVERIFY(q.action("mOOpt3A3")->isChecked());
        q.w->gameForTesting().choice.DisplayOption = 2;
        q.w->gameForTesting().choice.QuoteNumber = 4;
        q.button("Command1")->setFocus();
        QTest::keyClick(q.button("Command1"), Qt::Key_Return); // Enter starts the round
        QCOMPARE(q.caption("Panel3D13"), QStringLiteral("3"));
        QVERIFY(q.find("Panel3D6")->isVisible());
        QPushButton *keyA = q.button("Command13_0");
        QTRY_COMPARE(QApplication::focusWidget(), keyA);
        QCOMPARE(q.upper(0)->text(), QStringLiteral("GENIUS"));

        // Typed on the computer's keys; Space types nothing; a full box moves the highlight on.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("i s"));
        QCOMPARE(q.upper(1)->text(), QStringLiteral("IS"));
        QCOMPARE(q.game().CurrentEntryBox, 2);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("onea"));
        QCOMPARE(q.upper(2)->text(), QStringLiteral("ONE"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("nx"));
        QCOMPARE(q.upper(5)->text(), QStringLiteral("ANX"));
        q.button("Command3")->click();
        QCOMPARE(q.button("Command3")->text(), QStringLiteral("&Cont."));
        QCOMPARE(q.caption("Panel3D15"), QStringLiteral("1"));
        QVERIFY(!q.find("Panel3D6")->isVisible());
        // While "&Cont." a key on the Start button warns.
        q.button("Command1")->setFocus();
        env.dialogs->expectMessage(QStringLiteral("Please Click Continue to Resume Activity"),
                                   QStringLiteral("Activity Directions"), 48);
        QTest::keyClick(q.button("Command1"), Qt::Key_Return);
        QCOMPARE(q.button("Command1")->text(), QStringLiteral("&End"));
        q.button("Command3")->click(); // Continue
        QVERIFY(q.find("Panel3D6")->isVisible());
        QCOMPARE(q.game().CurrentEntryBox, 5);
        QTest::keyClick(keyA, Qt::Key_Backspace);
        QCOMPARE(q.upper(5)->text(), QStringLiteral("AN") + QuotesGame::MaskChar);
        QTest::keyClick(keyA, Qt::Key_D);
        q.button("Command3")->click();
        QCOMPARE(q.caption("Panel3D10"), QStringLiteral("Correct!")); // one entry of three was wrong
        QCOMPARE(q.button("Command1")->text(), QStringLiteral("&Next"));

        // A round ended with an entry error offers the errors view, which blocks Start.
        q.button("Command1")->click();
        QTest::keyClicks(q.button("Command13_0"), QStringLiteral("xx"));
        q.button("Command3")->click();
        q.button("Command3")->click(); // Continue
        q.button("Command1")->click(); // End
        QVERIFY(q.find("Panel3D6")->isVisible());
        QPushButton *view = q.button("Command19");
        verifyOverThirdRow(q);
        // In front of the key it covers.
        QCOMPARE(q.w->childAt(view->mapTo(q.w, view->rect().center())), view);
        view->click();
        QVERIFY(q.find("Panel3D7")->isVisible());
        auto *grid = q.find<FlexGrid>("Grid2");
        QCOMPARE(grid->cols(), q.game().BoxCount + 1);
        QCOMPARE(grid->textAt(0, 0), QStringLiteral("CORRECT:"));
        QCOMPARE(grid->textAt(1, 0), QStringLiteral("YOUR ENTRIES:"));
        QCOMPARE(grid->textAt(0, 2), QStringLiteral("IS"));
        QCOMPARE(grid->textAt(1, 2), QStringLiteral("XX"));
        QCOMPARE(grid->columnWidthTwips(3), int(Vb::Round(Twips::fromPx(grid->width()) * 0.2)));
        QCOMPARE(grid->columnAlignment(0), Qt::AlignRight);
        env.dialogs->expectMessage(QStringLiteral("Please Close View Errors to Resume Activity"),
                                   QStringLiteral("Activity Directions"), 48);
        q.button("Command1")->click();
        QCOMPARE(q.button("Command1")->text(), QStringLiteral("&Next"));
        QTest::keyClick(q.w, Qt::Key_Escape); // closes the view, not the window
        QTRY_VERIFY(!q.find("Panel3D7")->isVisible());
        QVERIFY(q.w);
        // Leaving Word Entry keeps the last rule's mark in its submenu.
        q.action("mOOpt1")->trigger();
        QVERIFY(q.action("mOOpt3A3")->isChecked());
        QVERIFY(!q.find("Panel3D6")->isVisible());
    }

    // End shows View Errors for a round with entry errors also when the keyboard is hidden: a
    // wrong entry cleared again leaves only blanks, so the last check hid the keyboard and End
    // has no wrong box to show it for.
    void viewErrorsWithoutTheKeyboard_data()
    {
        QTest::addColumn<int>("displayMode");
        QTest::newRow("smaller") << 9;
        QTest::newRow("full screen") << 0;
    }
    void viewErrorsWithoutTheKeyboard()
    {
        QFETCH(int, displayMode);
        TestEnvironment env;
        Quotes q(env, displayMode);
        q.action("mOOpt3A3")->trigger();
        q.button("Command1")->click(); // Start
        QTest::keyClick(q.button("Command13_0"), Qt::Key_X);
        q.button("Command3")->click(); // Check
        q.button("Command3")->click(); // Continue
        q.button("Command15")->click(); // Clear Word
        q.button("Command3")->click(); // Check: only blanks
        QVERIFY(!q.find("Panel3D6")->isVisible());
        q.button("Command1")->click(); // End
        QCOMPARE(q.caption("Panel3D15"), QStringLiteral("1"));
        QVERIFY(!q.find("Panel3D6")->isVisible());
        verifyOverThirdRow(q);
        if (QTest::currentTestFailed())
            return;
        q.button("Command19")->click();
        QVERIFY(q.find("Panel3D7")->isVisible());
        q.button("Command18")->click();
        QVERIFY(q.button("Command19")->isVisible());

        // It goes with the round's game option.
        q.action("mOOpt1")->trigger();
        QVERIFY(!q.button("Command19")->isVisible());
    }

    // The first key shows the focus frame from the first start, as it does after Next: typing
    // goes there.
    void theFirstStartShowsTheFocusOnTheKeyboard()
    {
        TestEnvironment env;
        Quotes q(env);
        q.action("mOOpt3A3")->trigger();
        q.button("Command1")->click(); // Start
        QPushButton *keyA = q.button("Command13_0");
        QTRY_COMPARE(QApplication::focusWidget(), keyA);
        const QImage focused = keyA->grab().toImage();
        q.button("Command13_1")->setFocus();
        QVERIFY(keyA->grab().toImage() != focused);
        q.button("Command1")->click(); // End
        q.button("Command1")->click(); // Next
        QTRY_COMPARE(QApplication::focusWidget(), keyA);
        QCOMPARE(keyA->grab().toImage(), focused);
    }

    void optionsPopUp()
    {
        TestEnvironment env;
        Quotes q(env);
        QMenu *menu = q.w->optionsMenu();
        q.startQuote(8);
        QTest::mouseRelease(q.upper(0), Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(!menu->isVisible());
        QTest::mouseRelease(q.upper(0), Qt::RightButton, {}, QPoint(3, 3));
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
        auto *grid = q.find<FlexGrid>("Grid1");
        QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
    }
};

QTEST_MAIN(TestQuotesPlay)
#include "tst_quotes_play.moc"
