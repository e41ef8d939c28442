// The Famous Quotes window driven as a user drives it: opening, game options, colours, rounds,
// the timer and the display options.
#include "fakes.h"
#include "window_helpers.h"
#include "activities/quotes/hall_of_fame.h"
#include "activities/quotes/quotes_window.h"
#include "platform/grid/flex_grid.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/panel3d.h"
#include "platform/twips.h"
#include "shared/hinfo1.h"
#include "shared/setting_records.h"
#include "core/settings_store.h"
#include "shared/window_registry.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

struct Quotes : OpenedWindow<Form44, Panel3D> {
    Quotes()
    {
        HINFO1::DisplayMode = 9;
        if (openAt(3))
            holdTicks(find<QTimer>(QStringLiteral("Timer1")));
    }
    int heightTwips(const QString &name) const { return int(Twips::fromPx(find<QWidget>(name)->height()) + 0.5); }
};

int sounds(const TestEnvironment &env, const char *name)
{
    return int(env.sound->events.filter(QString::fromLatin1(name)).size());
}

} // namespace

class TestQuotesWindow : public QObject {
    Q_OBJECT
private slots:
    void opensInOnePanelWithItsFrameHeights()
    {
        TestEnvironment env;
        Quotes q;
        QVERIFY(q.w);
        QCOMPARE(q.w->windowTitle(), QStringLiteral("Famous Quotes"));
        QVERIFY(q.action("mOOpt1")->isChecked());
        QVERIFY(q.action("mOMDrag")->isChecked());
        QVERIFY(q.action("mOW3")->isChecked());
        QVERIFY(!q.action("mOT")->isChecked());
        QVERIFY(!q.action("mOPLow")->isEnabled());
        QVERIFY(q.action("mOEr")->isVisible() && q.action("mOEr")->isChecked());
        QVERIFY(q.action("mOI") && !q.action("mOI")->isVisible());
        QLabel *direction = q.find<QLabel>("Label1_66");
        QVERIFY(direction->text().startsWith(QStringLiteral("In this Panel You Click or Drag")));
        QCOMPARE(int(Twips::fromPx(direction->y())), 2010); // 2015 twips, to the pixel
        QTRY_COMPARE(QApplication::focusWidget(), q.button("Command1"));
        QVERIFY(!q.button("Command3")->isEnabled());
        QVERIFY(!q.w->toolbar()->isButtonEnabled(QStringLiteral("3")));
        QVERIFY(!q.w->toolbar()->isButtonEnabled(QStringLiteral("16")));
        QVERIFY(q.w->toolbar()->isButtonEnabled(QStringLiteral("17")));
        QCOMPARE(Form44::TwoPanelFrameHeight, 3045);
        QCOMPARE(Form44::OnePanelFrameHeight, 6092);

        // Two Panels: the lower frame, moves and an accuracy bar.
        q.action("mOOpt2")->trigger();
        QVERIFY(q.find("Panel3D20")->isVisible());
        QCOMPARE(q.find("Panel3D11")->caption(), QStringLiteral("# Moves"));
        QCOMPARE(q.find("Panel3D14")->caption(), QStringLiteral("Accuracy"));
        QVERIFY(q.action("mOPLow")->isEnabled());
        QVERIFY(!q.action("mOEr")->isVisible());
        QCOMPARE(int(Twips::fromPx(direction->y())), 600);
        QVERIFY(q.find<QLabel>("Label2_66")->isVisible());
        q.action("mOOpt1")->trigger();
        QCOMPARE(q.find("Panel3D14")->caption(), QStringLiteral("# Errors"));

        // "&2" then another game option: back to "&3".
        q.action("mOW2")->trigger();
        QVERIFY(q.action("mOW2")->isChecked());
        q.action("mOOpt1")->trigger();
        QVERIFY(q.action("mOW3")->isChecked());
        QVERIFY(q.find<QRadioButton>("Option3D2_2")->isChecked());

        // One Panel twice, then the timer's On: shown and checked.
        q.find<QRadioButton>("Option3D1_1")->click();
        QVERIFY(q.find("Panel3D5")->isVisible());
        QVERIFY(q.action("mOT")->isChecked());
    }

