// The Word Scrambler window: which commands are on offer at each point of a game. A walk through
// the words of one to three players, the player options, Help Display and the countdown pins down
// every button, frame and menu item that comes and goes, the tab stops, whose score panel is
// live and the control with the focus, also while an answer's sound plays.
#include "command_walk.h"
#include "fakes.h"
#include "window_helpers.h"
#include "activities/scrambler/attempt_box.h"
#include "activities/scrambler/scrambler_window.h"
#include "platform/widgets/main_toolbar.h"
#include "shared/hinfo1.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QTimer>


namespace {

struct Scrambler : OpenedWindow<Form6> {
    explicit Scrambler(const TestEnvironment &env)
    {
        scriptAnswerSounds(env);
        if (openAt(8))
            holdTicks(find<QTimer>(QStringLiteral("Timer1")));
    }
    void click(const char *name) const { find<QAbstractButton>(QString::fromLatin1(name))->click(); }
    void trigger(const char *name) const
    {
        action(QString::fromLatin1(name))->trigger();
        runPostedEvents();
    }
    AttemptBox *box(int n) const { return find<AttemptBox>(QStringLiteral("Command3D%1").arg(n)); }
    // Enter on the attempt box: the typed text is checked.
    void submit(int n) const { QTest::keyClick(box(n), Qt::Key_Return); }
    void answerRight() const
    {
        QTest::keyClicks(box(1), w->game().CurrentWord);
        submit(1);
    }
    void answerWrongTwice() const
    {
        submit(1);
        submit(2);
    }
    void tick(int times) const
    {
        for (int i = 0; i < times; ++i)
            w->Timer1Tick();
    }
};

// The controls whose state follows the game, those on listed by name: the buttons, frames and
// option buttons (by their own state, not their frame's) | the menus, menu items and Sound's
// toolbar button | the menu items shown of those that take turns | the four commands that are
// tab stops between words | the score panels live | the control with the focus.
QString commands(const Scrambler &s)
{
    const auto own = [&](const QString &name) { return ownEnabled(s.find(name)); };
    const auto on = [&](const QString &name) { return s.action(name)->isEnabled(); };
    const auto shown = [&](const QString &name) { return s.action(name)->isVisible(); };
    QStringList items = namesWhere({"mOF", "mOPl", "mOPO", "mOL", "mOT", "mOChk", "mOS", "mON", "mOSO"}, on);
    if (s.w->toolbar()->isButtonEnabled(QStringLiteral("17")))
        items << QStringLiteral("17");
    const QStringList tabStops = namesWhere({"Command1", "Command3", "Check3D1", "Check3D2"}, [&](const QString &name) {
        return bool(s.find(name)->focusPolicy() & Qt::TabFocus);
    });
    QStringList live;
    for (int i = 0; i < 4; ++i)
        if (ownEnabled(s.find(QStringLiteral("Panel3D10_%1").arg(i))))
            live << QStringLiteral("10_%1").arg(i);
    return commandRow({namesWhere({"Command1", "Command2", "Frame3D1_0", "Frame3D1_1", "Frame3D1_2", "Frame1",
                                   "Option3D4_0", "Option3D4_1"},
                                  own),
                       items,
                       namesWhere({"mOS", "mON"}, shown),
                       {tabStops.size() == 4 ? QStringLiteral("tabs")
                        : tabStops.isEmpty() ? QStringLiteral("-")
                                             : tabStops.join(u' ')},
                       live,
                       {focusName()}});
}

using Step = WalkStep<Scrambler>;

void walk(const QList<Step> &steps)
{
    TestEnvironment env;
    Scrambler s(env);
    QVERIFY(s.w);
    walkCommands<Scrambler>(s, env, steps, [&] { return commands(s); });
}

void none(Scrambler &, TestEnvironment &) {}

const char *const kOnePlayerBetween =
    "Command2 Frame3D1_0 Frame3D1_1 Frame3D1_2 | mOF mOPl mOL mOT mON mOSO 17 | mON | tabs | 10_0 10_1 | Command2";
const char *const kOnePlayerSolving = "Command1 | mOChk | mON | - | 10_0 10_1 | Command3D1";

} // namespace

class TestScramblerCommands : public QObject {
    Q_OBJECT
private slots:
    void init() { HINFO1::DisplayMode = 9; }

    void onePlayer()
    {
        walk({
            {"opened",
             "Command2 Frame3D1_0 Frame3D1_1 Frame3D1_2 | mOF mOPl mOL mOT mOS mOSO 17 | mOS | tabs | 10_0 10_1 | "
             "Command2",
             none},
            {"started", kOnePlayerSolving, [](Scrambler &s, TestEnvironment &) { s.click("Command2"); }},
            {"a wrong first attempt", "Command1 | mOChk | mON | - | 10_0 10_1 | Command3D2",
             [](Scrambler &s, TestEnvironment &) { s.submit(1); }},
            {"a wrong second attempt", kOnePlayerBetween,
             [](Scrambler &s, TestEnvironment &) { s.submit(2); },
             "Command1 | mOChk | mON | - | 10_0 10_1 | Command3D2"},
            {"the next word from the menu", kOnePlayerSolving, [](Scrambler &s, TestEnvironment &) { s.trigger("mON"); }},
            {"Help Display switched on", kOnePlayerSolving,
             [](Scrambler &s, TestEnvironment &) { s.click("Check3D1"); }},
            {"checked with Check", kOnePlayerBetween,
             [](Scrambler &s, TestEnvironment &) {
                 QTest::keyClicks(s.box(1), s.w->game().CurrentWord);
                 s.click("Command1");
             },
             kOnePlayerBetween},
            {"View Panels switched off between words", kOnePlayerBetween,
             [](Scrambler &s, TestEnvironment &) { s.click("Check3D2"); }},
            {"a level chosen", kOnePlayerBetween, [](Scrambler &s, TestEnvironment &) { s.trigger("mOL3"); }},
            {"right at once", kOnePlayerBetween,
             [](Scrambler &s, TestEnvironment &) {
                 s.click("Command2");
                 s.answerRight();
             },
             kOnePlayerBetween},
            {"one player chosen again",
             "Command2 Frame3D1_0 Frame3D1_1 Frame3D1_2 | mOF mOPl mOL mOT mOS mOSO 17 | mOS | tabs | 10_0 10_1 | "
             "Command2",
             [](Scrambler &s, TestEnvironment &) { s.trigger("mOPl1"); }},
        });
    }

