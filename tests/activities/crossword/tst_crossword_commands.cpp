// The crossword window: which commands are on offer at each point of a round. One function of
// the round's phase sets them all, so a walk through every phase pins them down, with the control
// that has the focus, also while a solved puzzle is celebrated.
#include "command_walk.h"
#include "crossword_window_fixture.h"

#include <QTimer>

namespace {

// The buttons, frames, menu items and Sound's toolbar button that come and go with the phase,
// those enabled listed by name; then the menu items shown of those that take turns; then the
// control with the focus.
QString commands(Form25 *w)
{
    QStringList on = namesWhere({"Command1", "Command3", "Command4", "Frame1", "Frame3D1"},
                                [&](const QString &name) { return child<QWidget>(w, name)->isEnabled(); });
    on << namesWhere({"mOChk", "mOUse", "mONew", "mOS", "mON", "mOEnd", "mOPL", "mOW", "mOWH"},
                     [&](const QString &name) { return w->menuItem(name)->isEnabled(); });
    if (w->toolbar()->isButtonEnabled(QStringLiteral("17")))
        on << QStringLiteral("17");
    return commandRow({on,
                       namesWhere({"mOS", "mON", "mOW", "mOWH"},
                                  [&](const QString &name) { return w->menuItem(name)->isVisible(); }),
                       {focusName()}});
}

QString helpQuestion(int left)
{
    return QStringLiteral("Are you sure you really\rwant to see this word?\rYou have %1 %2 left!")
        .arg(left)
        .arg(left == 1 ? QStringLiteral("Help") : QStringLiteral("Helps"));
}

using Step = WalkStep<Form25 *>;

void walk(const QList<Step> &steps)
{
    TestEnvironment env;
    Program p;
    Form25 *w = p.open();
    QVERIFY(w);
    walkCommands<Form25 *>(w, env, steps, [&] { return commands(w); });
}

} // namespace