    void coloursLoadAndSave()
    {
        TestEnvironment env;
        WriteTextSetting(SettingsFile::GColor1, 48, QStringLiteral("Default   "));
        WriteTextSetting(SettingsFile::GColor1, 49, QStringLiteral("255"));
        {
            Quotes q;
            QCOMPARE(q.find("SSPanel1")->backColor(), 0x8000u);
            QCOMPARE(q.find("Panel3D1")->backColor(), 0x8000000Fu);
            QCOMPARE(q.find("Panel3D2")->backColor(), 0xFFu);
            q.action("mOOpt2")->trigger();
            env.dialogs->expectMessage(QStringLiteral("Select New Color or Use System Default Color?\r\rYes = "
                                                      "Color Selection Panel will appear.\rNo = Current System "
                                                      "Default Color will be selected."),
                                       QStringLiteral("Panel Color"), 67, AnswerYes);
            env.dialogs->expectColor(0x00FF00u);
            q.action("mOPLow")->trigger();
            env.dialogs->expectMessage(QStringLiteral("Save changes made to Panel Colors?"),
                                       QStringLiteral("Color Changes"), 36, AnswerYes);
            q.button("Command2")->click();
            QTRY_VERIFY(!q.w);
        }
        QCOMPARE(ReadTextSetting(SettingsFile::GColor1, 49).value_or(QString()), QStringLiteral("65280"));
        QCOMPARE(ReadTextSetting(SettingsFile::GColor1, 48).value_or(QString()), QStringLiteral("-2147483633"));
    }

    // A resize gives the focus to Start while it reads "&Start"; a colour taken in a Word Entry
    // round gives it to the keyboard's first key, a cancelled one leaves it.
    void resizeAndColoursGiveTheFocusBack()
    {
        TestEnvironment env;
        Quotes q;
        q.button("Command5")->setFocus();
        // The window has a fixed size, which the frame sets again where it places it.
        q.w->setFixedSize(q.w->width() - 30, q.w->height());
        QTRY_COMPARE(q.w->focusWidget(), q.button("Command1"));

        q.action("mOOpt3A3")->trigger();
        q.button("Command1")->click();
        const QString question = QStringLiteral("Select New Color or Use System Default Color?\r\rYes = Color Selection "
                                                "Panel will appear.\rNo = Current System Default Color will be selected.");
        q.button("Command3")->setFocus();
        env.dialogs->expectMessage(question, QStringLiteral("Panel Color"), 67, AnswerCancel);
        q.action("mOPUp")->trigger();
        QCOMPARE(q.w->focusWidget(), q.button("Command3"));
        env.dialogs->expectMessage(question, QStringLiteral("Panel Color"), 67, AnswerNo);
        q.action("mOPUp")->trigger();
        QCOMPARE(q.w->focusWidget(), q.button("Command13_0"));
        // The round is on: a resize leaves the focus where it is.
        q.w->setFixedSize(q.w->width() + 30, q.w->height());
        runPostedEvents();
        QCOMPARE(q.w->focusWidget(), q.button("Command13_0"));
    }

    // Back from minimised the window runs its Resize steps, as a size event did: Start, which the
    // timer's options had taken the focus from, has it again, and Space starts the round.
    void restoreFromMinimisedGivesStartTheFocus()
    {
        TestEnvironment env;
        Quotes q;
        q.action("mOOpt3All")->trigger();
        for (const char *option : {"Option3D1_1", "Option3D1_0"})
            QTest::mouseClick(q.find<QRadioButton>(option), Qt::LeftButton);
        QCOMPARE(q.w->focusWidget(), q.find<QRadioButton>("Option3D1_0"));
        q.w->setWindowState(q.w->windowState() | Qt::WindowMinimized);
        QTRY_VERIFY(q.w->isMinimized());
        q.w->setWindowState(q.w->windowState() & ~Qt::WindowMinimized);
        QTRY_COMPARE(q.w->focusWidget(), q.button("Command1"));
        QTest::keyClick(q.w->focusWidget(), Qt::Key_Space);
        QVERIFY(q.button("Command1")->text() != QStringLiteral("&Start"));
    }

