// The Matching Game window: which commands are on offer at each point of a game. A walk through
// games of one and two players pins down every button, frame, card and menu item that comes and
// goes, the panels that show, and the control that holds the focus.
#include "command_walk.h"
#include "matching_fixture.h"
#include "platform/widgets/main_toolbar.h"
#include "core/record_file.h"

#include <QAction>
#include <QMenu>

#include <functional>

using matching::Board;

namespace {

// The controls whose state follows the game, those on listed by name: the buttons, frames and
// player panels (by their own state, not their frame's) and the cards that can be clicked | the
// menu items and the toolbar's Family Names and Sound | the panels shown of those that come and
// go | the control with the focus.
QString commands(const Board &b)
{
    auto ownState = [&](const QString &name) { return ownEnabled(b.find<QWidget>(name)); };
    // Exit and the score panels never go off themselves.
    for (const char *name : {"Command1", "Panel3D9_0", "Panel3D9_1", "Panel3D9_2", "Panel3D9_3"})
        if (!ownState(QString::fromLatin1(name)))
            return QString::fromLatin1(name) + QStringLiteral(" off");
    QStringList on = namesWhere({"Command2", "Command4", "Frame3D1_1", "Frame3D1_2", "Frame1", "SSFrame1", "Option3D3_0",
                                 "Panel3D3_0", "Panel3D3_1", "Panel3D3_2", "Panel3D3_3"},
                                ownState);
    int cards = 0;
    for (int i = 0; i < MatchingGame::PositionCount; ++i)
        cards += b.card(i)->isVisibleTo(b.w) && ownEnabled(b.card(i)) ? 1 : 0;
    on << QStringLiteral("cards %1").arg(cards);
    QStringList items = namesWhere({"mOEx", "mON", "mOP"},
                                   [&](const QString &name) { return b.find<QMenu>(name)->menuAction()->isEnabled(); });
    items << namesWhere({"mOPR", "mOS", "mOSO", "mONames", "mONFam"},
                        [&](const QString &name) { return b.action(name)->isEnabled(); });
    items << namesWhere({"16", "17"}, [&](const QString &key) { return b.w->toolbar()->isButtonEnabled(key); });
    const QStringList shown =
        namesWhere({"Panel3D3_0", "Panel3D3_1", "Panel3D3_2", "Panel3D3_3", "Panel3D3_4", "Panel3D18", "Panel3D19"},
                   [&](const QString &name) { return b.find<QWidget>(name)->isVisible(); });
    return commandRow({on, items, shown, {focusName()}});
}

using Step = FixtureStep<Board>;

void walk(int matchingLevel, const QList<Step> &steps)
{
    TestEnvironment env;
    Board b(env, matchingLevel);
    QVERIFY(b.w);
    walkCommands<Board>(b, env, steps, [&] { return commands(b); });
}

void none(Board &) {}

// Start clicked with the focus on it, as the mouse leaves it.
void start(Board &b)
{
    b.button(QStringLiteral("Command2"))->setFocus();
    b.startSideBySide();
}

// The pairs of level 1 lie on 2k and 2k + 1: every pair not yet found, in order.
void findTheRest(Board &b)
{
    for (int k = 0; k < 10; ++k)
        if (b.w->game().CardState[size_t(2 * k)] != 9)
            b.pick(2 * k, 2 * k + 1);
}

} // namespace

