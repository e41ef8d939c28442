// The Famous Quotes window: which commands are on offer at each point of a round, in each game
// option. A walk through the round's states pins down every button, frame and menu item that
// comes and goes, and the one that holds the focus.
#include "command_walk.h"
#include "window_helpers.h"
#include "activities/quotes/quotes_window.h"
#include "platform/widgets/main_toolbar.h"
#include "shared/hinfo1.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

struct Quotes : OpenedWindow<Form44> {
    explicit Quotes(const TestEnvironment &env)
    {
        HINFO1::DisplayMode = 9;
        if (openAt(3))
            holdTicks(find<QTimer>(QStringLiteral("Timer1")));
        scriptAnswerSounds(env);
    }
    QMenu *menu(const QString &name) const { return find<QMenu>(name); }
    void click(const char *name) const { find<QAbstractButton>(QString::fromLatin1(name))->click(); }
    void trigger(const char *name) const
    {
        action(QString::fromLatin1(name))->trigger();
        runPostedEvents();
    }
    // Every box given its right text, as a user's moves or entries would leave it.
    void solve() const
    {
        QuotesGame &g = w->gameForTesting();
        for (int i = 0; i < g.BoxCount; ++i)
            g.upper[size_t(i)].caption = g.BoxWords[size_t(i)].toUpper();
    }
};

// The controls whose state follows the round, those on listed by name: the buttons and frames (by
// their own state, not their frame's) | the menu items and Sound's toolbar button | the menu items
// shown of those that take turns | the control with the focus.
QString commands(const Quotes &q)
{
    auto ownState = [&](const QString &name) { return ownEnabled(q.find(name)); };
    // The round button, and the timer's Off within its frame, never go off themselves.
    if (!ownState(QStringLiteral("Command1")) || !ownState(QStringLiteral("Option3D1_0")))
        return QStringLiteral("Command1 or Option3D1_0 off");
    QStringList items = namesWhere({"mOOpt", "mOW", "mOM"},
                                   [&](const QString &name) { return q.menu(name)->menuAction()->isEnabled(); });
    items << namesWhere({"mODOpt", "mOPLow", "mOMClick", "mOT", "mOChk", "mORep", "mOSO"},
                        [&](const QString &name) { return q.action(name)->isEnabled(); });
    if (q.w->toolbar()->isButtonEnabled(QStringLiteral("17")))
        items << QStringLiteral("17");
    return commandRow({namesWhere({"Command3", "Command5", "Command7", "Command8", "Panel3D26", "Frame3D1", "Frame3D2",
                                   "Frame3D3", "Option3D3_0", "Option3D3_1"},
                                  ownState),
                       items,
                       namesWhere({"mOS", "mON", "mOE", "mOChk", "mOCon", "mOEr"},
                                  [&](const QString &name) { return q.action(name)->isVisible(); }),
                       {focusName()}});
}

using Step = WalkStep<Quotes>;

// A key where the focus stands. A button's access key, or Esc, presses it a moment later, as a
// click shown on screen: that press has come once no button is held down.
void press(const Quotes &q, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::AltModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    for (const QAbstractButton *b : q.w->findChildren<QAbstractButton *>())
        QTRY_VERIFY(!b->isDown());
}

void walk(const QList<Step> &steps)
{
    TestEnvironment env;
    Quotes q(env);
    QVERIFY(q.w);
    walkCommands<Quotes>(q, env, steps, [&] { return commands(q); });
}

void none(Quotes &, TestEnvironment &) {}

// The display options opened, the quote chosen by number, and closed with OK.
QList<Step> displayOptions(const char *opened, const char *selecting, const char *closed)
{
    return {{"display options opened", opened, [](Quotes &q, TestEnvironment &) { q.click("Command5"); }},
            {"a quote selected", selecting, [](Quotes &q, TestEnvironment &) { q.click("Option3D4_2"); }},
            {"display options closed", closed, [](Quotes &q, TestEnvironment &) { q.click("Command6"); }}};
}

} // namespace

