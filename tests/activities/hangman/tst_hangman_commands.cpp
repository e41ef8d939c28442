// The Hangman window: which commands are on offer at each point of a word. A walk through the
// draw, the guesses, a loss and a win pins down every button, frame and menu item that comes and
// goes and the control with the focus, also while the word is drawn and while the figure moves.
#include "command_walk.h"
#include "hangman_fixture.h"
#include "fakes.h"
#include "window_helpers.h"
#include "activities/hangman/hangman_window.h"
#include "platform/widgets/main_toolbar.h"
#include "shared/hinfo1.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QTimer>


namespace {

struct Words : OpenedWindow<Hangman> {
    explicit Words(const TestEnvironment &env)
    {
        scriptAnswerSounds(env);
        openAt(4);
    }
    void click(const char *name) const { find<QAbstractButton>(QString::fromLatin1(name))->click(); }
    void trigger(const char *name) const
    {
        action(QString::fromLatin1(name))->trigger();
        runPostedEvents();
    }
    // Scripts the draw of the word at `position` (from 1) of the chosen level's list.
    void drawNext(TestEnvironment &env, int position) const
    {
        env.random->script.push_front(drawing(position, w->game().Words.ListSize[w->game().Words.LevelChoice + 1]));
    }
    void guess(QChar c) const { w->GuessHangmanLetter(letterIndex(c)); }
    QString missing() const { return lettersNotIn(w->game().Words.CurrentWord); }
    // The figure's motion that ends a word runs on from the event loop: its end enables Next.
    void waitForNext() const { QTRY_VERIFY(find(QStringLiteral("Command2"))->isEnabled()); }
};

// The controls whose state follows the word, those on listed by name: the buttons and frames |
// the menus, menu items and Sound's toolbar button | the menu items shown of those that take
// turns | the control with the focus.
QString commands(const Words &h)
{
    QStringList items = namesWhere({"mOW", "mOH", "mOS", "mON", "mOSND"},
                                   [&](const QString &name) { return h.action(name)->isEnabled(); });
    if (h.w->toolbar()->isButtonEnabled(QStringLiteral("17")))
        items << QStringLiteral("17");
    return commandRow({namesWhere({"Command2", "Frame1", "Frame3D1"},
                                  [&](const QString &name) { return h.find(name)->isEnabled(); }),
                       items,
                       namesWhere({"mOS", "mON"}, [&](const QString &name) { return h.action(name)->isVisible(); }),
                       {focusName()}});
}

void walk(const QList<WalkStep<Words>> &steps)
{
    TestEnvironment env;
    Words h(env);
    QVERIFY(h.w);
    walkCommands<Words>(h, env, steps, [&] { return commands(h); });
}

const char *const kInPlay = "| | mON | Hangman";
const char *const kOver = "Command2 Frame1 Frame3D1 | mOW mOH mON mOSND 17 | mON | Command2";

} // namespace

class TestHangmanCommands : public QObject {
    Q_OBJECT
private slots:
    void aLossAndAWin()
    {
        walk({
            {"opened", "Command2 Frame1 Frame3D1 | mOW mOH mOS mOSND 17 | mOS | -",
             [](Words &, TestEnvironment &) {}},
            {"a level chosen", "Command2 Frame1 Frame3D1 | mOW mOH mOS mOSND 17 | mOS | -",
             [](Words &h, TestEnvironment &) { h.trigger("mOW1_2"); }},
            // The draw lets events run: the start steps before it have taken the menus and Sound.
            {"the word drawn", kInPlay,
             [](Words &h, TestEnvironment &env) {
                 h.trigger("mOW1_0");
                 h.drawNext(env, 7); // BELL
                 h.find(QStringLiteral("Command2"))->setFocus();
                 QString whileDrawing;
                 QTimer::singleShot(0, h.w, [&] { whileDrawing = commands(h); });
                 h.click("Command2");
                 QCOMPARE(whileDrawing, QStringLiteral("Command2 Frame1 Frame3D1 | | mON | Command2"));
             }},
            {"a hit", kInPlay, [](Words &h, TestEnvironment &) { h.guess(u'L'); }},
            {"a miss", kInPlay, [](Words &h, TestEnvironment &) { h.guess(h.missing().at(0)); }},
            {"the tenth miss, while the figure drops", "| mOSND 17 | mON | Hangman",
             [](Words &h, TestEnvironment &) {
                 const QString wrong = h.missing();
                 for (int g = 1; g < 10; ++g)
                     h.guess(wrong.at(g));
             }},
            {"the loss over", kOver, [](Words &h, TestEnvironment &) { h.waitForNext(); }},
            {"the display order chosen", kOver, [](Words &h, TestEnvironment &) { h.click("SSOption1_1"); }},
            {"the next word", kInPlay, [](Words &h, TestEnvironment &) { h.trigger("mON"); }},
            {"the last letter, while the figure walks", kInPlay,
             [](Words &h, TestEnvironment &) {
                 for (QChar c : h.w->game().Words.CurrentWord)
                     h.guess(c);
             }},
            {"the win over", kOver, [](Words &h, TestEnvironment &) { h.waitForNext(); }},
        });
    }
};

QTEST_MAIN(TestHangmanCommands)
#include "tst_hangman_commands.moc"
