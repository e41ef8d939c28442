// The Hangman window: which commands are on offer at each point of a word. A walk through the
// draw, the guesses, a loss and a win pins down every button, frame and menu item that comes and
// goes and the control with the focus, also while the word is drawn and while the figure moves.
#include "fakes.h"
#include "window_helpers.h"
#include "activities/hangman/hangman_window.h"
#include "platform/main_toolbar.h"
#include "shared/hinfo1.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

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
        const int size = w->game().Words.ListSize[w->game().Words.LevelChoice + 1];
        env.random->script.push_front((position - 0.5) / size);
    }
    void guess(QChar c) const { w->GuessHangmanLetter(c.unicode() - 'A'); }
    // The letters the word in play does not hold.
    QString missing() const
    {
        QString out;
        for (char c = 'A'; c <= 'Z'; ++c)
            if (!w->game().Words.CurrentWord.contains(QLatin1Char(c)))
                out += QLatin1Char(c);
        return out;
    }
    // The figure's motion that ends a word runs on from the event loop: its end enables Next.
    void waitForNext() const { QTRY_VERIFY(find(QStringLiteral("Command2"))->isEnabled()); }
};

// The controls whose state follows the word, those on listed by name: the buttons and frames |
// the menus, menu items and Sound's toolbar button | the menu items shown of those that take
// turns | the control with the focus.
QString commands(const Words &h)
{
    QStringList on;
    for (const char *name : {"Command2", "Frame1", "Frame3D1"}) {
        if (h.find(QString::fromLatin1(name))->isEnabled())
            on << QString::fromLatin1(name);
    }
    on << QStringLiteral("|");
    for (const char *name : {"mOW", "mOH", "mOS", "mON", "mOSND"}) {
        if (h.action(QString::fromLatin1(name))->isEnabled())
            on << QString::fromLatin1(name);
    }
    if (h.w->toolbar()->isButtonEnabled(QStringLiteral("17")))
        on << QStringLiteral("17");
    on << QStringLiteral("|");
    for (const char *name : {"mOS", "mON"}) {
        if (h.action(QString::fromLatin1(name))->isVisible())
            on << QString::fromLatin1(name);
    }
    on << QStringLiteral("|");
    const QWidget *focus = QApplication::focusWidget();
    on << (focus ? focus->objectName() : QStringLiteral("-"));
    return on.join(u' ');
}

struct Step {
    const char *what;
    const char *expected;
    std::function<void(Words &, TestEnvironment &)> act;
};

void walk(const QList<Step> &steps)
{
    TestEnvironment env;
    Words h(env);
    QVERIFY(h.w);
    for (const Step &step : steps) {
        step.act(h, env);
        QVERIFY2(env.dialogs->allUsed(), step.what);
        const QString shown = commands(h);
        QVERIFY2(shown == QLatin1String(step.expected),
                 qPrintable(QLatin1String(step.what) + QStringLiteral(": ") + shown));
    }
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