class TestQuotesCommands : public QObject {
    Q_OBJECT
private slots:
    void onePanel()
    {
        QList<Step> steps{
            {"opened",
             "Command5 Frame3D1 Frame3D2 Frame3D3 Option3D3_0 Option3D3_1 | "
             "mOOpt mOW mOM mODOpt mOMClick mOT mOSO 17 | mOS mOChk mOEr | Command1",
             none}};
        steps << displayOptions(
            "Frame3D3 Option3D3_0 Option3D3_1 | "
            "mOOpt mODOpt mOMClick mOSO 17 | mOS mOChk mOEr | Command6",
            "Command7 Command8 Panel3D26 Frame3D3 Option3D3_0 Option3D3_1 | "
            "mOOpt mODOpt mOMClick mOSO 17 | mOS mOChk mOEr | Command6",
            "Command5 Command7 Command8 Panel3D26 Frame3D1 Frame3D2 Frame3D3 Option3D3_0 Option3D3_1 | "
            "mOOpt mOW mODOpt mOMClick mOT mOSO 17 | mOS mOChk mOEr | Option3D3_1");
        steps << QList<Step>{
            {"started",
             "Command3 Command7 Command8 Panel3D26 Frame3D3 Option3D3_0 Option3D3_1 | "
             "mOMClick mOChk | mOE mOChk mOEr | Command3",
             [](Quotes &q, TestEnvironment &) { q.click("Command1"); }},
            {"an incomplete check",
             "Command3 Command7 Command8 Panel3D26 Frame3D3 Option3D3_0 Option3D3_1 | "
             "mOMClick | mOE mOCon mOEr | Command3",
             [](Quotes &q, TestEnvironment &) { q.click("Command3"); }},
            {"continued",
             "Command3 Command7 Command8 Panel3D26 Frame3D3 Option3D3_0 Option3D3_1 | "
             "mOMClick mOChk | mOE mOChk mOEr | Command3",
             [](Quotes &q, TestEnvironment &) { q.trigger("mOCon"); }},
            {"a complete check",
             "Command3 Command5 Command7 Command8 Panel3D26 Frame3D1 Frame3D2 Frame3D3 Option3D3_0 Option3D3_1 | "
             "mOOpt mOW mODOpt mOMClick mOT mORep mOSO 17 | mON mOChk mOEr | Command1",
             [](Quotes &q, TestEnvironment &) {
                 q.solve();
                 q.click("Command3");
             }},
            {"report shown",
             "Command3 Command5 Command7 Command8 Panel3D26 Frame3D1 Frame3D2 Frame3D3 Option3D3_0 Option3D3_1 | "
             "mOOpt mOW mODOpt mOMClick mOT mORep mOSO 17 | mON mOChk mOEr | Command4",
             [](Quotes &q, TestEnvironment &) { q.click("Command3"); }},
            {"report closed",
             "Command3 Command5 Command7 Command8 Panel3D26 Frame3D1 Frame3D2 Frame3D3 Option3D3_0 Option3D3_1 | "
             "mOOpt mOW mODOpt mOMClick mOT mORep mOSO 17 | mON mOChk mOEr | Command1",
             [](Quotes &q, TestEnvironment &) { q.click("Command4"); }},
            {"next round",
             "Command3 Command7 Command8 Panel3D26 Frame3D3 Option3D3_0 Option3D3_1 | "
             "mOMClick mOChk | mOE mOChk mOEr | Command3",
             [](Quotes &q, TestEnvironment &) { q.click("Command1"); }},
            {"ended unsolved",
             "Command3 Command5 Command7 Command8 Panel3D26 Frame3D1 Frame3D2 Frame3D3 Option3D3_0 Option3D3_1 | "
             "mOOpt mOW mODOpt mOMClick mOT mORep mOSO 17 | mON mOChk mOEr | Command3",
             [](Quotes &q, TestEnvironment &) { q.trigger("mOE"); }},
        };
        steps << displayOptions(
            "Command7 Command8 Panel3D26 Frame3D3 Option3D3_0 Option3D3_1 | "
            "mOOpt mODOpt mOMClick mOSO 17 | mON mOChk mOEr | Command6",
            "Command7 Command8 Panel3D26 Frame3D3 Option3D3_0 Option3D3_1 | "
            "mOOpt mODOpt mOMClick mOSO 17 | mON mOChk mOEr | Command6",
            "Command3 Command5 Command7 Command8 Panel3D26 Frame3D1 Frame3D2 Frame3D3 Option3D3_0 Option3D3_1 | "
            "mOOpt mOW mODOpt mOMClick mOT mORep mOSO 17 | mON mOChk mOEr | Option3D3_1");
        walk(steps);
    }

