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

#include <algorithm>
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

// The panels laid over the window, as the walk expects them.
enum Overlay { Report, Errors, Options };
constexpr const char *OverlayPanel[3] = {"Panel3D12", "Panel3D7", "Panel3D25"};
constexpr const char *OverlayOpener[3] = {"Command3", "Command19", "Command5"};
constexpr Qt::Key OpenerKey[3] = {Qt::Key_R, Qt::Key_V, Qt::Key_D};
constexpr const char *OverlayClose[3] = {"Command4", "Command18", "Command6"};

struct PanelModel {
    QList<Overlay> shown; // in the order they opened: the last is on top
    bool newGame = false; // a game option since the round: no report and no errors to show
    bool optionsHeld = false; // it came while the display options showed: D. Opt. stays off

    // Not QList's ==: for two empty lists it hands memcmp a null pointer.
    bool operator==(const PanelModel &other) const
    {
        return newGame == other.newGame && optionsHeld == other.optionsHeld
            && std::equal(shown.begin(), shown.end(), other.shown.begin(), other.shown.end());
    }
    bool shows(Overlay o) const { return shown.contains(o); }
    // Perf&Rp, View Errors and D. Opt.: on show and on.
    bool openerInReach(Overlay o) const
    {
        switch (o) {
        case Report: return !newGame && !shows(Options);
        case Errors: return !newGame && !shows(Errors) && !shows(Report);
        case Options: return !optionsHeld && !shows(Options);
        }
        return false;
    }
    // The opener pressed, if it is in reach; true when the press is refused with a message.
    bool open(Overlay o)
    {
        if (!openerInReach(o))
            return false;
        if (o == Report && shows(Errors))
            return true;
        if (o == Report && shows(Report)) { // Perf&Rp closes the report it opened
            shown.removeOne(Report);
            return false;
        }
        if (o == Options)
            shown.removeOne(Report);
        shown.append(o);
        return false;
    }
    QString row() const
    {
        QStringList panels, reach, marks;
        for (Overlay o : {Report, Errors, Options}) {
            if (shows(o))
                panels << QLatin1String(OverlayPanel[o]);
            if (openerInReach(o))
                reach << QLatin1String(OverlayOpener[o]);
            if (shows(o))
                reach << QLatin1String(OverlayClose[o]);
        }
        if (shows(Report))
            marks << QStringLiteral("mORep");
        if (shows(Options))
            marks << QStringLiteral("mODOpt");
        const QString esc = QLatin1String(shown.isEmpty() ? "Command2" : OverlayClose[shown.last()]);
        return commandRow({panels, reach, {esc}, marks});
    }
};

// The same row read from the window: the panels on show, the openers and closes in reach, the
// button Esc presses ("-" for none that would take it) and the menu items' marks.
QString panelRow(const Quotes &q)
{
    auto inReach = [&](const QString &name) {
        const QWidget *b = q.find(name);
        return b->isVisible() && b->isEnabled();
    };
    QStringList panels, reach, marks;
    for (Overlay o : {Report, Errors, Options}) {
        if (q.find(QLatin1String(OverlayPanel[o]))->isVisible())
            panels << QLatin1String(OverlayPanel[o]);
        for (const char *name : {OverlayOpener[o], OverlayClose[o]})
            if (inReach(QLatin1String(name)))
                reach << QLatin1String(name);
    }
    for (const char *item : {"mORep", "mODOpt"})
        if (q.action(QLatin1String(item))->isChecked())
            marks << QLatin1String(item);
    const QPushButton *esc = q.w->escapeButton();
    const QString pressed = esc && inReach(esc->objectName()) ? esc->objectName() : QStringLiteral("-");
    return commandRow({panels, reach, {pressed}, marks});
}

// A step of the walk: offered where a user could take it, acting on the window as a user does
// and on the model as the window should.
struct PanelMove {
    QString what;
    std::function<bool(const PanelModel &)> offered;
    std::function<bool(PanelModel &)> expect; // true when a refusal's message comes
    std::function<void(Quotes &)> act;
};