    void roundsWithACountdown()
    {
        TestEnvironment env;
        Quotes q;
        q.find<QRadioButton>("Option3D1_1")->click();
        env.dialogs->expectInput(QStringLiteral("10"));
        q.button("Command1")->click();
        QCOMPARE(q.button("Command1")->text(), QStringLiteral("&End"));
        auto *clock = q.find<QTimer>(QStringLiteral("Timer1"));
        QVERIFY(clock->isActive());
        QCOMPARE(clock->interval(), 1000);
        QCOMPARE(q.w->windowTitle(), QStringLiteral("Famous Quotes - Quote 1"));
        QVERIFY(!q.find<QWidget>("Frame3D1")->isEnabled());
        QVERIFY(!q.w->toolbar()->isButtonEnabled(QStringLiteral("17")));
        QVERIFY(!q.action("mODOpt")->isEnabled());
        q.w->TickRoundTimer();
        QCOMPARE(q.find<QLabel>("Label7")->text(), QStringLiteral("0:10"));
        QCOMPARE(q.find("Panel3D5")->floodPercent(), 100);
        q.w->TickRoundTimer();
        QCOMPARE(q.find("Panel3D5")->floodPercent(), 90);
        // Time runs out while a message box is open: End waits for it to close.
        env.dialogs->expectMessage(QStringLiteral("Please Click Next to Resume Activity"),
                                   QStringLiteral("Activity Directions"), 48, AnswerOk, [&] {
                                       for (int i = 0; i < 9; ++i)
                                           q.w->TickRoundTimer();
                                       QCOMPARE(q.button("Command1")->text(), QStringLiteral("&End"));
                                   });
        q.action("mOMClick")->trigger();
        q.w->gameForTesting().AnswerShown = 1;
        q.w->ClickUpperBox(0);
        q.w->gameForTesting().AnswerShown = 0;
        QTRY_COMPARE(q.button("Command1")->text(), QStringLiteral("&Next"));
        QVERIFY(!clock->isActive());
        QCOMPARE(q.w->game().ReportRows[1][5], QStringLiteral("Timed Out"));
        QVERIFY(q.w->toolbar()->isButtonEnabled(QStringLiteral("17")));
        QVERIFY(q.find<QWidget>("Frame3D1")->isEnabled());

        // Cancel at the question after the timer is switched on again.
        q.find<QRadioButton>("Option3D1_0")->click();
        q.find<QRadioButton>("Option3D1_1")->click();
        env.dialogs->expectInput(std::nullopt);
        q.button("Command1")->click();
        QCOMPARE(q.button("Command1")->text(), QStringLiteral("&Next"));
        QVERIFY(q.find<QRadioButton>("Option3D1_0")->isChecked());
        QVERIFY(!q.w->toolbar()->isButtonEnabled(QStringLiteral("17")));
    }