    void twoPanels()
    {
        QList<Step> steps{
            {"chosen",
             "Command5 Frame3D1 Frame3D2 Frame3D3 Option3D3_0 Option3D3_1 | "
             "mOOpt mOW mOM mODOpt mOPLow mOMClick mOT mOSO 17 | mOS mOChk | Command1",
             [](Quotes &q, TestEnvironment &) { q.trigger("mOOpt2"); }}};
        steps << displayOptions(
            "Option3D3_0 Option3D3_1 | "
            "mOOpt mODOpt mOPLow mOMClick mOSO 17 | mOS mOChk | Command6",
            "Command7 Command8 Panel3D26 Option3D3_0 Option3D3_1 | "
            "mOOpt mODOpt mOPLow mOMClick mOSO 17 | mOS mOChk | Command6",
            "Command5 Command7 Command8 Panel3D26 Frame3D1 Frame3D2 Frame3D3 Option3D3_0 Option3D3_1 | "
            "mOOpt mOW mOM mODOpt mOPLow mOMClick mOT mOSO 17 | mOS mOChk | Command6");
        steps << QList<Step>{
            {"started",
             "Command3 Command7 Command8 Panel3D26 Frame3D3 Option3D3_0 Option3D3_1 | "
             "mOM mOPLow mOMClick mOChk | mOE mOChk | Command3",
             [](Quotes &q, TestEnvironment &) { q.click("Command1"); }},
            {"an incomplete check",
             "Command3 Command7 Command8 Panel3D26 Frame3D3 Option3D3_0 Option3D3_1 | "
             "mOM mOPLow mOMClick | mOE mOCon | Command3",
             [](Quotes &q, TestEnvironment &) { q.trigger("mOChk"); }},
            {"continued",
             "Command3 Command7 Command8 Panel3D26 Frame3D3 Option3D3_0 Option3D3_1 | "
             "mOM mOPLow mOMClick mOChk | mOE mOChk | Command3",
             [](Quotes &q, TestEnvironment &) { q.click("Command3"); }},
            {"ended unsolved",
             "Command3 Command5 Command7 Command8 Panel3D26 Frame3D1 Frame3D2 Frame3D3 Option3D3_0 Option3D3_1 | "
             "mOOpt mOW mOM mODOpt mOPLow mOMClick mOT mORep mOSO 17 | mON mOChk | Command3",
             [](Quotes &q, TestEnvironment &) { q.click("Command1"); }},
            {"report shown",
             "Command3 Command5 Command7 Command8 Panel3D26 Frame3D1 Frame3D2 Frame3D3 Option3D3_0 Option3D3_1 | "
             "mOOpt mOW mOM mODOpt mOPLow mOMClick mOT mORep mOSO 17 | mON mOChk | Command4",
             [](Quotes &q, TestEnvironment &) { q.trigger("mORep"); }},
            {"report closed",
             "Command3 Command5 Command7 Command8 Panel3D26 Frame3D1 Frame3D2 Frame3D3 Option3D3_0 Option3D3_1 | "
             "mOOpt mOW mOM mODOpt mOPLow mOMClick mOT mORep mOSO 17 | mON mOChk | Command1",
             [](Quotes &q, TestEnvironment &) { q.trigger("mORep"); }},
            {"next round",
             "Command3 Command7 Command8 Panel3D26 Frame3D3 Option3D3_0 Option3D3_1 | "
             "mOM mOPLow mOMClick mOChk | mOE mOChk | Command3",
             [](Quotes &q, TestEnvironment &) { q.click("Command1"); }},
            {"a complete check",
             "Command3 Command5 Command7 Command8 Panel3D26 Frame3D1 Frame3D2 Frame3D3 Option3D3_0 Option3D3_1 | "
             "mOOpt mOW mOM mODOpt mOPLow mOMClick mOT mORep mOSO 17 | mON mOChk | Command1",
             [](Quotes &q, TestEnvironment &) {
                 q.solve();
                 q.trigger("mOChk");
             }},
        };
        // Start with the display options open: the round hides them.
        steps << QList<Step>{
            {"display options opened",
             "Command7 Command8 Panel3D26 Option3D3_0 Option3D3_1 | "
             "mOOpt mODOpt mOPLow mOMClick mOSO 17 | mON mOChk | Command6",
             [](Quotes &q, TestEnvironment &) { q.trigger("mODOpt"); }},
            {"started over them",
             "Command3 Command7 Command8 Panel3D26 Option3D3_0 Option3D3_1 | "
             "mOPLow mOMClick mOChk | mOE mOChk | Command3",
             [](Quotes &q, TestEnvironment &) { q.click("Command1"); }},
            {"ended unsolved",
             "Command3 Command5 Command7 Command8 Panel3D26 Frame3D1 Frame3D2 Option3D3_0 Option3D3_1 | "
             "mOOpt mOW mODOpt mOPLow mOMClick mOT mORep mOSO 17 | mON mOChk | Command3",
             [](Quotes &q, TestEnvironment &) { q.click("Command1"); }},
        };
        walk(steps);
    }

