// The Knowledge Tic-Tac-Toe window: which commands are on offer at each point of a game. A walk
// through games in both difficulties pins down every button, frame and menu item that comes and
// goes, the answer controls that show, and the control that holds the focus.
#include "command_walk.h"
#include "tictactoe_fixture.h"

#include <QMenu>

#include <functional>

using namespace ttt;

namespace {

// The controls whose state follows the game, those on listed by name: the buttons, frames and
// the answer area (by their own state, not their frame's) | the menu items and the toolbar's
// Sound | the answer controls and menu items shown of those that come and go | the control with
// the focus.
QString commands(const Board &b)
{
    auto ownState = [&](const QString &name) { return ownEnabled(b.find<QWidget>(name)); };
    // Exit, the topic choice and the judging buttons never go off themselves.
    for (const char *name : {"Command1", "SSFrame1", "Command4_0", "Command4_1"})
        if (!ownState(QString::fromLatin1(name)))
            return QString::fromLatin1(name) + QStringLiteral(" off");
    QStringList items = namesWhere({"mOQ1", "mOQ2", "mOT"},
                                   [&](const QString &name) { return b.find<QMenu>(name)->menuAction()->isEnabled(); });
    items << namesWhere({"mOS", "mOSO"}, [&](const QString &name) { return b.action(name)->isEnabled(); });
    if (b.w->toolbar()->isButtonEnabled(QStringLiteral("17")))
        items << QStringLiteral("17");
    QStringList shown = namesWhere({"Panel3D4_0", "Panel3D4_1", "Panel3D4_2", "Panel3D4_3", "Command4_0", "Command4_1"},
                                   [&](const QString &name) { return b.find<QWidget>(name)->isVisible(); });
    shown << namesWhere({"mOY", "mONo", "mOI", "mOBP"}, [&](const QString &name) { return b.action(name)->isVisible(); });
    return commandRow({namesWhere({"Command2", "Frame3D3", "Frame3D1", "Panel3D7"}, ownState), items, shown, {focusName()}});
}

using Step = FixtureStep<Board>;

void walk(const QList<Step> &steps, const QMap<int, QByteArray> &files = {})
{
    TestEnvironment env;
    Board b(env, files);
    QVERIFY(b.w);
    walkCommands<Board>(b, env, steps, [&] { return commands(b); });
}

void none(Board &) {}

// Start clicked with the focus on it, as the mouse leaves it.
void start(Board &b)
{
    b.button(QStringLiteral("Command2"))->setFocus();
    b.start();
}

// The answer panel of the right answer, or of a wrong one, clicked.
void answer(Board &b, bool right)
{
    const int p = b.correctPanel();
    QTest::mouseClick(b.answerPanel(right ? p : (p + 1) % 4), Qt::LeftButton);
}

} // namespace