class TestCrosswordCommands : public QObject {
    Q_OBJECT
private slots:
    void commandsFollowThePhase()
    {
        const QList<Step> steps{
            {"opened",
             "Command1 Command4 Frame1 Frame3D1 mOS mOPL mOW 17 | mOS mOW | Command1",
             [](Form25 *, TestEnvironment &) {}},
            {"word help options from the button",
             "Command1 Command4 mOPL mOW 17 | mOS mOW | Command7",
             [](Form25 *w, TestEnvironment &) { click(button(w, "Command4")); }},
            {"options closed",
             "Command1 Command4 Frame1 Frame3D1 mOS mOPL mOW 17 | mOS mOW | Command4",
             [](Form25 *w, TestEnvironment &) { click(button(w, "Command7")); }},
            {"word help options from the menu",
             "Command1 Command4 mOW 17 | mOS mOW | Command7",
             [](Form25 *w, TestEnvironment &) {
                 item(w, "mOW")->trigger();
                 runPostedEvents();
             }},
            {"options closed",
             "Command1 Command4 Frame1 Frame3D1 mOS mOPL mOW 17 | mOS mOW | Command4",
             [](Form25 *w, TestEnvironment &) { click(button(w, "Command7")); }},
            {"started",
             "mOUse mONew mOW | mON mOW | Command5",
             [](Form25 *w, TestEnvironment &) { click(button(w, "Command1")); }},
            {"options while a puzzle waits",
             "mOW | mON mOW | Command7",
             [](Form25 *w, TestEnvironment &) { click(button(w, "Command10")); }},
            {"options closed",
             "mOUse mONew mOW | mON mOW | Command5",
             [](Form25 *w, TestEnvironment &) { click(button(w, "Command7")); }},
            {"puzzle in use",
             "Command3 Command4 mOChk mOEnd mOWH | mON mOWH | Command3D1",
             [](Form25 *w, TestEnvironment &) { click(button(w, "Command5")); }},
            {"a Down clue",
             "Command3 Command4 mOChk mOEnd mOWH | mON mOWH | List2",
             [](Form25 *w, TestEnvironment &) { pickClue(w, 2, 0); }},
            {"Exit focused from the Down list",
             "Command3 mOChk mOEnd | mON mOWH | Command2",
             [](Form25 *w, TestEnvironment &) { focusOn(button(w, "Command2")); }},
            {"an Across clue",
             "Command3 Command4 mOChk mOEnd mOWH | mON mOWH | Command3D1",
             [](Form25 *w, TestEnvironment &) { pickClue(w, 1, 1); }},
            {"word helps used up",
             "Command3 mOChk mOEnd | mON mOWH | List1",
             [](Form25 *w, TestEnvironment &env) {
                 for (int left = 3; left >= 1; --left) {
                     env.dialogs->expectMessage(helpQuestion(left), QStringLiteral("Word Help"), 276, AnswerYes);
                     item(w, "mOWH")->trigger();
                     runPostedEvents();
                 }
                 env.dialogs->expectMessage(
                     QStringLiteral("Sorry!  All of your Word Helps\rhave been used for this puzzle!"),
                     QStringLiteral("Word Help"), 16);
                 item(w, "mOWH")->trigger();
                 runPostedEvents();
             }},
            {"puzzle revealed",
             "Command1 Command4 Frame1 Frame3D1 mON mOPL mOW 17 | mON mOW | Command1",
             [](Form25 *w, TestEnvironment &env) {
                 // The words are written with the puzzle's commands on offer: the events the
                 // reveal lets run before its end see no Start.
                 QString whileRevealing;
                 env.dialogs->expectMessage(kReveal, QStringLiteral("View Puzzle Words"), 276, AnswerYes, [&] {
                     QTimer::singleShot(0, w, [&] { whileRevealing = commands(w); });
                 });
                 item(w, "mOEnd")->trigger();
                 runPostedEvents();
                 QCOMPARE(whileRevealing, QStringLiteral("Command3 mOChk mOEnd | mON mOWH | List1"));
             }},
            // Start has had the focus since: the choices close with the options, as before a round.
            {"word help options from the menu after the reveal",
             "Command1 Command4 mOW 17 | mON mOW | Command7",
             [](Form25 *w, TestEnvironment &) {
                 item(w, "mOW")->trigger();
                 runPostedEvents();
             }},
            {"options closed",
             "Command1 Command4 Frame1 Frame3D1 mON mOPL mOW 17 | mON mOW | Command4",
             [](Form25 *w, TestEnvironment &) { click(button(w, "Command7")); }},
            {"next puzzle drawn",
             "mOUse mONew mOW | mON mOW | Command5",
             [](Form25 *w, TestEnvironment &) { click(button(w, "Command1")); }},
            {"in use without word help",
             "Command3 mOChk mOEnd | mON mOWH | Command3D1",
             [](Form25 *w, TestEnvironment &) {
                 click(button(w, "Command10"));
                 for (int i = 0; i < 3; ++i)
                     click(button(w, "Command9"));
                 click(button(w, "Command7"));
                 click(button(w, "Command5"));
             }},
            {"solved",
             "Command1 Command4 Frame1 Frame3D1 mON mOPL mOW 17 | mON mOW | Command1",
             [](Form25 *w, TestEnvironment &) {
                 fillAnswers(w);
                 click(button(w, "Command3"));
             },
             // The celebration gives Sound back before the round ends.
             "Command3 mOChk mOEnd 17 | mON mOWH | Command3"},
        };
        walk(steps);
    }

    // Start stays on while the options are open; the puzzle panel then covers them, and the
    // puzzle's commands are on offer as if they were closed.
    void startWithTheOptionsOpen()
    {
        walk({{"word help options from the button",
               "Command1 Command4 mOPL mOW 17 | mOS mOW | Command7",
               [](Form25 *w, TestEnvironment &) { click(button(w, "Command4")); }},
              {"started", "mOUse mONew mOW | mON mOW | Command5",
               [](Form25 *w, TestEnvironment &) { click(button(w, "Command1")); }},
              {"the covered options closed", "mOUse mONew mOW | mON mOW | Command5",
               [](Form25 *w, TestEnvironment &) { click(button(w, "Command10")); }}});
    }
};

QTEST_MAIN(TestCrosswordCommands)
#include "tst_crossword_commands.moc"