    void wordEntry()
    {
        QList<Step> steps{
            {"chosen",
             "Command5 Frame3D1 | "
             "mOOpt mODOpt mOT mOSO 17 | mOS mOChk | Command1",
             [](Quotes &q, TestEnvironment &) { q.trigger("mOOpt3A3"); }}};
        steps << displayOptions(
            "| "
            "mOOpt mODOpt mOSO 17 | mOS mOChk | Command6",
            "Command7 Command8 Panel3D26 | "
            "mOOpt mODOpt mOSO 17 | mOS mOChk | Command6",
            "Command5 Command7 Command8 Panel3D26 Frame3D1 | "
            "mOOpt mODOpt mOT mOSO 17 | mOS mOChk | Command6");
        steps << QList<Step>{
            {"started",
             "Command3 Command7 Command8 Panel3D26 | "
             "mOChk | mOE mOChk | Command13_0",
             [](Quotes &q, TestEnvironment &) { q.click("Command1"); }},
            {"an incomplete check",
             "Command3 Command7 Command8 Panel3D26 | "
             "| mOE mOCon | Command1",
             [](Quotes &q, TestEnvironment &) {
                 QTest::keyClicks(q.button("Command13_0"), QStringLiteral("xx"));
                 q.click("Command3");
             }},
            {"continued",
             "Command3 Command7 Command8 Panel3D26 | "
             "mOChk | mOE mOChk | Command13_0",
             [](Quotes &q, TestEnvironment &) { q.click("Command3"); }},
            {"ended with an entry error",
             "Command3 Command5 Command7 Command8 Panel3D26 Frame3D1 | "
             "mOOpt mODOpt mOT mORep mOSO 17 | mON mOChk | Command13_0",
             [](Quotes &q, TestEnvironment &) { q.click("Command1"); }},
            {"errors viewed",
             "Command3 Command5 Command7 Command8 Panel3D26 Frame3D1 | "
             "mOOpt mODOpt mOT mORep mOSO 17 | mON mOChk | Command18",
             [](Quotes &q, TestEnvironment &) { q.click("Command19"); }},
            {"Next refused while they show",
             "Command3 Command5 Command7 Command8 Panel3D26 Frame3D1 | "
             "mOOpt mODOpt mOT mORep | mON mOChk | Command18",
             [](Quotes &q, TestEnvironment &env) {
                 env.dialogs->expectMessage(QStringLiteral("Please Close View Errors to Resume Activity"),
                                            QStringLiteral("Activity Directions"), 48);
                 q.click("Command1");
             }},
            {"errors closed",
             "Command3 Command5 Command7 Command8 Panel3D26 Frame3D1 | "
             "mOOpt mODOpt mOT mORep | mON mOChk | Command1",
             [](Quotes &q, TestEnvironment &) { q.click("Command18"); }},
            {"next round",
             "Command3 Command7 Command8 Panel3D26 | "
             "mOChk | mOE mOChk | Command13_0",
             [](Quotes &q, TestEnvironment &) { q.click("Command1"); }},
            {"a complete check",
             "Command3 Command5 Command7 Command8 Panel3D26 Frame3D1 | "
             "mOOpt mODOpt mOT mORep mOSO 17 | mON mOChk | Command1",
             [](Quotes &q, TestEnvironment &) {
                 q.solve();
                 q.click("Command3");
             }},
            {"report shown",
             "Command3 Command5 Command7 Command8 Panel3D26 Frame3D1 | "
             "mOOpt mODOpt mOT mORep mOSO 17 | mON mOChk | Command4",
             [](Quotes &q, TestEnvironment &) { q.click("Command3"); }},
            {"back to One Panel",
             "Command5 Frame3D1 Frame3D2 Frame3D3 Option3D3_0 Option3D3_1 | "
             "mOOpt mOW mOM mODOpt mOMClick mOT mOSO 17 | mOS mOChk mOEr | Command1",
             [](Quotes &q, TestEnvironment &) { q.trigger("mOOpt1"); }},
        };
        walk(steps);
    }

