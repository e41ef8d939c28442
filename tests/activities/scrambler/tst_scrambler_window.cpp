// The Word Scrambler window: its load and colours, a missing word file, the options from the
// menus, rounds and the level move, typing, checking and points, turns, locking, the countdown,
// and closing in the middle of a sound.
#include "activities/scrambler/attempt_box.h"
#include "activities/scrambler/scrambler_window.h"
#include "fakes.h"
#include "window_helpers.h"
#include "platform/colors.h"
#include "platform/widgets/gauge.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/panel3d.h"
#include "shared/hinfo1.h"
#include "core/record_file.h"
#include "shared/setting_records.h"
#include "core/settings_store.h"
#include "shell/startfrm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

// The texts the message panel shows after a check: a right answer, a wrong first attempt, and both
// attempts wrong. The loading error is expected as a Stop message box from the dialogs fake.
const QString kRight = QStringLiteral("Very Good - That is CORRECT!");
const QString kWrongFirst = QStringLiteral("Incorrect - Please Type Second Attempt");
const QString kBothWrong = QStringLiteral("SORRY - Both Attempts Incorrect");
const QString kLoadingError = QStringLiteral("The files used by this activity cannot be loaded.  Either files are "
                                             "missing or corrupted.  Please re-install the program.");

// A word file of six blocks, each given as "WORD:hint" items.
QByteArray wordFile(const QList<QStringList> &levels)
{
    // Each item becomes one `"WORD","hint"` line ending in CR LF. Everything after the first colon
    // is the hint, so a hint may itself contain colons. `levels.value(i)` gives an empty list for
    // a block that was not passed, so `{{"CAT:pet"}}` writes CAT, then five END pairs with nothing
    // between them.
    QByteArray out;
    for (int i = 0; i < 6; ++i) {
        for (const QString &pair : levels.value(i))
            out += "\"" + pair.section(u':', 0, 0).toLatin1() + "\",\"" + pair.section(u':', 1).toLatin1() + "\"\r\n";
        // Only the first five blocks are closed by an END pair. Block 6 simply runs to the end of
        // the file.
        if (i < 5)
            out += "\"END\",\"\"\r\n";
    }
    return out;
}