    // The round's last time stays on the timer however the round ends, until the next start.
    void lastTimeStaysShown_data()
    {
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("shown");
        QTest::newRow("End, counting up") << "0" << 3 << "end" << "0:03";
        QTest::newRow("won, counting up") << "0" << 2 << "win" << "0:02";
        QTest::newRow("won, counting down") << "30" << 2 << "win" << "0:29";
        QTest::newRow("time out") << "10" << 11 << "" << "0:00";
    }
    void lastTimeStaysShown()
    {
        QFETCH(QString, seconds);
        QFETCH(int, ticks);
        QFETCH(QString, ending);
        QFETCH(QString, shown);
        TestEnvironment env;
        Quotes q;
        q.find<QRadioButton>("Option3D1_1")->click();
        env.dialogs->expectInput(seconds);
        QPushButton *round = q.button("Command1");
        round->click();
        for (int i = 0; i < ticks; ++i)
            q.w->TickRoundTimer();
        if (ending == QLatin1String("end")) {
            round->click();
        } else if (ending == QLatin1String("win")) {
            QuotesGame &g = q.w->gameForTesting();
            for (int i = 0; i < g.BoxCount; ++i)
                g.upper[size_t(i)].caption = g.BoxWords[size_t(i)];
            q.button("Command3")->click();
        }
        QTRY_COMPARE(round->text(), QStringLiteral("&Next"));
        QCOMPARE(q.w->game().RoundState, 9);
        auto *time = q.find<QLabel>("Label7");
        QCOMPARE(time->text(), shown);
        q.button("Command3")->click(); // the report, over and away
        q.button("Command4")->click();
        QCOMPARE(time->text(), shown);
        round->click();
        QCOMPARE(time->text(), QString());
    }

    // End stops the clock at its press. The sound of End's wrong box outlasts two ticks (the
    // clock ticks on during a sound while the round runs), yet the time panel keeps the
    // last time of the round, neither counted on from the press's 0:00 (-1:59 down, 0:02 up) nor
    // from the time shown; a round won by End records that time in the report and, counted up,
    // in the Hall of Fame.
    void endKeepsTheRoundsTimeThroughItsSound_data()
    {
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<bool>("won");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("reported");
        QTest::newRow("counting up") << "0" << 6 << false << "0:06" << "Didn't Finish";
        QTest::newRow("counting down") << "30" << 3 << false << "0:28" << "Didn't Finish";
        QTest::newRow("counting down, one second left") << "10" << 10 << false << "0:01" << "Didn't Finish";
        QTest::newRow("won by End, counting up") << "0" << 6 << true << "0:06" << "0:06";
        QTest::newRow("won by End, counting down") << "30" << 3 << true << "0:28" << "0:28 Remaining";
    }
    void endKeepsTheRoundsTimeThroughItsSound()
    {
        QFETCH(QString, seconds);
        QFETCH(int, ticks);
        QFETCH(bool, won);
        QFETCH(QString, shown);
        QFETCH(QString, reported);
        TestEnvironment env;
        Quotes q;
        WindowFixture::scriptAnswerSounds(env);
        q.action("mOOpt2")->trigger();
        q.find<QRadioButton>("Option3D1_1")->click();
        env.dialogs->expectInput(seconds);
        QPushButton *round = q.button("Command1");
        round->click();
        auto *clock = q.find<QTimer>(QStringLiteral("Timer1"));
        for (int i = 0; i < ticks; ++i)
            q.w->TickRoundTimer();
        auto *time = q.find<QLabel>("Label7");
        QCOMPARE(time->text(), shown);
        QuotesGame &g = q.w->gameForTesting();
        for (int i = 0; i < g.BoxCount; ++i)
            g.upper[size_t(i)].caption = g.BoxWords[size_t(i)];
        if (!won)
            g.upper[0].caption = QStringLiteral("wrong");
        // The real clock's ticks come while it runs; two of them fall within the sound.
        int played = 0;
        env.sound->whilePlaying = [&] {
            ++played;
            for (int i = 0; i < 2; ++i)
                if (clock->isActive())
                    q.w->TickRoundTimer();
            QCOMPARE(time->text(), shown);
        };
        const bool hallOfFame = won && seconds == QLatin1String("0");
        if (hallOfFame)
            env.dialogs->expectInput(QStringLiteral("tester"));
        round->click();
        QTRY_COMPARE(round->text(), QStringLiteral("&Next"));
        runPostedEvents();
        QCOMPARE(played, 1);
        QCOMPARE(sounds(env, won ? "right" : "wrong"), 1);
        QVERIFY(!clock->isActive());
        QCOMPARE(time->text(), shown);
        QCOMPARE(q.w->game().ReportRows[1][5], reported);
        QCOMPARE(q.w->game().ReportRowCount, 1);
        const QString record = HallOfFame::ReadRecord(HallOfFame::RecordFor(1, 3));
        QCOMPARE(HallOfFame::Read(record).name, hallOfFame ? QStringLiteral("TESTER") : QString());
        if (hallOfFame)
            QCOMPARE(HallOfFame::Read(record).timeField, shown);
        // The report over and away, and the time stays until the next start.
        q.button("Command3")->click();
        q.button("Command4")->click();
        QCOMPARE(time->text(), shown);
    }