    // What the report or the errors view covers takes no click and no key, its access key
    // included, and View Errors covers the keyboard's next-word key: a row names the controls in
    // reach (on show and on) and the one with the focus.
    void coveredControlsAreOutOfReach()
    {
        auto alt = [](Qt::Key key) { return [key](Quotes &q, TestEnvironment &) { press(q, key); }; };
        const QList<Step> steps{
            {"ended with an entry error", "Command13_0 Command14 Command15 Command16 Command19 | Command13_23",
             [](Quotes &q, TestEnvironment &) {
                 q.trigger("mOOpt3A3");
                 q.click("Command1");
                 QTest::keyClicks(q.button("Command13_0"), QStringLiteral("xx"));
                 q.click("Command1");
             }},
            {"report shown", "| Command4", [](Quotes &q, TestEnvironment &) { q.click("Command3"); }},
            {"Alt+V under the report", "| Command4", alt(Qt::Key_V)},
            {"a click on the edge of box 0 beside the report", "| Command4",
             [](Quotes &q, TestEnvironment &) {
                 QWidget *box = q.find("Label1_0");
                 const QWidget *report = q.find("Panel3D12");
                 const QPoint spot = box->mapTo(q.w, QPoint(1, box->height() / 2));
                 QVERIFY(spot.x() < report->mapTo(q.w, QPoint(0, 0)).x());
                 QCOMPARE(q.w->childAt(spot), box);
                 QTest::mouseClick(box, Qt::LeftButton, {}, box->mapFrom(q.w, spot));
             }},
            {"report closed", "Command13_0 Command14 Command15 Command16 Command19 | Command1",
             [](Quotes &q, TestEnvironment &) { q.click("Command4"); }},
            {"Alt+V", "| Command18", alt(Qt::Key_V)},
            {"Alt+R is Perf&Rp's, refused while the errors show", "| Command3",
             [](Quotes &q, TestEnvironment &env) {
                 env.dialogs->expectMessage(QStringLiteral("Please Close View Errors to Resume Activity"),
                                            QStringLiteral("Activity Directions"), 48);
                 press(q, Qt::Key_R);
             }},
            {"Esc closes them", "Command13_0 Command14 Command15 Command16 Command19 | Command1",
             [](Quotes &q, TestEnvironment &) { press(q, Qt::Key_Escape, Qt::NoModifier); }},
            {"Alt+R opens the report", "| Command4", alt(Qt::Key_R)},
        };
        TestEnvironment env;
        Quotes quotes(env);
        QVERIFY(quotes.w);
        walkCommands<Quotes>(quotes, env, steps, [&] {
            // Command4 and Command18 each stand with their panel: the focus row says which shows.
            const QStringList inReach = namesWhere(
                {"Command13_0", "Command14", "Command15", "Command16", "Command17", "Command19"},
                [&](const QString &name) {
                    const QWidget *c = quotes.find(name);
                    return c->isVisible() && c->isEnabled();
                });
            return commandRow({inReach, {focusName()}});
        });
    }