    // With several players the player option comes and goes between words, and stays off while
    // a right answer's sound plays; the live score panel shows whose turn it is.
    void threePlayers()
    {
        walk({
            {"three players",
             "Command2 Frame3D1_0 Frame3D1_1 Frame3D1_2 Frame1 Option3D4_0 Option3D4_1 | "
             "mOF mOPl mOPO mOL mOT mOS mOSO 17 | mOS | tabs | 10_0 | Command2",
             [](Scrambler &s, TestEnvironment &) { s.trigger("mOPl3"); }},
            {"started", "Command1 Option3D4_0 Option3D4_1 | mOChk | mON | - | 10_0 | Command3D1",
             [](Scrambler &s, TestEnvironment &) { s.click("Command2"); }},
            {"right under Until Wrong",
             "Command2 Frame3D1_0 Frame3D1_1 Frame3D1_2 Frame1 Option3D4_0 Option3D4_1 | "
             "mOF mOPl mOPO mOL mOT mON mOSO 17 | mON | tabs | 10_0 | Command2",
             [](Scrambler &s, TestEnvironment &) { s.answerRight(); },
             "Command2 Frame3D1_0 Frame3D1_1 Frame3D1_2 Option3D4_0 Option3D4_1 | "
             "mOF mOPl mOL mOT mON mOSO 17 | mON | tabs | 10_0 | Command2"},
            {"Next Player chosen",
             "Command2 Frame3D1_0 Frame3D1_1 Frame3D1_2 Frame1 Option3D4_0 Option3D4_1 | "
             "mOF mOPl mOPO mOL mOT mON mOSO 17 | mON | tabs | 10_0 | Command2",
             [](Scrambler &s, TestEnvironment &) { s.trigger("mOPONext"); }},
            {"right under Next Player",
             "Command2 Frame3D1_0 Frame3D1_1 Frame3D1_2 Frame1 Option3D4_0 Option3D4_1 | "
             "mOF mOPl mOPO mOL mOT mON mOSO 17 | mON | tabs | 10_1 | Command2",
             [](Scrambler &s, TestEnvironment &) {
                 s.click("Command2");
                 s.answerRight();
             },
             "Command2 Frame3D1_0 Frame3D1_1 Frame3D1_2 Option3D4_0 Option3D4_1 | "
             "mOF mOPl mOL mOT mON mOSO 17 | mON | tabs | 10_0 | Command2"},
            {"both wrong",
             "Command2 Frame3D1_0 Frame3D1_1 Frame3D1_2 Frame1 Option3D4_0 Option3D4_1 | "
             "mOF mOPl mOPO mOL mOT mON mOSO 17 | mON | tabs | 10_2 | Command2",
             [](Scrambler &s, TestEnvironment &) {
                 s.click("Command2");
                 s.answerWrongTwice();
             },
             "Command1 Option3D4_0 Option3D4_1 | mOChk | mON | - | 10_1 | Command3D2"},
            {"one player",
             "Command2 Frame3D1_0 Frame3D1_1 Frame3D1_2 | mOF mOPl mOL mOT mOS mOSO 17 | mOS | tabs | 10_0 10_1 | "
             "Command2",
             [](Scrambler &s, TestEnvironment &) { s.trigger("mOPl1"); }},
        });
    }

    // A countdown that runs out checks the word; a cancelled question turns the timer off, and
    // its command stays off until the word is finished.
    void countdown()
    {
        walk({
            {"timer on",
             "Command2 Frame3D1_0 Frame3D1_1 Frame3D1_2 | mOF mOPl mOL mOT mOS mOSO 17 | mOS | tabs | 10_0 10_1 | "
             "Command2",
             [](Scrambler &s, TestEnvironment &) { s.click("Option3D2_1"); }},
            {"counting down", kOnePlayerSolving,
             [](Scrambler &s, TestEnvironment &env) {
                 env.dialogs->expectInput(QStringLiteral("5"));
                 s.click("Command2");
             }},
            {"time up once", "Command1 | mOChk | mON | - | 10_0 10_1 | Command3D2",
             [](Scrambler &s, TestEnvironment &) { s.tick(6); }},
            {"time up twice", kOnePlayerBetween, [](Scrambler &s, TestEnvironment &) { s.tick(6); }},
            {"the question cancelled", kOnePlayerSolving,
             [](Scrambler &s, TestEnvironment &env) {
                 s.trigger("mOT");
                 s.trigger("mOT");
                 env.dialogs->expectInput(std::nullopt);
                 s.click("Command2");
             }},
            {"right", kOnePlayerBetween, [](Scrambler &s, TestEnvironment &) { s.answerRight(); }},
        });
    }
};

QTEST_MAIN(TestScramblerCommands)
#include "tst_scrambler_commands.moc"