QList<PanelMove> panelMoves()
{
    QList<PanelMove> moves;
    for (Overlay o : {Report, Errors, Options}) {
        const QString opener = QLatin1String(OverlayOpener[o]);
        const QString close = QLatin1String(OverlayClose[o]);
        auto open = [o](PanelModel &m) { return m.open(o); };
        // The access key is always there to type, whether it presses anything or not.
        moves << PanelMove{QStringLiteral("Alt+%1").arg(QChar(int(OpenerKey[o]))),
                           [](const PanelModel &) { return true; }, open,
                           [o](Quotes &q) { press(q, OpenerKey[o]); }};
        moves << PanelMove{opener, [o](const PanelModel &m) { return m.openerInReach(o); }, open,
                           [opener](Quotes &q) { q.button(opener)->click(); }};
        moves << PanelMove{close, [o](const PanelModel &m) { return m.shows(o); },
                           [o](PanelModel &m) { return !m.shown.removeOne(o); },
                           [close](Quotes &q) { q.button(close)->click(); }};
    }
    // With nothing open Esc would close the window: the row's Esc column covers that.
    moves << PanelMove{QStringLiteral("Esc"), [](const PanelModel &m) { return !m.shown.isEmpty(); },
                       [](PanelModel &m) {
                           m.shown.removeLast();
                           return false;
                       },
                       [](Quotes &q) { press(q, Qt::Key_Escape, Qt::NoModifier); }};
    moves << PanelMove{QStringLiteral("One Panel"), [](const PanelModel &) { return true; },
                       [](PanelModel &m) {
                           m.optionsHeld = m.optionsHeld || m.shows(Options);
                           m.shown.clear();
                           m.newGame = true;
                           return false;
                       },
                       [](Quotes &q) { q.trigger("mOOpt1"); }};
    return moves;
}

// Every sequence of moves up to three deep, depth first. Before a move the window is brought to
// the state its sequence had reached, by the quickest way that does not depend on the panels'
// Esc: a round played again (after a game option) and the panels closed and opened by mouse.
struct PanelWalk {
    PanelWalk(Quotes &quotes, TestEnvironment &environment) : q(quotes), env(environment) {}
    Quotes &q;
    TestEnvironment &env;
    const QList<PanelMove> moves = panelMoves();
    PanelModel now;
    QStringList path;
    bool played = false;

    void playRoundWithAnError()
    {
        q.trigger("mOOpt3A3");
        q.click("Command1");
        QTest::keyClicks(q.button("Command13_0"), QStringLiteral("xx"));
        q.click("Command1");
        now = PanelModel{};
        played = true;
    }

    void bringTo(const PanelModel &target)
    {
        if (played && now == target)
            return;
        if (!played || now.newGame || now.optionsHeld || target.newGame) {
            playRoundWithAnError();
        } else {
            while (!now.shown.isEmpty())
                q.click(OverlayClose[now.shown.takeLast()]);
        }
        if (target.newGame) {
            if (target.optionsHeld)
                q.click("Command5");
            q.trigger("mOOpt1");
        }
        for (Overlay o : target.shown)
            q.click(OverlayOpener[o]);
        now = target;
        const QString shown = panelRow(q);
        QVERIFY2(shown == now.row(),
                 qPrintable(path.join(QStringLiteral(", ")) + QStringLiteral(" (set up): ") + shown));
    }

    void from(const PanelModel &state, int depth)
    {
        if (depth == 3)
            return;
        for (const PanelMove &move : moves) {
            if (!move.offered(state))
                continue;
            bringTo(state);
            if (QTest::currentTestFailed())
                return;
            PanelModel next = state;
            if (move.expect(next))
                env.dialogs->expectMessage(QStringLiteral("Please Close View Errors to Resume Activity"),
                                           QStringLiteral("Activity Directions"), 48);
            path << move.what;
            move.act(q);
            now = next;
            const QString where = path.join(QStringLiteral(", "));
            QVERIFY2(env.dialogs->allUsed(), qPrintable(where));
            const QString shown = panelRow(q);
            QVERIFY2(shown == next.row(),
                     qPrintable(where + QStringLiteral(": ") + shown + QStringLiteral(", expected ") + next.row()));
            from(next, depth + 1);
            if (QTest::currentTestFailed())
                return;
            path.removeLast();
        }
    }
};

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

    // The report, View Errors and the display options in every order of opening and closing, up
    // to three steps deep from a Word Entry round ended with an entry error: each opened by its
    // access key and by its button, closed by Esc and by its own Close or OK, with another game
    // option chosen between. After each step the row says which panels show, which of their
    // buttons are in reach and which button Esc presses.
    void panelsOverTheWindow()
    {
        TestEnvironment env;
        Quotes q(env);
        QVERIFY(q.w);
        PanelWalk walk(q, env);
        walk.from(PanelModel{}, 0);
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