    // A countdown that runs out ends the round; a cancelled question leaves no quote on the board,
    // and the display options closed after it leave the check and its report item off.
    void timer()
    {
        QList<Step> steps{
            {"timer on",
             "Command5 Frame3D1 Frame3D2 Frame3D3 Option3D3_0 Option3D3_1 | "
             "mOOpt mOW mOM mODOpt mOMClick mOT mOSO 17 | mOS mOChk mOEr | Command1",
             [](Quotes &q, TestEnvironment &) { q.click("Option3D1_1"); }},
            {"counting down",
             "Command3 Frame3D3 Option3D3_0 Option3D3_1 | "
             "mOM mOMClick mOChk | mOE mOChk mOEr | Command3",
             [](Quotes &q, TestEnvironment &env) {
                 env.dialogs->expectInput(QStringLiteral("10"));
                 q.click("Command1");
             }},
            {"time up",
             "Command3 Command5 Frame3D1 Frame3D2 Frame3D3 Option3D3_0 Option3D3_1 | "
             "mOOpt mOW mOM mODOpt mOMClick mOT mORep mOSO 17 | mON mOChk mOEr | Command1",
             [](Quotes &q, TestEnvironment &) {
                 for (int i = 0; i < 11; ++i)
                     q.w->TickRoundTimer();
                 runPostedEvents();
             }},
            {"timer on again",
             "Command3 Command5 Frame3D1 Frame3D2 Frame3D3 Option3D3_0 Option3D3_1 | "
             "mOOpt mOW mOM mODOpt mOMClick mOT mORep mOSO 17 | mON mOChk mOEr | Command1",
             [](Quotes &q, TestEnvironment &) {
                 q.trigger("mOT");
                 q.trigger("mOT");
             }},
            {"question cancelled",
             "Command5 Frame3D1 Frame3D2 Frame3D3 Option3D3_0 Option3D3_1 | "
             "mOOpt mOW mOM mODOpt mOMClick mOT | mON mOChk mOEr | Command1",
             [](Quotes &q, TestEnvironment &env) {
                 env.dialogs->expectInput(std::nullopt);
                 q.click("Command1");
             }},
        };
        steps << displayOptions(
            "Frame3D3 Option3D3_0 Option3D3_1 | "
            "mOOpt mODOpt mOMClick | mON mOChk mOEr | Command6",
            "Command7 Command8 Panel3D26 Frame3D3 Option3D3_0 Option3D3_1 | "
            "mOOpt mODOpt mOMClick | mON mOChk mOEr | Command6",
            "Command5 Command7 Command8 Panel3D26 Frame3D1 Frame3D2 Frame3D3 Option3D3_0 Option3D3_1 | "
            "mOOpt mOW mODOpt mOMClick mOT | mON mOChk mOEr | Option3D3_1");
        walk(steps);
    }