void writeFile(TestEnvironment &env, const QString &name, const QByteArray &bytes)
{
    // QVERIFY inside a void helper records the failure and returns from the helper only, so the
    // calling test goes on running.
    QFile f(env.programFile(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// True when the control paints some pixels in exactly this colour number.
bool paintsIn(QWidget *control, quint32 colour)
{
    // The grab is converted to RGB32 so every pixel is opaque and compares exactly with the
    // converted colour; there is no tolerance, so a single shade off fails.
    const QImage image = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == Colors::toQColor(colour))
                return true;
    return false;
}

// The window opened from its toolbar button with the given words, and answer sounds the fake
// tells apart.
struct Board : OpenedWindow<Form6, Panel3D> {
    // The environment is held by reference; it must outlive the board because sounds and dialogs
    // go through its fakes.
    TestEnvironment &env;

    // The answer sounds are scripted before the window opens so the fake already tells them apart
    // on the first check. With an empty `levels`, no word file is written and the environment's
    // own file is used. Button 8 is the one the load test later finds disabled while the window is
    // open.
    Board(TestEnvironment &e, const QList<QStringList> &levels) : env(e)
    {
        scriptAnswerSounds(env);
        if (!levels.isEmpty())
            writeFile(env, QStringLiteral("WscOtxt.Fil"), wordFile(levels));
        QVERIFY(openAt(8));
    }

    // Box 1 takes the first attempt and box 2 the second, which gets the focus after a wrong first
    // attempt.
    AttemptBox *box(int n) const { return find<AttemptBox>(QStringLiteral("Command3D%1").arg(n)); }
    QString message() const { return find(QStringLiteral("Panel3D3"))->caption(); }
    QString hint() const { return find(QStringLiteral("Panel3D2"))->caption(); }
    QString scrambled() const { return find(QStringLiteral("Panel3D1"))->caption(); }
    QRadioButton *option(const char *name, int i) const
    {
        return find<QRadioButton>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
    }
    // Command2 is the Start button; after the first word its text reads &Next.
    void start() { button(QStringLiteral("Command2"))->click(); }
    void type(const QString &text, int n = 1) { QTest::keyClicks(box(n), text); }
    void submit(int n = 1) { QTest::keyClick(box(n), Qt::Key_Return); }
};

// DisplayMode is read when the window loads, so each test sets it before building its Board.
void addDisplayModes()
{
    QTest::addColumn<int>("displayMode");
    QTest::newRow("smaller") << 9;
    QTest::newRow("full screen") << 0;
}

} // namespace

class TestScramblerWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so text built from numbers compares the same on any
    // machine.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void loadsWithItsCaptionColoursAndStartState_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<quint32>("mainPanel");
        QTest::addColumn<quint32>("contentPanel");
        // With no stored setting, the two panels get their own fixed colours. "Default" gives both
        // the button face, and a number is taken as the colour itself.
        QTest::newRow("first run") << QString() << 0x808000u << 0xB8C088u;
        QTest::newRow("Default") << QStringLiteral("Default") << Colors::kButtonFace << Colors::kButtonFace;
        QTest::newRow("255") << QStringLiteral("255") << 255u << 255u;
    }
    void loadsWithItsCaptionColoursAndStartState()
    {
        QFETCH(QString, setting);
        QFETCH(quint32, mainPanel);
        QFETCH(quint32, contentPanel);
        TestEnvironment env;
        // The first-run row stores nothing, which leaves the setting absent.
        if (!setting.isEmpty())
            QVERIFY(WriteTextSetting(Settings::ActivityPanelColorSetting, setting));
        Board b(env, {{"CAT:pet"}});
        QCOMPARE(b.w->windowTitle(), QStringLiteral("Word Scrambler"));
        // Panel3D5 is expected in the button face in every row, so the setting does not reach it.
        QCOMPARE(b.find(QStringLiteral("Panel3D4"))->backColor(), mainPanel);
        QCOMPARE(b.find(QStringLiteral("SSPanel1"))->backColor(), contentPanel);
        QCOMPARE(b.find(QStringLiteral("Panel3D5"))->backColor(), Colors::kButtonFace);
        // The check polls, letting queued events run before the content panel counts as visible.
        QTRY_VERIFY(b.find(QStringLiteral("SSPanel1"))->isVisible());
        // While the activity is open, toolbar buttons 8 and 16 are off and 17 stays on; 17 is one
        // of the controls a word in play locks.
        QVERIFY(!b.w->toolbar()->isButtonEnabled(QStringLiteral("8")));
        QVERIFY(!b.w->toolbar()->isButtonEnabled(QStringLiteral("16")));
        QVERIFY(b.w->toolbar()->isButtonEnabled(QStringLiteral("17")));
        // One player, timer off, level 1, Until Wrong, View Panels on, Help Display off.
        QVERIFY(b.option("Option3D1", 0)->isChecked() && b.option("Option3D2", 0)->isChecked());
        QVERIFY(b.option("Option3D3", 0)->isChecked() && b.option("Option3D4", 0)->isChecked());
        QVERIFY(b.find<QCheckBox>(QStringLiteral("Check3D2"))->isChecked());
        QVERIFY(!b.find<QCheckBox>(QStringLiteral("Check3D1"))->isChecked());
        QVERIFY(b.find(QStringLiteral("Panel3D17"))->isVisible());
        QCOMPARE(b.find(QStringLiteral("Panel3D17"))->caption(), QStringLiteral("Level 1\rWords Used"));
        QCOMPARE(b.button(QStringLiteral("Command2"))->text(), QStringLiteral("&Start"));
        QVERIFY(b.button(QStringLiteral("Command2"))->hasFocus());
        QVERIFY(!b.button(QStringLiteral("Command1"))->isEnabled());
        QVERIFY(b.action(QStringLiteral("mOS"))->isVisible() && !b.action(QStringLiteral("mON"))->isVisible());
        QVERIFY(!b.action(QStringLiteral("mOPO"))->isEnabled());
        // OtherWordsChosen starts at 1 before any word is drawn.
        QCOMPARE(b.w->game().OtherWordsChosen, 1);
        // The panel picture is one of the two, drawn at random.
        QVERIFY(HINFO1::ScratchNumber == 1 || HINFO1::ScratchNumber == 2);
    }

    // The looks of both displays, each reading at a glance: the options area ends inside the main
    // panel's coloured border; the accuracy figures keep one colour across the edge of their
    // fill; the words-used gauge follows the level's share (1 word of 40 is 3 %).
    void optionsAreaInsideTheBorder_data() { addDisplayModes(); }
    // Image2's bottom edge is the limit for the options panel, and each direct child must lie
    // wholly inside the panel. A failure names the child that sticks out.
    void optionsAreaInsideTheBorder()
    {
        QFETCH(int, displayMode);
        TestEnvironment env;
        HINFO1::DisplayMode = displayMode;
        Board b(env, {{"CAT:pet"}});
        auto *options = b.find<QWidget>(QStringLiteral("Panel3D5"));
        auto *picture = b.find<QWidget>(QStringLiteral("Image2"));
        QVERIFY2(options->geometry().bottom() <= picture->geometry().bottom(),
                 qPrintable(QStringLiteral("%1 > %2").arg(options->geometry().bottom()).arg(picture->geometry().bottom())));
        for (QWidget *child : options->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(options->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }

    void accuracyFiguresInOneColour_data() { addDisplayModes(); }
    // Filling half the panel puts the edge of the fill in its middle, so text pixels can be
    // counted on both sides of it.
    void accuracyFiguresInOneColour()
    {
        QFETCH(int, displayMode);
        TestEnvironment env;
        HINFO1::DisplayMode = displayMode;
        Board b(env, {{"CAT:pet"}});
        Panel3D *accuracy = b.find(QStringLiteral("Panel3D18"));
        QVERIFY(accuracy->isVisibleTo(b.w));
        accuracy->setFloodPercent(50);
        const QColor text = Colors::toQColor(accuracy->foreColor());
        const QColor fill = Colors::toQColor(accuracy->floodColor());
        // Relative luminance as the WCAG standard defines it: each sRGB channel is linearised,
        // then weighted 0.2126, 0.7152 and 0.0722.
        auto luminance = [](QColor c) {
            auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
        };
        const double lighter = qMax(luminance(text), luminance(fill));
        const double darker = qMin(luminance(text), luminance(fill));
        // 4.5 is the WCAG contrast ratio for normal text, taken between the figures' colour and
        // the fill colour.
        QVERIFY2((lighter + 0.05) / (darker + 0.05) >= 4.5, "the figures stand out from the fill");
        const QImage image = accuracy->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect inner = accuracy->innerRect();
        // For example, an inner rectangle at left 2 and width 100 puts the edge at 52. Pixels left
        // of it lie over the fill, the rest beyond it.
        const int edge = inner.left() + inner.width() / 2;
        int overFill = 0;
        int beyond = 0;
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x)
                if (image.pixelColor(x, y) == text)
                    ++(x < edge ? overFill : beyond);
        // Figures that changed colour at the fill edge would leave one of the two counts at zero.
        QVERIFY2(overFill > 0 && beyond > 0, qPrintable(QStringLiteral("%1 %2").arg(overFill).arg(beyond)));
    }

    void wordsUsedGaugeFollowsTheShare()
    {
        TestEnvironment env;
        QStringList forty;
        // `i / 26` picks B or C and `i % 26` picks the last letter, so i = 0 gives BATA and i = 27
        // gives CATB. That makes forty different four-letter words.
        for (int i = 0; i < 40; ++i)
            forty << QStringLiteral("%1AT%2:a hint").arg(QChar(u'B' + i / 26)).arg(QChar(u'A' + i % 26));
        Board b(env, {forty});
        b.start();
        // After the first Start, 1 of 40 words is used: 2.5 %, shown rounded up as 3%.
        QCOMPARE(b.find<QLabel>(QStringLiteral("Label2"))->text(), QStringLiteral("3%"));
        auto *gauge = b.w->findChild<Gauge *>(QStringLiteral("Gauge1"));
        QVERIFY2(gauge, "a dial gauge, whose needle reads a small share at a glance");
        QCOMPARE(gauge->value(), 3);
    }

    // With the word file removed, the load error is expected twice. Then the activity's window
    // must go away, the main window must show again, and ScratchInteger must end at 0.
    void missingWordFileShowsTheErrorTwiceAndCloses()
    {
        TestEnvironment env;
        WindowFixture program;
        QVERIFY(QFile::remove(QDir(env.contentDir()).filePath(QStringLiteral("WscOtxt.Fil"))));
        env.dialogs->expectMessage(kLoadingError, QStringLiteral("Loading Error"), IconStop);
        env.dialogs->expectMessage(kLoadingError, QStringLiteral("Loading Error"), IconStop);
        program.main->move(40, 30);
        program.open(8);
        QTRY_VERIFY(!program.visibleWindow());
        QTRY_VERIFY(program.main->isVisible());
        QCOMPARE(HINFO1::ScratchInteger, 0);
        // allUsed fails if either expected message never appeared.
        QVERIFY(env.dialogs->allUsed());
    }

    void optionsFromTheMenus()
    {
        TestEnvironment env;
        // Level 1 holds one word and level 4 holds two; levels 2 and 3 are empty.
        Board b(env, {{"CAT:pet"}, {}, {}, {"HORSE:rides", "TIGER:stripes"}});
        // The three-player item checks the third player radio button and unchecks the one-player
        // item. It also enables the player-order frame and menu, and hides the accuracy panel.
        b.action(QStringLiteral("mOPl3"))->trigger();
        QVERIFY(b.option("Option3D1", 2)->isChecked());
        QVERIFY(b.action(QStringLiteral("mOPl3"))->isChecked() && !b.action(QStringLiteral("mOPl1"))->isChecked());
        QCOMPARE(b.find(QStringLiteral("Panel3D6_4"))->caption(), QStringLiteral("Player 1 Starts"));
        // Only the player panels visible under the window are collected, so a fourth, hidden panel
        // does not count.
        QStringList shown;
        for (int i = 0; i < 4; ++i)
            if (b.find(QStringLiteral("Panel3D10_%1").arg(i))->isVisibleTo(b.w))
                shown << b.find(QStringLiteral("Panel3D10_%1").arg(i))->caption();
        QCOMPARE(shown, (QStringList{"Player 1", "Player 2", "Player 3"}));
        QVERIFY(b.find<QGroupBox>(QStringLiteral("Frame1"))->isEnabled());
        QVERIFY(b.action(QStringLiteral("mOPO"))->isEnabled());
        QVERIFY(!b.find(QStringLiteral("Panel3D18"))->isVisibleTo(b.w));

        // With one player, the first two panels are reused as Score above Accuracy, and the order
        // options are turned off again.
        b.action(QStringLiteral("mOPl1"))->trigger();
        QCOMPARE(b.find(QStringLiteral("Panel3D10_0"))->caption(), QStringLiteral("Score"));
        QCOMPARE(b.find(QStringLiteral("Panel3D10_1"))->caption(), QStringLiteral("Accuracy"));
        QVERIFY(b.find(QStringLiteral("Panel3D10_0"))->y() < b.find(QStringLiteral("Panel3D10_1"))->y());
        QVERIFY(!b.find(QStringLiteral("Panel3D10_2"))->isVisibleTo(b.w));
        QVERIFY(!b.find<QGroupBox>(QStringLiteral("Frame1"))->isEnabled());
        QVERIFY(!b.action(QStringLiteral("mOPO"))->isEnabled());

        b.action(QStringLiteral("mOL4"))->trigger();
        QVERIFY(b.option("Option3D3", 3)->isChecked());
        QCOMPARE(b.find(QStringLiteral("Panel3D17"))->caption(), QStringLiteral("Level 4\rWords Used"));
        QCOMPARE(b.message(), QStringLiteral("Information Panel"));
        // CurrentWordCount follows the chosen level: level 4 has two words.
        QCOMPARE(b.w->game().CurrentWordCount, 2);
        // Tab, either way, enters the level options on the level the menu chose.
        b.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b.w));
        b.option("Option3D1", 0)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), b.option("Option3D3", 3));
        b.option("Option3D2", 0)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), b.option("Option3D3", 3));

        // mOHD toggles the help display; the hint panel text changes with each toggle.
        b.action(QStringLiteral("mOHD"))->trigger();
        QCOMPARE(b.hint(), QStringLiteral("Help Information will be Displayed Here."));
        b.action(QStringLiteral("mOHD"))->trigger();
        QCOMPARE(b.hint(), QStringLiteral("Help Not Selected"));

        // mOV hides and shows the two view panels, Panel3D17 and Panel3D19.
        b.action(QStringLiteral("mOV"))->trigger();
        QVERIFY(!b.find(QStringLiteral("Panel3D17"))->isVisible() && !b.find(QStringLiteral("Panel3D19"))->isVisible());
        b.action(QStringLiteral("mOV"))->trigger();
        QVERIFY(b.find(QStringLiteral("Panel3D17"))->isVisible() && b.find(QStringLiteral("Panel3D19"))->isVisible());

        // mOT toggles the timer radio buttons and shows the countdown panel only while the timer
        // is on.
        b.action(QStringLiteral("mOT"))->trigger();
        QVERIFY(b.option("Option3D2", 1)->isChecked());
        QVERIFY(b.find(QStringLiteral("Panel3D13"))->isVisible());
        b.action(QStringLiteral("mOT"))->trigger();
        QVERIFY(b.option("Option3D2", 0)->isChecked());
        QVERIFY(!b.find(QStringLiteral("Panel3D13"))->isVisible());
    }

    void startsDrawEachWordOnceThenMoveOn()
    {
        TestEnvironment env;
        // Level 1 has three words; level 2 has BEAR, reached once they are used up.
        Board b(env, {{"CAT:pet", "DOG:bark", "EMU:bird"}, {"BEAR:big"}});
        QSet<QString> words;
        for (int i = 0; i < 3; ++i) {
            b.start();
            const QString word = b.w->game().CurrentWord;
            words.insert(word);
            QVERIFY(b.scrambled() != word);
            // Each started word adds 5 to MaxPoints: 5, 10, then 15.
            QCOMPARE(b.w->game().MaxPoints, 5 * (i + 1));
            b.type(word);
            b.submit();
            QCOMPARE(b.message(), kRight);
        }
        QCOMPARE(words.size(), 3);
        // Three right answers out of three give 100%.
        QCOMPARE(b.find<QLabel>(QStringLiteral("Label2"))->text(), QStringLiteral("100%"));
        // The fourth Start finds level 1 used up, moves to level 2 and moves its radio button,
        // menu check and caption with it.
        b.start();
        QCOMPARE(b.w->game().CurrentWord, QStringLiteral("BEAR"));
        QVERIFY(b.option("Option3D3", 1)->isChecked());
        QVERIFY(b.action(QStringLiteral("mOL2"))->isChecked());
        QCOMPARE(b.find(QStringLiteral("Panel3D17"))->caption(), QStringLiteral("Level 2\rWords Used"));
        QCOMPARE(b.box(1)->activeStyle(), 3);
        QCOMPARE(b.button(QStringLiteral("Command2"))->text(), QStringLiteral("&Next"));
    }

    void typingCheckingAndPoints()
    {
        TestEnvironment env;
        QVERIFY(QDir(env.contentDir()).mkpath(QStringLiteral("pictures")));
        QImage rightAnswer(6, 5, QImage::Format_RGB32);
        rightAnswer.fill(Qt::green);
        // The picture is 6 by 5 pixels, so the size check at the end proves this file was the one
        // loaded.
        QVERIFY(rightAnswer.save(env.contentDir() + QStringLiteral("/pictures/scrambler-correct.png")));
        Board b(env, {{"PLANET:It goes round a star"}});
        // The right-answer picture is read when a right answer first shows it.
        QVERIFY(b.find<QLabel>(QStringLiteral("Image1"))->pixmap().isNull());
        // Check3D1 is the Help Display box; with it on, the hint is shown after a wrong first
        // attempt.
        b.find<QCheckBox>(QStringLiteral("Check3D1"))->setChecked(true);
        b.start();
        QCOMPARE(b.message(), QStringLiteral("Please Type First Attempt"));
        QCOMPARE(b.find(QStringLiteral("Panel3D3"))->foreColor(), Colors::QBColor(10));
        QVERIFY(b.box(1)->hasFocus());
        // The box takes at most the word's length in letters and upper-cases them. The seventh
        // letter of "planets" against the six of PLANET is refused with a single beep.
        b.type(QStringLiteral("planets"));
        QCOMPARE(b.box(1)->caption(), QStringLiteral("PLANET"));
        QCOMPARE(env.sound->events, QStringList{"beep"});
        QTest::keyClick(b.box(1), Qt::Key_Backspace);
        QCOMPARE(b.box(1)->caption(), QStringLiteral("PLANE"));
        // The box now reads PLANEX, which is wrong.
        b.type(QStringLiteral("x"));
        b.submit();
        QCOMPARE(b.message(), kWrongFirst);
        QCOMPARE(b.find(QStringLiteral("Panel3D3"))->foreColor(), Colors::QBColor(12));
        QCOMPARE(b.box(1)->foreColor(), Colors::QBColor(4));
        QVERIFY(b.box(1)->wrongMark());
        QCOMPARE(b.find(QStringLiteral("Panel3D15"))->backColor(), 0xC0C0C0u);
        QCOMPARE(b.find(QStringLiteral("Panel3D16"))->backColor(), 0xFFFFFFu);
        QCOMPARE(b.hint(), QStringLiteral("It goes round a star"));
        QVERIFY(b.box(2)->hasFocus());
        QCOMPARE(b.box(2)->activeStyle(), 3);
        b.type(QStringLiteral("p"), 2);
        // Typing into the second box clears the message panel.
        QCOMPARE(b.message(), QString());
        b.type(QStringLiteral("lanet"), 2);
        b.submit(2);
        QCOMPARE(b.message(), kRight);
        QCOMPARE(b.find(QStringLiteral("Panel3D3"))->foreColor(), Colors::QBColor(14));
        QCOMPARE(b.box(2)->foreColor(), Colors::QBColor(1));
        QVERIFY(b.find(QStringLiteral("Panel3D7"))->isVisible());
        QCOMPARE(b.find<QLabel>(QStringLiteral("Image1"))->pixmap().size(), QSize(6, 5));
        // A right second attempt scores 3 against the 5 a word is worth, so accuracy is 3 of 5 =
        // 60%.
        QCOMPARE(b.find(QStringLiteral("Panel3D8_0"))->caption(), QStringLiteral(" 3"));
        QCOMPARE(b.find(QStringLiteral("Panel3D18"))->floodPercent(), 60);
        QVERIFY(b.button(QStringLiteral("Command2"))->hasFocus());
        // The first event is the earlier beep; after it come the wrong sound, then the right one.
        QCOMPARE(env.sound->events.mid(1), (QStringList{"play:wrong.wav", "play:right.wav"}));

        // Both attempts wrong: the word is shown and nothing is scored.
        b.start();
        b.submit();
        b.submit(2);
        QCOMPARE(b.message(), kBothWrong);
        QCOMPARE(b.hint(), QStringLiteral("Correct word is: PLANET"));
        // Accuracy is now 3 points of 10 possible = 30%.
        QCOMPARE(b.find(QStringLiteral("Panel3D18"))->floodPercent(), 30);
        QVERIFY(!b.find(QStringLiteral("Panel3D20"))->isVisible());
        QVERIFY(b.box(2)->wrongMark());
        // A finished word is not checked again by its box.
        b.box(2)->click();
        QCOMPARE(b.w->game().Scores[0], 3);
    }

    void attemptBoxKeys()
    {
        TestEnvironment env;
        Board b(env, {{"ABCDE:letters"}});
        b.start();
        QTest::keyClick(b.box(1), Qt::Key_Backspace);
        QCOMPARE(b.box(1)->caption(), QString());
        // Letters are upper-cased while '&' and the space stay as typed, filling the five places
        // of ABCDE.
        b.type(QStringLiteral("a& b"));
        QCOMPARE(b.box(1)->caption(), QStringLiteral("A& B"));
        QTest::keyClick(b.box(1), Qt::Key_Tab);
        QCOMPARE(b.box(1)->caption(), QStringLiteral("A& B"));
        // Alt keys are the menus' and buttons': nothing is typed.
        QTest::keyClick(b.box(1), Qt::Key_C, Qt::AltModifier);
        QCOMPARE(b.w->game().TypedText, QStringLiteral("A& B"));
    }

    void turnsAndScorePanels()
    {
        TestEnvironment env;
        // Six words give enough rounds for every turn in this test.
        Board b(env, {{"CAT:a", "DOG:b", "EMU:c", "ANT:d", "BEE:e", "COW:f"}});
        b.action(QStringLiteral("mOPl3"))->trigger();
        auto play = [&](bool right) {
            b.start();
            if (right) {
                b.type(b.w->game().CurrentWord);
                b.submit();
            } else {
                b.submit();
                b.submit(2);
            }
        };
        // With more than one player, the prompt names the player whose turn it is.
        b.start();
        QCOMPARE(b.message(), QStringLiteral("Player 1 Please Type First Attempt"));
        QCOMPARE(b.find(QStringLiteral("Panel3D6_4"))->caption(), QStringLiteral("Player 1"));
        b.type(b.w->game().CurrentWord);
        b.submit();
        // A right answer keeps the turn with the same player.
        QCOMPARE(b.find(QStringLiteral("Panel3D6_4"))->caption(), QStringLiteral("Player 1 Again"));
        // Both attempts wrong pass the turn to player 2. Only the current player's panel stays
        // enabled.
        play(false);
        QCOMPARE(b.find(QStringLiteral("Panel3D6_4"))->caption(), QStringLiteral("Player 2"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(b.find(QStringLiteral("Panel3D10_%1").arg(i))->isEnabled(), i == 1);
        b.start();
        QCOMPARE(b.message(), QStringLiteral("Player 2 Please Type First Attempt"));
        // Player 1's one right first attempt scored 5.
        QCOMPARE(b.find(QStringLiteral("Panel3D8_0"))->caption(), QStringLiteral(" 5"));
        // Player 1's score keeps its colour inside the panel greyed for player 2's turn.
        QVERIFY(!b.find(QStringLiteral("Panel3D10_0"))->isEnabled());
        QVERIFY(paintsIn(b.find(QStringLiteral("Panel3D8_0")), 0xFF0000u));

        // Two players, with the order option mOPONext.
        b.action(QStringLiteral("mOPl2"))->trigger();
        b.action(QStringLiteral("mOPONext"))->trigger();
        QList<int> turns;
        for (bool right : {true, false, true}) {
            play(right);
            turns << b.w->game().CurrentPlayer;
        }
        // The recorded player goes 2, 1, 2 over a right, a wrong and a right answer. So under this
        // order even a right answer passes the turn.
        QCOMPARE(turns, (QList<int>{2, 1, 2}));
    }

    void aWordLocksTheOptionsUntilItEnds()
    {
        TestEnvironment env;
        Board b(env, {{"CAT:a", "DOG:b"}});
        // Ten states: the three Frame3D1 group boxes, five menus, the Start button and toolbar
        // button 17.
        auto lockable = [&] {
            QList<bool> states;
            for (int i = 0; i < 3; ++i)
                states << b.find<QGroupBox>(QStringLiteral("Frame3D1_%1").arg(i))->isEnabled();
            for (const char *name : {"mOF", "mOT", "mOPl", "mOL", "mOSO"})
                states << b.action(QLatin1String(name))->isEnabled();
            states << b.button(QStringLiteral("Command2"))->isEnabled()
                   << b.w->toolbar()->isButtonEnabled(QStringLiteral("17"));
            return states;
        };
        b.start();
        QCOMPARE(lockable(), QList<bool>(10, false));
        // While a word is in play, mOS is hidden and mON shown in its place.
        QVERIFY(!b.action(QStringLiteral("mOS"))->isVisible() && b.action(QStringLiteral("mON"))->isVisible());
        // The check button and its menu item work only while a word is in play; Help Display stays
        // switchable.
        QVERIFY(b.button(QStringLiteral("Command1"))->isEnabled() && b.action(QStringLiteral("mOChk"))->isEnabled());
        QVERIFY(b.find<QCheckBox>(QStringLiteral("Check3D1"))->isEnabled());
        // Checking the empty box twice, once from the menu and once from the button, uses both
        // attempts and ends the word.
        b.action(QStringLiteral("mOChk"))->trigger();
        b.button(QStringLiteral("Command1"))->click();
        QCOMPARE(b.message(), kBothWrong);
        QCOMPARE(lockable(), QList<bool>(10, true));
        QVERIFY(!b.button(QStringLiteral("Command1"))->isEnabled());
    }

    void countdown()
    {
        TestEnvironment env;
        Board b(env, {{"CAT:a", "DOG:b", "EMU:c"}});
        // Option3D2_1 turns the timer on, so Start asks for a length, answered here with 5.
        b.option("Option3D2", 1)->click();
        env.dialogs->expectInput(QStringLiteral("5"));
        b.start();
        QCOMPARE(env.dialogs->inputPrompts.size(), 1);
        // Only the beep has sounded, so far no answer sound.
        QCOMPARE(env.sound->events, QStringList{"beep"});
        auto *timer = b.w->findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 1000);
        QStringList seen;
        for (int i = 0; i < 6; ++i) {
            // Ticks are called directly instead of waiting on the one-second timer.
            b.w->Timer1Tick();
            seen << b.find<QLabel>(QStringLiteral("Label3"))->text() + QLatin1Char('/')
                        + QString::number(b.find(QStringLiteral("Panel3D13"))->floodPercent());
        }
        // Each figure is the seconds left and the fill is that share of 5: 4 s gives 80. At 00 the
        // fill is back to 100.
        QCOMPARE(seen, (QStringList{"05/100", "04/80", "03/60", "02/40", "01/20", "00/100"}));
        // At 00 the empty first attempt was checked, and the second gets the full time.
        QCOMPARE(b.message(), kWrongFirst);
        // Reset to 6, so that the next tick shows 05 again for the second attempt.
        QCOMPARE(b.w->game().CountdownLeft, 6);

        // A tick that falls due during the check's sound is dropped.
        env.sound->whilePlaying = [&] { b.w->Timer1Tick(); b.w->Timer1Tick(); };
        for (int i = 0; i < 6; ++i)
            b.w->Timer1Tick();
        QCOMPARE(b.message(), kBothWrong);
        QVERIFY(!timer->isActive());
        // After both attempts the countdown timer is stopped.
        QCOMPARE(b.w->game().AttemptNumber, 4);
        env.sound->whilePlaying = {};

        // The next words ask nothing and keep the length; Cancel turns the timer off.
        b.start();
        QCOMPARE(env.dialogs->inputPrompts.size(), 1);
        QVERIFY(timer->isActive());
        b.type(b.w->game().CurrentWord);
        b.submit();
        // A right answer stops the countdown.
        QVERIFY(!timer->isActive());
        // Turning the timer off and on again makes the next Start ask for a length once more.
        b.option("Option3D2", 0)->click();
        b.option("Option3D2", 1)->click();
        // The prompt is cancelled.
        env.dialogs->expectInput(std::nullopt);
        b.start();
        QVERIFY(b.option("Option3D2", 0)->isChecked());
        // mOT is off because the started word locks the options.
        QVERIFY(!b.action(QStringLiteral("mOT"))->isEnabled());
        QVERIFY(!timer->isActive());
    }

    void wordsThatCannotBeScrambledNeverStartARound()
    {
        TestEnvironment env;
        // A single letter and a word of one repeated letter cannot be scrambled, so no level has a
        // usable word.
        Board b(env, {{"A:one", "AAA:three"}, {"ZZ:two"}});
        env.dialogs->expectMessage(kLoadingError, QStringLiteral("Loading Error"), IconStop);
        b.start();
        // After the loading error, the Start button and toolbar button 17 stay enabled and
        // MaxPoints stays 0, since no word began.
        QVERIFY(b.button(QStringLiteral("Command2"))->isEnabled());
        QCOMPARE(b.w->game().MaxPoints, 0);
        QVERIFY(b.w->toolbar()->isButtonEnabled(QStringLiteral("17")));
    }

    void closingDuringASoundStopsTheCheck()
    {
        TestEnvironment env;
        Board b(env, {{"CAT:a"}});
        b.start();
        // The window is closed from inside the answer sound that the check plays.
        env.sound->whilePlaying = [&] { b.w->close(); };
        b.type(QStringLiteral("cat"));
        b.submit();
        // Polls until the board's window pointer is empty.
        QTRY_VERIFY(!b.w);
    }

    void soundKeepsTheScratchValue()
    {
        TestEnvironment env;
        Board b(env, {{"CAT:a"}});
        // The value is set only after the window has opened.
        HINFO1::ScratchInteger = 7;
        // Any modal dialog is closed as soon as it shows.
        whenModal([](QWidget *dialog) { dialog->close(); });
        b.action(QStringLiteral("mOSO"))->trigger();
        QCOMPARE(HINFO1::ScratchInteger, 7);
        // The activation that follows the dialog gives the focus back to Start.
        QTRY_COMPARE(b.w->focusWidget(), b.button(QStringLiteral("Command2")));
    }
};

// QTEST_MAIN builds a full application object, which the widgets under test need.
QTEST_MAIN(TestScramblerWindow)
#include "tst_scrambler_window.moc"