class TestMatchingCommands : public QObject {
    Q_OBJECT
private slots:
    void onePlayer()
    {
        walk(1, {
            {"opened",
             "Command2 Command4 Frame3D1_1 Frame3D1_2 Frame1 SSFrame1 Panel3D3_0 cards 0 | "
             "mOEx mON mOP mOPR mOS mOSO mONames 16 17 | Panel3D3_0 Panel3D3_4 | -",
             none},
            {"report opened",
             "Command2 Command4 Frame3D1_1 Frame3D1_2 Frame1 SSFrame1 Panel3D3_0 cards 0 | "
             "mOEx mON mOP mOPR mOS mOSO mONames 16 17 | Panel3D3_0 Panel3D3_4 Panel3D18 | Command5",
             [](Board &b) { b.button(QStringLiteral("Command4"))->click(); }},
            {"report closed",
             "Command2 Command4 Frame3D1_1 Frame3D1_2 Frame1 SSFrame1 Panel3D3_0 cards 0 | "
             "mOEx mON mOP mOPR mOS mOSO mONames 16 17 | Panel3D3_0 Panel3D3_4 | Option3D1_0",
             [](Board &b) { b.button(QStringLiteral("Command5"))->click(); }},
            {"family names found",
             "Command2 Command4 Frame3D1_1 Frame3D1_2 Frame1 SSFrame1 Option3D3_0 Panel3D3_0 cards 0 | "
             "mOEx mON mOP mOPR mOS mOSO mONames mONFam 16 17 | Panel3D3_0 Panel3D3_4 | Option3D1_0",
             [](Board &b) {
                 QVERIFY(RecordFile(QStringLiteral("FNames.Fil")).WriteTextRecord(1, QStringLiteral("SMITH")));
                 b.w->activateNow();
             }},
            {"started",
             "Option3D3_0 Panel3D3_0 cards 20 | mONFam | Panel3D3_0 Panel3D3_4 | Form3",
             start},
            {"first pick",
             "Option3D3_0 Panel3D3_0 cards 19 | mONFam | Panel3D3_0 Panel3D3_4 | Form3",
             [](Board &b) { b.card(0)->click(); }},
            {"a match",
             "Option3D3_0 Panel3D3_0 cards 18 | mONFam | Panel3D3_0 Panel3D3_4 Panel3D19 | Form3",
             [](Board &b) { b.card(1)->click(); }},
            {"a miss",
             "Option3D3_0 Panel3D3_0 cards 18 | mONFam | Panel3D3_0 Panel3D3_4 | Form3",
             [](Board &b) { b.pick(2, 4); }},
            {"activated during the game",
             "Option3D3_0 Panel3D3_0 cards 18 | mONFam | Panel3D3_0 Panel3D3_4 | Form3",
             [](Board &b) { b.w->activateNow(); }},
            {"game over",
             "Command2 Command4 Frame3D1_1 Frame3D1_2 Frame1 SSFrame1 Option3D3_0 "
             "Panel3D3_0 Panel3D3_1 Panel3D3_2 Panel3D3_3 cards 0 | "
             "mOEx mON mOP mOPR mOS mOSO mONames mONFam 16 17 | Panel3D3_0 Panel3D3_4 | Command2",
             findTheRest},
            {"report opened after it",
             "Command2 Command4 Frame3D1_1 Frame3D1_2 Frame1 SSFrame1 Option3D3_0 "
             "Panel3D3_0 Panel3D3_1 Panel3D3_2 Panel3D3_3 cards 0 | "
             "mOEx mON mOP mOPR mOS mOSO mONames mONFam 16 17 | Panel3D3_0 Panel3D3_4 Panel3D18 | Command5",
             [](Board &b) { b.action(QStringLiteral("mOPR"))->trigger(); }},
            // The report closes under a new game, and its Close hands the focus to the window.
            {"a new game from the menu",
             "Option3D3_0 Panel3D3_0 cards 20 | mONFam | Panel3D3_0 Panel3D3_4 | Form3",
             [](Board &b) {
                 b.action(QStringLiteral("mONCom"))->trigger();
                 b.env.random->script.push_back(matching::drawing(1, 9));
                 for (int p = 0; p < 20; ++p)
                     b.env.random->script.push_back(matching::drawing(p == 0 ? 20 : p, 20));
                 b.action(QStringLiteral("mOS"))->trigger();
             }},
            {"game over again",
             "Command2 Command4 Frame3D1_1 Frame3D1_2 Frame1 SSFrame1 Option3D3_0 "
             "Panel3D3_0 Panel3D3_1 Panel3D3_2 Panel3D3_3 cards 0 | "
             "mOEx mON mOP mOPR mOS mOSO mONames mONFam 16 17 | Panel3D3_0 Panel3D3_4 | Command2",
             findTheRest},
        });
    }

    void twoPlayers()
    {
        walk(1, {
            {"two players",
             "Command2 Frame3D1_1 Frame3D1_2 Frame1 SSFrame1 Panel3D3_0 cards 0 | "
             "mOEx mON mOP mOS mOSO mONames 16 17 | Panel3D3_0 Panel3D3_1 | -",
             [](Board &b) { b.find<QRadioButton>(QStringLiteral("Option3D1_1"))->click(); }},
            {"exchanges always",
             "Command2 Frame3D1_1 Frame3D1_2 Frame1 SSFrame1 Panel3D3_0 cards 0 | "
             "mOEx mON mOP mOS mOSO mONames 16 17 | Panel3D3_0 Panel3D3_1 | -",
             [](Board &b) { b.action(QStringLiteral("mOExAll"))->trigger(); }},
            {"started",
             "Panel3D3_0 cards 20 | | Panel3D3_0 Panel3D3_1 | Form3",
             start},
            {"a miss exchanges and passes the turn",
             "Panel3D3_1 cards 20 | | Panel3D3_0 Panel3D3_1 | Form3",
             [](Board &b) { b.pick(0, 2); }},
            {"a match keeps it",
             "Panel3D3_1 cards 18 | | Panel3D3_0 Panel3D3_1 Panel3D19 | Form3",
             [](Board &b) { b.pick(4, 5); }},
            {"activated during the game",
             "Panel3D3_1 cards 18 | | Panel3D3_0 Panel3D3_1 Panel3D19 | Form3",
             [](Board &b) { b.w->activateNow(); }},
            // The exchange swapped the faces of 0 and 2: 0 pairs with 3, 2 with 1.
            {"game over",
             "Command2 Frame3D1_1 Frame3D1_2 Frame1 SSFrame1 Panel3D3_0 Panel3D3_1 Panel3D3_2 Panel3D3_3 cards 0 | "
             "mOEx mON mOP mOS mOSO mONames 16 17 | Panel3D3_0 Panel3D3_1 | Command2",
             [](Board &b) {
                 b.pick(0, 3);
                 b.pick(2, 1);
                 findTheRest(b);
             }},
            {"four players",
             "Command2 Frame3D1_1 Frame3D1_2 Frame1 SSFrame1 Panel3D3_0 cards 0 | "
             "mOEx mON mOP mOS mOSO mONames 16 17 | Panel3D3_0 Panel3D3_1 Panel3D3_2 Panel3D3_3 | Command2",
             [](Board &b) { b.action(QStringLiteral("mOP4"))->trigger(); }},
            {"one player again",
             "Command2 Command4 Frame3D1_1 Frame3D1_2 Frame1 SSFrame1 Panel3D3_0 cards 0 | "
             "mOEx mON mOP mOPR mOS mOSO mONames 16 17 | Panel3D3_0 Panel3D3_4 | Command2",
             [](Board &b) { b.action(QStringLiteral("mOP1"))->trigger(); }},
        });
    }
};

QTEST_MAIN(TestMatchingCommands)
#include "tst_matching_commands.moc"