    // Enter presses the focused button, and Start when the focus is on no button (an option, or
    // nothing once the display options' OK went away).
    void enterPressesTheFocusedOrTheDefaultButton()
    {
        TestEnvironment env;
        Quotes q;
        q.button("Command5")->setFocus();
        QTest::keyClick(q.button("Command5"), Qt::Key_Return);
        QVERIFY(q.find("Panel3D25")->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), q.button("Command6"));
        QTest::keyClick(q.button("Command6"), Qt::Key_Return);
        QVERIFY(!q.find("Panel3D25")->isVisible());
        QTest::keyClick(q.w, Qt::Key_Return);
        QCOMPARE(q.button("Command1")->text(), QStringLiteral("&End"));
        auto *drag = q.find<QRadioButton>("Option3D3_1");
        drag->setFocus();
        QTest::keyClick(drag, Qt::Key_Return);
        QCOMPARE(q.button("Command1")->text(), QStringLiteral("&Next"));
    }

    // The smaller display draws the strip at design size: every count and title keeps its height.
    void stripTextsFitTheirPanels()
    {
        TestEnvironment env;
        Quotes q;
        for (const char *option : {"mOOpt1", "mOOpt2"}) {
            q.action(QString::fromLatin1(option))->trigger();
            for (const char *name : {"Panel3D13", "Panel3D15", "Panel3D16", "Panel3D17", "Panel3D18"}) {
                Panel3D *p = q.find(QString::fromLatin1(name));
                QVERIFY2(p->innerRect().height() >= QFontMetrics(p->font()).height(), name);
            }
            for (const char *title : {"Panel3D11", "Panel3D14"}) {
                Panel3D *p = q.find(QString::fromLatin1(title));
                auto *count = p->findChild<Panel3D *>();
                QVERIFY2(p->innerRect().top() + QFontMetrics(p->font()).height() <= count->y(), title);
                QVERIFY2(count->geometry().bottom() < p->height() - p->bevelWidth(), title);
            }
        }
    }

    // The report's five columns share the grid's inner width without a sideways scroll bar, in
    // both displays (in full screen the grid's width is no whole number of fifths), and the
    // vertical bar of a long list takes its width from them.
    void reportColumnsFitTheGrid_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("smaller display") << 9;
        QTest::newRow("full screen") << 0;
    }
    void reportColumnsFitTheGrid()
    {
        QFETCH(int, mode);
        TestEnvironment env;
        if (mode == 9)
            WriteTextSetting(Settings::DisplayModeSetting, QStringLiteral("Yes"));
        WindowFixture program;
        QCOMPARE(HINFO1::DisplayMode, mode);
        auto *w = qobject_cast<Form44 *>(program.open(3));
        QVERIFY(w);
        auto *round = w->findChild<QPushButton *>(QStringLiteral("Command1"));
        round->click();
        round->click(); // End
        w->findChild<QPushButton *>(QStringLiteral("Command3"))->click(); // Perf&Rp
        auto *grid = w->findChild<FlexGrid *>(QStringLiteral("Grid1"));
        QVERIFY(grid->isVisible());
        int total = 0;
        for (int c = 0; c < 5; ++c)
            total += grid->columnWidth(c);
        QVERIFY(total <= grid->viewport()->width());
        QVERIFY(total > grid->viewport()->width() - 5);
        QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);

        // The hall of fame's 43 rows scroll down, but not sideways.
        w->findChild<QAction *>(QStringLiteral("mOOpt2"))->trigger();
        round->click();
        round->click();
        w->findChild<QPushButton *>(QStringLiteral("Command3"))->click();
        w->findChild<QPushButton *>(QStringLiteral("Command9"))->click();
        QCOMPARE(grid->rows(), 43);
        QTRY_VERIFY(grid->verticalScrollBar()->maximum() > 0);
        QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
        total = 0;
        for (int c = 0; c < 5; ++c)
            total += grid->columnWidth(c);
        QVERIFY(total <= grid->viewport()->width());
        QVERIFY(total > grid->viewport()->width() - 5);
    }

    // The display options never cut through the direction text above the boxes: they stand clear
    // of it, or, where the panel has no room for both (Two Panels), the text steps aside while
    // they are open. In both display modes.
    void displayOptionsLeaveTheDirectionsWhole_data()
    {
        QTest::addColumn<int>("displayMode");
        QTest::addColumn<QString>("game");
        QTest::addColumn<bool>("textStays");
        for (int mode : {9, 0}) {
            const char *modeName = mode == 9 ? "smaller" : "full screen";
            QTest::addRow("%s, One Panel", modeName) << mode << "mOOpt1" << true;
            QTest::addRow("%s, Two Panels", modeName) << mode << "mOOpt2" << false;
            QTest::addRow("%s, Word Entry", modeName) << mode << "mOOpt3A3" << true;
        }
    }
    void displayOptionsLeaveTheDirectionsWhole()
    {
        QFETCH(int, displayMode);
        QFETCH(QString, game);
        QFETCH(bool, textStays);
        TestEnvironment env;
        WindowFixture program;
        HINFO1::DisplayMode = displayMode;
        auto *w = qobject_cast<Form44 *>(program.open(3));
        QVERIFY(w);
        w->findChild<QAction *>(game)->trigger();
        auto *panel = w->findChild<Panel3D *>(QStringLiteral("Panel3D25"));
        auto *direction = w->findChild<QLabel *>(QStringLiteral("Label1_66"));
        QVERIFY(direction->isVisible());
        w->findChild<QPushButton *>(QStringLiteral("Command5"))->click();
        QVERIFY(panel->isVisible());
        QCOMPARE(direction->isVisible(), textStays);
        const QRect text(direction->mapTo(w, QPoint(0, 0)), direction->size());
        const QRect options(panel->mapTo(w, QPoint(0, 0)), panel->size());
        if (textStays)
            QVERIFY2(!text.intersects(options), qPrintable(QStringLiteral("text %1, panel bottom %2")
                                                              .arg(text.top()).arg(options.bottom())));
        w->findChild<QPushButton *>(QStringLiteral("Command6"))->click();
        QVERIFY(!panel->isVisible());
        QVERIFY(direction->isVisible());
    }

    void displayOptions()
    {
        TestEnvironment env;
        Quotes q;
        q.button("Command5")->click();
        QVERIFY(q.find("Panel3D25")->isVisible());
        QTest::keyClick(q.w, Qt::Key_Escape);
        QTRY_VERIFY(!q.find("Panel3D25")->isVisible());
        QVERIFY(q.w);
        q.button("Command5")->click();
        q.find<QRadioButton>("Option3D4_2")->click();
        q.button("Command8")->click();
        QCOMPARE(q.find("Panel3D26")->caption(), QStringLiteral("42"));
        q.button("Command6")->click();
        for (int i = 0; i < 2; ++i) {
            q.button("Command1")->click();
            QCOMPARE(q.w->windowTitle(), QStringLiteral("Famous Quotes - Quote 42"));
            q.button("Command1")->click(); // End
        }
    }
};

QTEST_MAIN(TestQuotesWindow)
#include "tst_quotes_window.moc"
