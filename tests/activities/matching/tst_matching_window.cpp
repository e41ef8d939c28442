// The Matching Game window: both boards, the load's state and colours, Family Names, players,
// access keys, and games played to their end with matches, misses, pauses and exchanges.
#include "matching_fixture.h"
#include "platform/colors.h"
#include "platform/grid/flex_grid.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/panel3d.h"
#include "shared/hinfo1.h"
#include "core/record_file.h"
#include "shared/setting_records.h"
#include "shared/window_registry.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using matching::Board;
using matching::drawing;

namespace {

// True when the control paints some pixels in exactly this colour number.
bool paintsIn(QWidget *control, quint32 colour)
{
    // The grab is converted to RGB32 so every pixel compares as a plain opaque colour against the
    // converted colour number; the scan stops at the first exact match and otherwise visits all
    // width times height pixels.
    const QImage image = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == Colors::toQColor(colour))
                return true;
    // A grab with no matching pixel, including an empty one of zero size, reports false.
    return false;
}

} // namespace

// Each test slot builds its own TestEnvironment and its own window, through WindowFixture or the
// Board helper, and checks the window through object names, menu actions and the fake help, sound,
// clock, cursor and random services that the environment holds.
class TestMatchingWindow : public QObject {
    Q_OBJECT
private slots:
    // Toolbar button 6 opens level 1 with 20 cards and button 7 opens level 2 with 36 cards.
    void opensAtEitherLevelFromTheToolbar_data()
    {
        QTest::addColumn<int>("toolbarButton");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("cards");
        QTest::newRow("level 1") << 6 << "Matching Game - Level 1" << 20;
        QTest::newRow("level 2") << 7 << "Matching Game - Level 2" << 36;
    }
    void opensAtEitherLevelFromTheToolbar()
    {
        QFETCH(int, toolbarButton);
        QFETCH(QString, caption);
        QFETCH(int, cards);
        TestEnvironment env;
        WindowFixture program;
        auto *w = qobject_cast<Form3 *>(program.open(toolbarButton));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), caption);
        // The other level's button: 6 maps to 7 and 7 to 6.
        const int other = toolbarButton == 6 ? 7 : 6;
        // The window's own level button is disabled while the other level and buttons 16 and 17
        // stay enabled, since no game has started yet.
        QVERIFY(!w->toolbar()->isButtonEnabled(QString::number(toolbarButton)));
        for (int key : {other, 16, 17})
            QVERIFY(w->toolbar()->isButtonEnabled(QString::number(key)));
        int shown = 0;
        // All 36 place panels are looked up at both levels; at level 1 the places from 20 to 35
        // exist but are hidden, so the count comes to 20.
        for (int i = 0; i < 36; ++i)
            shown += w->findChild<Panel3D *>(QStringLiteral("Panel3D6_%1").arg(i))->isVisible() ? 1 : 0;
        QCOMPARE(shown, cards);
        // The same radio button carries a shorter caption at level 2.
        QCOMPARE(w->findChild<QRadioButton *>(QStringLiteral("Option3D3_2"))->text(),
                 toolbarButton == 6 ? QStringLiteral("Pictures (Icons)") : QStringLiteral("Pict (Icons)"));

        // Button 7 from level 1 (and 6 from level 2) reopens the game at the other level.
        w->MainToolbarClick(other);
        // The registry is polled until it holds a Form3 other than w, so the old window still
        // being registered does not pass the check.
        QTRY_VERIFY(WindowRegistry::find(QStringLiteral("Form3")) && WindowRegistry::find(QStringLiteral("Form3")) != w);
        auto *again = qobject_cast<Form3 *>(WindowRegistry::find(QStringLiteral("Form3")));
        QTRY_VERIFY(again->isVisible());
        QCOMPARE(again->windowTitle(), toolbarButton == 6 ? QStringLiteral("Matching Game - Level 2")
                                                          : QStringLiteral("Matching Game - Level 1"));
        again->close();
        // Closing the reopened window sets HINFO1::MatchingLevel back to 0; the comparison is
        // retried because the close runs through the event loop.
        QTRY_COMPARE(HINFO1::MatchingLevel, 0);
    }

    // In Board, a level argument of 1 gives level 1 and 0 gives level 2; a display mode of 9 is
    // the smaller window and 0 is full screen.
    void boardsAreLaidOutInRowsOrAsARing_data()
    {
        QTest::addColumn<int>("matchingLevel");
        QTest::addColumn<int>("displayMode");
        QTest::newRow("level 1, smaller") << 1 << 9;
        QTest::newRow("level 1, full screen") << 1 << 0;
        QTest::newRow("level 2, smaller") << 0 << 9;
        QTest::newRow("level 2, full screen") << 0 << 0;
    }
    void boardsAreLaidOutInRowsOrAsARing()
    {
        QFETCH(int, matchingLevel);
        QFETCH(int, displayMode);
        TestEnvironment env;
        Board b(env, matchingLevel);
        // The display mode is set after the board is built, so PlaceActivityWindow and the posted
        // events have to run again before the layout is measured.
        HINFO1::DisplayMode = displayMode;
        b.w->PlaceActivityWindow();
        runPostedEvents();
        b.w->activateNow();
        runPostedEvents();
        const QRect board = b.rectOf(b.find(QStringLiteral("Panel3D1")));
        const QRect side = b.rectOf(b.find(QStringLiteral("Panel3D10")));
        if (matchingLevel == 1) {
            // Four rows of five, equal widths and gaps, the strip below across the board.
            const QRect first = b.rectOf(b.place(0));
            // QRect::right() is left() plus width minus 1, so one column step is width + gap - 1;
            // with a left edge at 10, a width of 100 and the next card at 115, the gap is 6 and
            // the step is 105.
            const int gap = b.rectOf(b.place(1)).left() - first.right();
            const int rowStep = b.rectOf(b.place(5)).top() - first.top();
            for (int i = 0; i < 20; ++i) {
                const QRect r = b.rectOf(b.place(i));
                QVERIFY2(qAbs(r.width() - first.width()) <= 1, qPrintable(QString::number(i)));
                // Card i sits in column i % 5 and row i / 5, so card 7 is in column 2 of row 1; 2
                // pixels of rounding are allowed.
                QVERIFY(qAbs(r.left() - (first.left() + i % 5 * (first.width() + gap - 1))) <= 2);
                QVERIFY(qAbs(r.top() - (first.top() + i / 5 * rowStep)) <= 2);
                QVERIFY(board.contains(r));
            }
            // The side strip starts within 2 pixels of the board's bottom edge and matches its
            // left edge and width exactly.
            QVERIFY(qAbs(side.top() - board.bottom()) <= 2);
            QCOMPARE(side.left(), board.left());
            QCOMPARE(side.width(), board.width());
        } else {
            // The side panel in the hole of the ring, clear of every card beside and below it.
            for (int i = 18; i < 36; ++i)
                QVERIFY2(!b.rectOf(b.place(i)).intersects(side), qPrintable(QString::number(i)));
            // The last card of the ring, 35, still lies inside the board panel.
            QVERIFY(board.contains(b.rectOf(b.place(35))));
        }
        // Backs and pictures centred in their cards.
        for (int i = 0; i < (matchingLevel == 1 ? 20 : 36); ++i) {
            // rect() starts at 0,0 while geometry() is relative to the parent, so these lines
            // compare each card's centre with the centre of the place that holds it, within 1
            // pixel.
            const QRect card = b.place(i)->rect();
            QVERIFY(qAbs(b.card(i)->geometry().center().x() - card.center().x()) <= 1);
            QVERIFY(qAbs(b.card(i)->geometry().center().y() - card.center().y()) <= 1);
        }
        // The accuracy gauge has room for its percentage, which would otherwise be cut.
        Panel3D *gauge = b.find(QStringLiteral("Panel3D11"));
        // The tight bounding box of "100%" measures the widest percentage; the gauge's inner
        // height must exceed it by at least 2 pixels.
        const QRect figures = QFontMetrics(gauge->font()).tightBoundingRect(QStringLiteral("100%"));
        QVERIFY(gauge->innerRect().height() >= figures.height() + 2);
        // Another activation moves nothing.
        const QRect before = b.rectOf(b.find(QStringLiteral("Panel3D2")));
        // A second activation must leave Panel3D2 exactly where the first one placed it.
        b.w->activateNow();
        runPostedEvents();
        QCOMPARE(b.rectOf(b.find(QStringLiteral("Panel3D2"))), before);
    }

    // Each row gives the stored panel colour text and the colour expected: nothing stored or text
    // that is not a number gives QBColor(3), "Default" gives the button face, and "255" gives
    // colour number 0x0000FF.
    void loadShowsTheDesignStateAndColours_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<quint32>("panels");
        QTest::newRow("first run") << QString() << Colors::QBColor(3);
        QTest::newRow("Default") << "Default" << Colors::kButtonFace;
        QTest::newRow("chosen") << "255" << 0x0000FFu;
        QTest::newRow("no number") << "teal" << Colors::QBColor(3);
    }
    void loadShowsTheDesignStateAndColours()
    {
        QFETCH(QString, stored);
        QFETCH(quint32, panels);
        TestEnvironment env;
        // An empty row writes no setting at all, as on a first run.
        if (!stored.isEmpty())
            WriteTextSetting(Settings::ActivityPanelColorSetting, stored);
        Board b(env, 0);
        // Only these four panels follow the stored colour; the card places and Panel3D2 stay the
        // button face whatever is stored.
        for (const char *name : {"Panel3D1", "SSPanel1", "Panel3D10", "Panel3D18"})
            QCOMPARE(b.find(QLatin1String(name))->backColor(), panels);
        QCOMPARE(b.place(0)->backColor(), Colors::kButtonFace);
        QCOMPARE(b.find(QStringLiteral("Panel3D2"))->backColor(), Colors::kButtonFace);

        // A fresh load selects pictures, one player and no exchanges. Family Names stays disabled
        // in both the radio button and the menu while no name is stored.
        QVERIFY(b.find<QRadioButton>(QStringLiteral("Option3D3_2"))->isChecked());
        QVERIFY(b.action(QStringLiteral("mONPic"))->isChecked());
        QVERIFY(!b.action(QStringLiteral("mONCom"))->isChecked());
        QVERIFY(b.action(QStringLiteral("mOExNone"))->isChecked());
        QVERIFY(b.action(QStringLiteral("mOP1"))->isChecked());
        QVERIFY(!b.find<QRadioButton>(QStringLiteral("Option3D3_0"))->isEnabled());
        QVERIFY(!b.action(QStringLiteral("mONFam"))->isEnabled());
        // With one player, the first score panel reads "No. of Tries" and the accuracy panel
        // Panel3D3_4 is shown.
        QCOMPARE(b.find(QStringLiteral("Panel3D3_0"))->caption(), QStringLiteral("No. of Tries"));
        QVERIFY(b.find(QStringLiteral("Panel3D3_4"))->isVisible());
        // Before Start the cards are disabled but already carry their access keys; card 35 holds
        // "&0", which the Alt+0 presses in the access-key test rely on.
        QVERIFY(!b.card(0)->isEnabled());
        QCOMPARE(b.card(35)->text(), QStringLiteral("&0"));
        // Exit carries its access key only outside a game; during a game its caption reads "Exit"
        // without one.
        QCOMPARE(b.button(QStringLiteral("Command1"))->text(), QStringLiteral("E&xit"));

        // The help item opens topic 2006, which the fake help service records.
        b.action(QStringLiteral("mH"))->trigger();
        QCOMPARE(env.help->topics, QList<int>({2006}));
    }

    void familyNamesBecomeAChoiceOnceAFirstNameIsStored()
    {
        TestEnvironment env;
        Board b(env, 1);
        // The names file already exists in a fresh environment but holds no names, so Family Names
        // stays disabled.
        QVERIFY(QFile::exists(env.programFile(QStringLiteral("FNames.Fil"))));
        QVERIFY(!b.action(QStringLiteral("mONFam"))->isEnabled());
        // Records 1 to 10 are written after the window has loaded, and the window sees them only
        // at the next activateNow, which checks the stored names again.
        for (int k = 1; k <= 10; ++k)
            QVERIFY(RecordFile(QStringLiteral("FNames.Fil")).WriteTextRecord(k, QStringLiteral("NAME%1").arg(k)));
        b.w->activateNow();
        QVERIFY(b.action(QStringLiteral("mONFam"))->isEnabled());
        QVERIFY(b.find<QRadioButton>(QStringLiteral("Option3D3_0"))->isEnabled());

        // A game of family names deals the first ten names.
        b.action(QStringLiteral("mONFam"))->trigger();
        QVERIFY(b.find<QRadioButton>(QStringLiteral("Option3D3_0"))->isChecked());
        QVERIFY(b.action(QStringLiteral("mONFam"))->isChecked());
        b.button(QStringLiteral("Command2"))->click();
        QSet<QString> faces;
        for (int i = 0; i < 20; ++i)
            faces.insert(b.w->game().CardFace[size_t(i)]);
        // The 20 cards show 10 different faces, and NAME10 among them shows that the tenth record
        // is dealt as well.
        QCOMPARE(faces.size(), 10);
        QVERIFY(faces.contains(QStringLiteral("NAME10")));
    }

    void playersChangeThePanelsAndTheReportChoice()
    {
        TestEnvironment env;
        Board b(env, 1);
        // Option3D1_1 is the two-player choice, mirrored by the mOP2 menu item.
        b.find<QRadioButton>(QStringLiteral("Option3D1_1"))->click();
        QVERIFY(b.action(QStringLiteral("mOP2"))->isChecked());
        QVERIFY(!b.action(QStringLiteral("mOP1"))->isChecked());
        QCOMPARE(b.turn(), QStringLiteral("Player 1 Starts"));
        QCOMPARE(b.find(QStringLiteral("Panel3D3_0"))->caption(), QStringLiteral("Player 1"));
        QVERIFY(b.find(QStringLiteral("Panel3D3_1"))->isVisible());
        // Player 2's panel is shown but greyed because it is not that player's turn, and the
        // report is unavailable because it lists only one-player games.
        QVERIFY(!b.find(QStringLiteral("Panel3D3_1"))->isEnabled());
        QVERIFY(b.find(QStringLiteral("Panel3D3_4"))->isHidden());
        QVERIFY(!b.button(QStringLiteral("Command4"))->isEnabled());
        QVERIFY(!b.action(QStringLiteral("mOPR"))->isEnabled());
        // Two by two: players 1 and 2 side by side, 3 and 4 below them.
        b.action(QStringLiteral("mOP4"))->trigger();
        QVERIFY(b.find<QRadioButton>(QStringLiteral("Option3D1_3"))->isChecked());
        const QRect p1 = b.find(QStringLiteral("Panel3D3_0"))->geometry();
        QCOMPARE(b.find(QStringLiteral("Panel3D3_1"))->geometry().top(), p1.top());
        QCOMPARE(b.find(QStringLiteral("Panel3D3_2"))->geometry().left(), p1.left());
        // Player 4's panel starts below player 1's panel, allowing 2 pixels of overlap.
        QVERIFY(b.find(QStringLiteral("Panel3D3_3"))->geometry().top() > p1.bottom() - 2);

        b.find<QRadioButton>(QStringLiteral("Option3D1_0"))->click();
        // Going back to one player clears the turn line and brings back the tries caption, the
        // accuracy panel and the report.
        QCOMPARE(b.turn(), QString());
        QCOMPARE(b.find(QStringLiteral("Panel3D3_0"))->caption(), QStringLiteral("No. of Tries"));
        QVERIFY(b.find(QStringLiteral("Panel3D3_4"))->isVisible());
        QVERIFY(b.find(QStringLiteral("Panel3D3_3"))->isHidden());
        QVERIFY(b.button(QStringLiteral("Command4"))->isEnabled());
        QVERIFY(b.action(QStringLiteral("mOPR"))->isEnabled());
    }

    void accessKeysPickCardsDuringAGameAndOpenMenusOtherwise()
    {
        TestEnvironment env;
        Board b(env, 0);
        // The window must be active, or the key clicks would not reach its shortcuts.
        b.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b.w));
        // Outside a game, Alt+O opens the Options menu.
        QTest::keyClick(b.w, Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(b.w->optionsMenu()->isVisible());
        b.w->optionsMenu()->close();
        QTRY_VERIFY(!b.w->optionsMenu()->isVisible());
        // Posted events are flushed so the closed menu has given the keyboard back before the game
        // starts.
        runPostedEvents();

        b.startSideBySide();
        // During a game the same Alt+O picks the card whose access key is O: card 14 is hidden and
        // its place shows its face, and no menu opens.
        QTest::keyClick(b.w, Qt::Key_O, Qt::AltModifier);
        QVERIFY(b.card(14)->isHidden());
        QCOMPARE(b.place(14)->caption(), b.w->game().CardFace[14]);
        QVERIFY(!b.w->optionsMenu()->isVisible());
        // Alt+H picks the second card rather than opening help, so the pair ends, the status is
        // back to Select and no help topic is recorded.
        QTest::keyClick(b.w, Qt::Key_H, Qt::AltModifier);
        QCOMPARE(b.status(), QStringLiteral("Select"));
        QVERIFY(env.help->topics.isEmpty());
        QTest::keyClick(b.w, Qt::Key_0, Qt::AltModifier);
        // The second Alt+0 is refused with a beep, and card 35 stays turned.
        QTest::keyClick(b.w, Qt::Key_0, Qt::AltModifier); // the card just picked: refused
        QCOMPARE(env.sound->events.last(), QStringLiteral("beep"));
        QVERIFY(b.card(35)->isHidden());
    }

    void f10OpensTheMenusWhileTheCardsHoldTheLetters()
    {
        TestEnvironment env;
        Board b(env, 1);
        b.startSideBySide();
        b.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b.w));
        // F10 still reaches the menus while Alt with a letter belongs to the cards.
        QTest::keyClick(b.w, Qt::Key_F10);
        QTRY_VERIFY(b.w->optionsMenu()->isVisible());
        b.w->optionsMenu()->close();
    }

    void aMatchKeepsTheTurnAndAMissPassesIt()
    {
        TestEnvironment env;
        Board b(env, 1);
        b.find<QRadioButton>(QStringLiteral("Option3D1_1"))->click();
        b.startSideBySide();
        // Once Start is pressed, the Exit access key, toolbar buttons 16 and 17, the options that
        // change the game and Start itself are disabled until the game ends.
        QCOMPARE(b.status(), QStringLiteral("Start"));
        QCOMPARE(b.button(QStringLiteral("Command1"))->text(), QStringLiteral("Exit"));
        QVERIFY(!b.w->toolbar()->isButtonEnabled(QStringLiteral("16")));
        QVERIFY(!b.w->toolbar()->isButtonEnabled(QStringLiteral("17")));
        QVERIFY(!b.action(QStringLiteral("mOSO"))->isEnabled());
        QVERIFY(!b.action(QStringLiteral("mONames"))->isEnabled());
        QVERIFY(!b.action(QStringLiteral("mOEx"))->isEnabled());
        QVERIFY(!b.button(QStringLiteral("Command2"))->isEnabled());

        // The first card of a pair sets the status to "Again" in QBColor(5) and turns face up; the
        // fixture deals "HELLO" there.
        b.card(0)->click();
        QCOMPARE(b.status(), QStringLiteral("Again"));
        QCOMPARE(b.statusColour(), Colors::QBColor(5));
        QCOMPARE(b.place(0)->caption(), QStringLiteral("HELLO"));
        // Cards 0 and 1 hold a pair, so the match hides both cards, colours the faces in
        // QBColor(9), shows Panel3D19, keeps the turn and plays only right.wav.
        b.card(1)->click();
        QCOMPARE(b.status(), QStringLiteral("A Match"));
        QVERIFY(b.find(QStringLiteral("Panel3D19"))->isVisible());
        QVERIFY(b.card(0)->isHidden() && b.card(1)->isHidden());
        QCOMPARE(b.place(1)->foreColor(), Colors::QBColor(9));
        QCOMPARE(b.turn(), QStringLiteral("Player 1 Select Again"));
        // Two-player scores are shown with a leading space.
        QCOMPARE(b.find(QStringLiteral("Panel3D9_0"))->caption(), QStringLiteral(" 1"));
        QCOMPARE(env.sound->events, QStringList({"play:right.wav"}));

        // A matched card refuses a click with a beep.
        b.w->CardClick(0);
        QCOMPARE(b.status(), QStringLiteral("Select"));
        QCOMPARE(b.statusColour(), Colors::QBColor(1));
        QCOMPARE(env.sound->events.last(), QStringLiteral("beep"));

        // The fake clock adds up the time slept; the miss between cards 2 and 4 pauses 1000 ms,
        // turns both cards back and passes the turn to player 2.
        const qint64 before = env.clock->slept;
        b.pick(2, 4);
        QVERIFY(b.find(QStringLiteral("Panel3D19"))->isHidden());
        QCOMPARE(env.clock->slept - before, 1000);
        QCOMPARE(b.status(), QStringLiteral("Select"));
        QCOMPARE(b.turn(), QStringLiteral("Player 2 Select"));
        QVERIFY(b.card(2)->isVisible() && b.card(4)->isVisible());
        // The cards keep their access letters after they are turned back; card 4 holds "&E".
        QCOMPARE(b.card(4)->text(), QStringLiteral("&E"));
        QVERIFY(b.find(QStringLiteral("Panel3D3_1"))->isEnabled());
        QVERIFY(!b.find(QStringLiteral("Panel3D3_0"))->isEnabled());
        // The score of the player waiting keeps its colour inside the greyed panel.
        QVERIFY(paintsIn(b.find(QStringLiteral("Panel3D9_0")), Colors::QBColor(1)));
        // At some point the pointer took the NoDrop shape.
        QVERIFY(env.cursor->history.contains(PointerShape::NoDrop));
    }

    void theMissPauseFollowsTheWrongAnswerSetting_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("pauseMs");
        // A clip name as the wrong-answer sound gives a 1000 ms pause; the settings "10" and "99"
        // both give 2000 ms.
        QTest::newRow("clip") << "wrong.wav" << 1000;
        QTest::newRow("beep") << "10" << 2000;
        QTest::newRow("none") << "99" << 2000;
    }
    void theMissPauseFollowsTheWrongAnswerSetting()
    {
        QFETCH(QString, setting);
        QFETCH(int, pauseMs);
        TestEnvironment env;
        Board b(env, 1);
        // The setting is written after the board loads but before Start, so the game reads it when
        // the miss happens.
        HINFO1::IncorrectSound = setting;
        b.startSideBySide();
        const qint64 before = env.clock->slept;
        b.pick(0, 2);
        QCOMPARE(env.clock->slept - before, pauseMs);
        // With one player the tries count has no leading space, unlike the two-player scores.
        QCOMPARE(b.find(QStringLiteral("Panel3D9_0"))->caption(), QStringLiteral("1"));
    }

    void exchangesMoveFacesAndPicturesButNotLetters_data()
    {
        QTest::addColumn<QString>("menuItem");
        // draws are values queued into the fake random source; "sometimes" decides on one draw,
        // and "always" needs none.
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<bool>("exchanged");
        QTest::addColumn<bool>("beeps");
        QTest::newRow("none") << "mOExNone" << QList<double>{} << false << false;
        QTest::newRow("sometimes, draw 2") << "mOExSome" << QList<double>{drawing(2, 4)} << true << true;
        QTest::newRow("sometimes, draw 3") << "mOExSome" << QList<double>{drawing(3, 4)} << false << false;
        QTest::newRow("always") << "mOExAll" << QList<double>{} << true << false;
    }
    void exchangesMoveFacesAndPicturesButNotLetters()
    {
        QFETCH(QString, menuItem);
        QFETCH(QList<double>, draws);
        QFETCH(bool, exchanged);
        QFETCH(bool, beeps);
        TestEnvironment env;
        Board b(env, 1);
        b.action(menuItem)->trigger();
        QVERIFY(b.action(menuItem)->isChecked());
        // The fixture deals pictures 1 and 2 onto cards 0 and 3, so the miss between them can be
        // checked for a swap.
        b.startSideBySide(2);
        QCOMPARE(b.w->pictureAt(0), 1);
        QCOMPARE(b.w->pictureAt(3), 2);
        for (double d : draws)
            env.random->script.push_front(d);
        // The sound and cursor records are cleared, so only what the miss does is checked.
        env.sound->events.clear();
        env.cursor->history.clear();
        b.pick(0, 3);
        // An exchange swaps both the pictures and the faces of the two cards, while the access
        // letters &A and &D stay on their positions.
        QCOMPARE(b.w->pictureAt(0), exchanged ? 2 : 1);
        QCOMPARE(b.w->pictureAt(3), exchanged ? 1 : 2);
        QCOMPARE(b.w->game().CardFace[0], exchanged ? QStringLiteral("2") : QStringLiteral("1"));
        QCOMPARE(b.card(0)->text(), QStringLiteral("&A"));
        QCOMPARE(b.card(3)->text(), QStringLiteral("&D"));
        QCOMPARE(env.sound->events.contains(QStringLiteral("beep")), beeps);
        // The busy pointer appears only when an exchange takes place; the "sometimes" exchange
        // also beeps.
        QCOMPARE(env.cursor->history.contains(PointerShape::Busy), exchanged);
        QCOMPARE(b.status(), QStringLiteral("Select"));
    }

    void fourPlayersEndInATieAndEverythingComesBack()
    {
        TestEnvironment env;
        Board b(env, 0);
        b.action(QStringLiteral("mOP4"))->trigger();
        b.startSideBySide();
        // Pairs lie on 2k and 2k + 1. Player 1 finds 5 pairs, 2 finds 5, 3 finds 3, 4 finds 5.
        int next = 0;
        // Trace: player 1 takes pairs 0 to 4 and then misses with cards 10 and 13; player 2 takes
        // 5 to 9 and misses with 20 and 23; player 3 takes 10 to 12 and misses with 26 and 29;
        // player 4 takes 13 to 17, and next reaches 18, so no miss follows.
        for (int found : {5, 5, 3, 5}) {
            for (int k = 0; k < found; ++k, ++next)
                b.pick(2 * next, 2 * next + 1);
            if (next < 18)
                b.pick(2 * next, 2 * next + 3 < 36 ? 2 * next + 3 : 2 * next - 2 + 1);
        }
        // Scores of 5, 5, 3 and 5 leave three players level, so the end reads "There's a Tie" with
        // 18 matches and every card hidden.
        QCOMPARE(b.w->game().MatchCount, 18);
        QCOMPARE(b.status(), QStringLiteral("GAME"));
        QCOMPARE(b.statusColour(), Colors::QBColor(9));
        // At the end of the game the status reads GAME with an underlined font, and Exit, Start,
        // the toolbar buttons and the options come back; the report stays disabled with four
        // players.
        QVERIFY(b.find(QStringLiteral("Panel3D2"))->font().underline());
        QCOMPARE(b.turn(), QStringLiteral("There's a Tie"));
        QVERIFY(b.find(QStringLiteral("Panel3D19"))->isHidden());
        QCOMPARE(b.button(QStringLiteral("Command1"))->text(), QStringLiteral("E&xit"));
        QVERIFY(b.button(QStringLiteral("Command2"))->isEnabled());
        QVERIFY(b.w->toolbar()->isButtonEnabled(QStringLiteral("16")));
        QVERIFY(b.w->toolbar()->isButtonEnabled(QStringLiteral("17")));
        QVERIFY(b.action(QStringLiteral("mOSO"))->isEnabled());
        QVERIFY(b.action(QStringLiteral("mOEx"))->isEnabled());
        QVERIFY(!b.action(QStringLiteral("mOPR"))->isEnabled());
        for (int i = 0; i < 36; ++i)
            QVERIFY(b.card(i)->isHidden());

        // Two players level: "It's a Tie"; a new Start puts the style back.
        b.action(QStringLiteral("mOP2"))->trigger();
        b.startSideBySide();
        // The new Start takes the underline off the status font.
        QVERIFY(!b.find(QStringLiteral("Panel3D2"))->font().underline());
        for (int k = 0; k < 9; ++k)
            b.pick(2 * k, 2 * k + 1);
        b.pick(18, 21);
        for (int k = 9; k < 18; ++k)
            b.pick(2 * k, 2 * k + 1);
        QCOMPARE(b.turn(), QStringLiteral("It's a Tie"));
    }

    void clicksDuringAPairWaitTheirTurn()
    {
        TestEnvironment env;
        Board b(env, 1);
        b.action(QStringLiteral("mOP2"))->trigger();
        b.startSideBySide();
        // While the miss's sound plays, two more cards are clicked: they are picked after it.
        bool clicked = false;
        // The fake sound service calls this hook while a sound plays, that is, in the middle of
        // the miss being resolved.
        env.sound->whilePlaying = [&] {
            // Only the first sound clicks; the match that the queued clicks make plays a sound of
            // its own, which would otherwise click again.
            if (clicked)
                return;
            clicked = true;
            b.card(6)->click();
            b.card(7)->click();
            // While the pair is being resolved, the clicks are held back: no card is picked yet.
            QCOMPARE(b.w->game().PickNumber, 0);
            QVERIFY(b.w->resolvingPair());
        };
        b.pick(0, 2);
        // Once the miss ends, the queued clicks on cards 6 and 7 are played for player 2, who now
        // holds the turn, so that player scores " 1" and selects again.
        QVERIFY(!b.w->resolvingPair());
        // The CardState value 9 is the state the matched card 6 is left in.
        QCOMPARE(b.w->game().CardState[6], 9);
        QCOMPARE(b.find(QStringLiteral("Panel3D9_1"))->caption(), QStringLiteral(" 1"));
        QCOMPARE(b.turn(), QStringLiteral("Player 2 Select Again"));

        // An activation during the game gives no option back.
        b.w->activateNow();
        // An activation in the middle of a game leaves exchanges and the report disabled.
        QVERIFY(!b.action(QStringLiteral("mOEx"))->isEnabled());
        QVERIFY(!b.button(QStringLiteral("Command4"))->isEnabled());
    }

    void theReportListsOnePlayerGamesAndTakesEsc()
    {
        TestEnvironment env;
        Board b(env, 1);
        auto *report = b.find(QStringLiteral("Panel3D18"));
        auto *grid = b.find<FlexGrid>(QStringLiteral("Grid1"));
        QAction *item = b.action(QStringLiteral("mOPR"));

        // Command4 opens the report panel and checks its menu item; the grid has a header row and
        // eight empty rows.
        b.button(QStringLiteral("Command4"))->click();
        QVERIFY(report->isVisible());
        QVERIFY(item->isChecked());
        QCOMPARE(grid->rows(), 9);
        QCOMPARE(grid->textAt(0, 0), QStringLiteral("Attempt No."));
        QCOMPARE(grid->textAt(0, 1), QStringLiteral("No. of Tries"));
        QCOMPARE(grid->textAt(0, 2), QStringLiteral("Accuracy"));
        QCOMPARE(grid->textAt(1, 0), QString());
        QCOMPARE(grid->columnAlignment(1), Qt::AlignHCenter);
        // Widths are kept in twips at 15 per pixel: a grid 400 pixels wide gives the accuracy
        // column int(0.34 * 400 * 15) = 2040.
        QCOMPARE(grid->columnWidthTwips(2), int(0.34 * grid->width() * 15));
        // The eight empty rows fill the grid: no blank below them.
        QTRY_VERIFY(grid->viewport()->height() - grid->verticalHeader()->length() < grid->rowHeight(0));
        item->trigger();
        QVERIFY(report->isHidden());
        QVERIFY(!item->isChecked());

        // Twelve games alone, the last with two misses, and one game of two players.
        for (int game = 1; game <= 12; ++game) {
            b.startSideBySide();
            if (game == 12) {
                b.pick(0, 2);
                b.pick(0, 4);
            }
            for (int k = 0; k < 10; ++k)
                b.pick(2 * k, 2 * k + 1);
            QCOMPARE(b.status(), QStringLiteral("GAME"));
        }
        QCOMPARE(b.find(QStringLiteral("Panel3D11"))->floodPercent(), 83);
        // The two-player game disables the report item and is not listed.
        b.action(QStringLiteral("mOP2"))->trigger();
        b.startSideBySide();
        for (int k = 0; k < 10; ++k)
            b.pick(2 * k, 2 * k + 1);
        QVERIFY(!item->isEnabled());
        b.action(QStringLiteral("mOP1"))->trigger();

        item->trigger();
        // A header row and the 12 one-player games; the tries and accuracy cells are padded with
        // spaces as the window formats them.
        QCOMPARE(grid->rows(), 13);
        QCOMPARE(grid->textAt(1, 1), QStringLiteral(" 10"));
        QCOMPARE(grid->textAt(1, 2), QStringLiteral(" 100%"));
        QCOMPARE(grid->textAt(12, 0), QStringLiteral("12"));
        QCOMPARE(grid->textAt(12, 1), QStringLiteral(" 12"));
        QCOMPARE(grid->textAt(12, 2), QStringLiteral("   83%"));

        // Start closes the report; Esc closes it first, then the window.
        b.startSideBySide();
        QVERIFY(report->isHidden());
        QVERIFY(!item->isChecked());
        for (int k = 0; k < 10; ++k)
            b.pick(2 * k, 2 * k + 1);
        b.button(QStringLiteral("Command4"))->click();
        b.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b.w));
        // The first Esc closes only the report, and the window stays open.
        QTest::keyClick(b.w, Qt::Key_Escape);
        QTRY_VERIFY(report->isHidden());
        QVERIFY(!item->isChecked());
        QVERIFY(b.w->isVisible());
        QTest::keyClick(b.w, Qt::Key_Escape);
        // b.w becomes null once the window has been destroyed after the second Esc.
        QTRY_VERIFY(!b.w);
    }

    // However Start is given, the window takes the focus: Enter or Space right after it picks no
    // card and ends nothing, from the level option (where the window opens with the focus) or
    // from Exit as from Start itself.
    void aStrayKeyAfterStartPicksNoCard_data()
    {
        // The fixture builds one row for each way of giving Start, combined with focus starting on
        // the level option or on Exit.
        addStartRouteRows("Option3D1_0", "Command1");
    }
    void aStrayKeyAfterStartPicksNoCard()
    {
        QFETCH(StartRoute, route);
        QFETCH(QString, focusBefore);
        TestEnvironment env;
        Board b(env, 1);
        // Focus is placed before Start, so the check covers Start taking the focus away from that
        // control.
        focusInActiveWindow(b.find<QWidget>(focusBefore));

        startBy(route, b.button(QStringLiteral("Command2")), b.action(QStringLiteral("mOS")));
        pressStrayKeys(b.w);
        QVERIFY(b.w && b.w->isVisible());
        QCOMPARE(b.w->game().PickNumber, 0);
        QCOMPARE(b.status(), QStringLiteral("Start"));
        // No card was picked: every position, as many as the level deals, still shows its back.
        for (int i = 0; i < b.w->game().positions(); ++i)
            QVERIFY(b.card(i)->isVisible());
        // The window itself holds the focus, so Enter and Space reach no button.
        QCOMPARE(QApplication::focusWidget(), b.w.data());
    }

    // After Start, a pick that hid the card with the focus and a second pick, the window holds
    // the focus: Enter and Space press nothing. Exit still leaves by its click and Esc.
    void strayKeysNeverEndAGame_data()
    {
        QTest::addColumn<bool>("byEsc");
        QTest::newRow("click") << false;
        QTest::newRow("Esc") << true;
    }

    void strayKeysNeverEndAGame()
    {
        QFETCH(bool, byEsc);
        TestEnvironment env;
        Board b(env, 1);
        b.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b.w));
        // What is wrong after Enter and Space, if anything.
        auto strayKeys = [&](const QString &status) -> QString {
            if (QWidget *focus = QApplication::focusWidget(); focus != b.w.data())
                return QStringLiteral("focus on ") + (focus ? focus->objectName() : QStringLiteral("nothing"));
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
                QTest::keyClick(QApplication::focusWidget(), key);
            runPostedEvents();
            if (!b.w || !b.w->isVisible())
                return QStringLiteral("window closed");
            return b.status() == status ? QString() : QStringLiteral("status ") + b.status();
        };
        // Focus starts on Start, so Start has to hand it to the window when the game begins.
        b.button(QStringLiteral("Command2"))->setFocus();
        b.startSideBySide();
        QCOMPARE(strayKeys(QStringLiteral("Start")), QString());
        // The last card: hidden with the focus, it would pass it on to Exit.
        b.card(19)->setFocus();
        // Space on the focused card 19 picks it and hides it, which gives the status "Again".
        QTest::keyClick(b.card(19), Qt::Key_Space);
        QCOMPARE(strayKeys(QStringLiteral("Again")), QString());
        // Card 18 completes the pair with card 19.
        b.card(18)->click();
        QCOMPARE(strayKeys(QStringLiteral("A Match")), QString());
        // A miss between cards 0 and 2 sets the status back to "Select".
        b.pick(0, 2);
        QCOMPARE(strayKeys(QStringLiteral("Select")), QString());

        // Both ways out must still close the window after the stray keys.
        if (byEsc)
            QTest::keyClick(b.w, Qt::Key_Escape);
        else
            QTest::mouseClick(b.button(QStringLiteral("Command1")), Qt::LeftButton);
        QTRY_VERIFY(!b.w);
    }

    void closingWhileASoundPlaysStopsCleanly()
    {
        TestEnvironment env;
        Board b(env, 1);
        b.startSideBySide();
        // The window is closed from inside the sound of the miss, while the pair is still being
        // resolved.
        env.sound->whilePlaying = [&] { b.w->close(); };
        b.pick(0, 2);
        QTRY_VERIFY(!b.w);
        // Even a close during the pause sets MatchingLevel back to 0.
        QCOMPARE(HINFO1::MatchingLevel, 0);
    }
};

// QTEST_MAIN creates the application and runs each private slot, pairing each slot with its _data
// rows; the moc include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestMatchingWindow)
#include "tst_matching_window.moc"