class TestTicTacToeCommands : public QObject {
    Q_OBJECT
private slots:
    void multipleChoice()
    {
        // History has no question of level 4.
        const QByteArray history = fileOf({level("History", 1), level("History", 2), level("History", 3), Level{}});
        walk(
            {
            {"opened",
             "Command2 Frame3D3 Frame3D1 | mOQ1 mOQ2 mOT mOS mOSO 17 | "
             "Panel3D4_0 Panel3D4_1 Panel3D4_2 Panel3D4_3 | SSPanel1_0",
             none},
            {"started",
             "Frame3D3 Frame3D1 | mOQ1 mOQ2 mOT | "
             "Panel3D4_0 Panel3D4_1 Panel3D4_2 Panel3D4_3 | Form9",
             start},
            {"a square chosen",
             "| mOT | Panel3D4_0 Panel3D4_1 Panel3D4_2 Panel3D4_3 | Form9",
             [](Board &b) { b.w->SquareClick(0); }},
            {"a right answer",
             "Frame3D3 Frame3D1 | mOQ1 mOQ2 mOT | "
             "Panel3D4_0 Panel3D4_1 Panel3D4_2 Panel3D4_3 | Form9",
             [](Board &b) { answer(b, true); }},
            {"a wrong answer by key",
             "Frame3D3 Frame3D1 | mOQ1 mOQ2 mOT | "
             "Panel3D4_0 Panel3D4_1 Panel3D4_2 Panel3D4_3 | Form9",
             [](Board &b) {
                 b.w->SquareClick(3);
                 QTest::keyClick(b.w, Qt::Key(Qt::Key_A + (b.correctPanel() + 1) % 4));
             }},
            {"level chosen between questions",
             "Frame3D3 Frame3D1 | mOQ1 mOQ2 mOT | "
             "Panel3D4_0 Panel3D4_1 Panel3D4_2 Panel3D4_3 | Form9",
             [](Board &b) { b.action(QStringLiteral("mOQ220"))->trigger(); }},
            {"X wins",
             "Command2 Frame3D3 Frame3D1 | mOQ1 mOQ2 mOT mOS mOSO 17 | "
             "Panel3D4_0 Panel3D4_1 Panel3D4_2 Panel3D4_3 | Form9",
             [](Board &b) { b.play({1, 2}, {4}); }},
            {"a square chosen after the game",
             "Command2 Frame3D3 Frame3D1 | mOQ1 mOQ2 mOT mOS mOSO 17 | "
             "Panel3D4_0 Panel3D4_1 Panel3D4_2 Panel3D4_3 | Form9",
             [](Board &b) {
                 b.env.dialogs->expectMessage(kStartDirections, kDirectionsTitle, IconWarning);
                 b.w->SquareClick(5);
             }},
            {"a new game",
             "Frame3D3 Frame3D1 | mOQ1 mOQ2 mOT | "
             "Panel3D4_0 Panel3D4_1 Panel3D4_2 Panel3D4_3 | Form9",
             start},
            {"a question that cannot be drawn",
             "Frame3D3 Frame3D1 | mOQ1 mOQ2 mOT | "
             "Panel3D4_0 Panel3D4_1 Panel3D4_2 Panel3D4_3 | Form9",
             [](Board &b) {
                 b.action(QStringLiteral("mOQ240"))->trigger();
                 b.env.dialogs->expectMessage(kLoadingError, QStringLiteral("Loading Error"), IconStop);
                 b.w->SquareClick(2);
             }},
            },
            {{3, history}});
    }

    void noneDifficulty()
    {
        walk({
            {"None chosen",
             "Command2 Frame3D3 Frame3D1 Panel3D7 | mOQ1 mOQ2 mOT mOS mOSO 17 | | SSPanel1_0",
             [](Board &b) { b.action(QStringLiteral("mOQ1N"))->trigger(); }},
            {"started",
             "Frame3D3 Frame3D1 Panel3D7 | mOQ1 mOQ2 mOT | | Form9",
             start},
            {"a square chosen",
             "Panel3D7 | mOT | | Form9",
             [](Board &b) { b.w->SquareClick(1); }},
            {"the answer revealed",
             "Panel3D7 | mOT | Command4_0 Command4_1 mOY mONo | Command4_0",
             [](Board &b) { QTest::keyClick(b.w, Qt::Key_D); }},
            {"judged right",
             "Frame3D3 Frame3D1 Panel3D7 | mOQ1 mOQ2 mOT | | Form9",
             [](Board &b) { QTest::keyClick(b.button(QStringLiteral("Command4_0")), Qt::Key_Space); }},
            // The reveal of a question judged already shows the menu's Yes and No alone.
            {"revealed again",
             "Frame3D3 Frame3D1 Panel3D7 | mOQ1 mOQ2 mOT | mOY mONo | Form9",
             [](Board &b) { QTest::mouseClick(b.answerArea(), Qt::LeftButton); }},
            {"and judged again",
             "Frame3D3 Frame3D1 Panel3D7 | mOQ1 mOQ2 mOT | | Form9",
             [](Board &b) { b.action(QStringLiteral("mOY"))->trigger(); }},
            {"judged wrong from the menu",
             "Frame3D3 Frame3D1 Panel3D7 | mOQ1 mOQ2 mOT | | Form9",
             [](Board &b) {
                 b.w->SquareClick(2);
                 QTest::mouseClick(b.answerArea(), Qt::LeftButton);
                 b.action(QStringLiteral("mONo"))->trigger();
             }},
            {"Multiple Choice again",
             "Frame3D3 Frame3D1 | mOQ1 mOQ2 mOT | "
             "Panel3D4_0 Panel3D4_1 Panel3D4_2 Panel3D4_3 | Form9",
             [](Board &b) { b.action(QStringLiteral("mOQ1M"))->trigger(); }},
        });
    }
};

QTEST_MAIN(TestTicTacToeCommands)
#include "tst_tictactoe_commands.moc"