    // The display options hidden by a game option or a start, not by their OK, leave off what
    // they turned off until something turns it on again: a cancelled start the D. Opt. button, a
    // game option the words, their OK or the end of a round all of it.
    void displayOptionsLeftWithoutOK()
    {
        walk({{"display options opened",
               "Frame3D3 Option3D3_0 Option3D3_1 | "
               "mOOpt mODOpt mOMClick mOSO 17 | mOS mOChk mOEr | Command6",
               [](Quotes &q, TestEnvironment &) { q.click("Command5"); }},
              {"a game option over them",
               "Frame3D2 Frame3D3 Option3D3_0 Option3D3_1 | "
               "mOOpt mOW mOM mODOpt mOPLow mOMClick mOSO 17 | mOS mOChk | Command1",
               [](Quotes &q, TestEnvironment &) { q.trigger("mOOpt2"); }},
              {"display options opened by the menu",
               "Option3D3_0 Option3D3_1 | "
               "mOOpt mODOpt mOPLow mOMClick mOSO 17 | mOS mOChk | Command6",
               [](Quotes &q, TestEnvironment &) { q.trigger("mODOpt"); }},
              {"and closed",
               "Command5 Frame3D1 Frame3D2 Frame3D3 Option3D3_0 Option3D3_1 | "
               "mOOpt mOW mOM mODOpt mOPLow mOMClick mOT mOSO 17 | mOS mOChk | Command6",
               [](Quotes &q, TestEnvironment &) { q.click("Command6"); }},
              {"display options opened with the timer on",
               "Option3D3_0 Option3D3_1 | "
               "mOOpt mODOpt mOPLow mOMClick mOSO 17 | mOS mOChk | Command6",
               [](Quotes &q, TestEnvironment &) {
                   q.trigger("mOT");
                   q.click("Command5");
               }},
              {"a start over them, cancelled",
               "Command5 Option3D3_0 Option3D3_1 | "
               "mOOpt mODOpt mOPLow mOMClick | mON mOChk | Command1",
               [](Quotes &q, TestEnvironment &env) {
                   env.dialogs->expectInput(std::nullopt);
                   q.click("Command1");
               }},
              {"another game option",
               "Command5 Frame3D2 Frame3D3 Option3D3_0 Option3D3_1 | "
               "mOOpt mOW mOM mODOpt mOMClick | mOS mOChk mOEr | Command1",
               [](Quotes &q, TestEnvironment &) { q.trigger("mOOpt1"); }},
              {"a round over",
               "Command3 Command5 Frame3D1 Frame3D2 Frame3D3 Option3D3_0 Option3D3_1 | "
               "mOOpt mOW mOM mODOpt mOMClick mOT mORep mOSO 17 | mON mOChk mOEr | Command3",
               [](Quotes &q, TestEnvironment &) {
                   q.click("Command1");
                   q.click("Command1");
               }}});
    }

    // The round's buttons leave the tab order while the display options are open. Their OK
    // brings them back; a start over them does not, nor the end of that round.
    void tabOrderFollowsTheDisplayOptions()
    {
        TestEnvironment env;
        Quotes q(env);
        auto tabStops = [&] {
            QStringList out;
            for (const char *name : {"Command1", "Command2", "Command3", "Command5"}) {
                if (q.button(QString::fromLatin1(name))->focusPolicy() & Qt::TabFocus)
                    out << QString::fromLatin1(name);
            }
            return out.join(u' ');
        };
        const QString all = QStringLiteral("Command1 Command2 Command3 Command5");
        QCOMPARE(tabStops(), all);
        q.click("Command5");
        QCOMPARE(tabStops(), QString());
        q.click("Command6");
        QCOMPARE(tabStops(), all);
        q.click("Command5");
        q.click("Command1");
        QCOMPARE(tabStops(), QString());
        q.click("Command1");
        QCOMPARE(tabStops(), QString());
        q.trigger("mODOpt");
        q.click("Command6");
        QCOMPARE(tabStops(), all);
    }
};

QTEST_MAIN(TestQuotesCommands)
#include "tst_quotes_commands.moc"
