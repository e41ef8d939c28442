// The Thoughts window: which commands are on offer at each point. Walks through General Thoughts
// (draws, the search panel, the print preview) and Humorous Thoughts (set-up and the rest of the
// story, with and without its file) pin down every button and menu item that comes and goes, the
// panels over the buttons, the search item's check and the control with the focus.
#include "command_walk.h"
#include "fakes.h"
#include "window_helpers.h"
#include "plus/thoughts/thoughts_window.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

const QString kLoadingError = QStringLiteral(
    "The files used by this activity cannot be loaded.  Either the files are missing or corrupted.  Please "
    "re-install the program, if error continues, you may have a bad install disk(s), please write us and tell us "
    "what has occurred and we will send you a new disk(s).");

void writeItems(const TestEnvironment &env, const QString &name, const QStringList &items, int perLine)
{
    QFile f(env.programFile(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    for (int i = 0; i < items.size(); ++i)
        f.write('"' + items.at(i).toLatin1() + '"' + ((i + 1) % perLine == 0 ? "\r\n" : ","));
}

struct Thoughts : OpenedWindow<Form11> {
    void click(const char *name) const { button(QString::fromLatin1(name))->click(); }
    void trigger(const char *name) const { action(QString::fromLatin1(name))->trigger(); }
    void key(Qt::Key k) const { QTest::keyClick(QApplication::focusWidget(), k); }
    // Typed into the search box, then Enter.
    void search(const char *text) const
    {
        auto *box = find<QLineEdit>(QStringLiteral("Text1"));
        QTest::keyClicks(box, QLatin1String(text));
        QTest::keyClick(box, Qt::Key_Return);
    }
    QMenu *menu(const QString &name) const
    {
        return name == QLatin1String("mO") ? w->optionsMenu() : find<QMenu>(name);
    }
};

// The buttons on (by their own state) | the menus on, and the items on offer (shown and on) of
// those that come and go (the colour and font items follow the kind alone) | the items and panels
// shown | the items checked | the focus.
QString commands(const Thoughts &t)
{
    const auto own = [&](const QString &name) { return ownEnabled(t.find(name)); };
    QStringList items =
        namesWhere({"mO", "mEdit"}, [&](const QString &name) { return t.menu(name)->menuAction()->isEnabled(); });
    items << namesWhere({"mOSr", "mOP", "mORest", "mOS", "mON", "mOCop"},
                        [&](const QString &name) {
                            const QAction *a = t.action(name);
                            return a->isVisible() && a->isEnabled();
                        });
    QStringList shown = namesWhere({"mOS", "mON"}, [&](const QString &name) { return t.action(name)->isVisible(); });
    shown << namesWhere({"Command2", "Panel3D3_4", "SSPanel80"},
                        [&](const QString &name) { return t.find(name)->isVisible(); });
    return commandRow({namesWhere({"Command1", "Command4", "Command2", "Command3"}, own), items, shown,
                       namesWhere({"mOSr"}, [&](const QString &name) { return t.action(name)->isChecked(); }),
                       {focusName()}});
}

using Step = WalkStep<Thoughts>;

// `beforeOpen` runs once the program has started, before the window opens.
void walk(TestEnvironment &env, int button, const QList<Step> &steps, const std::function<void()> &beforeOpen = {})
{
    Thoughts t;
    if (beforeOpen)
        beforeOpen();
    QVERIFY(t.openAt(button));
    walkCommands<Thoughts>(t, env, steps, [&] { return commands(t); });
}

void allShown(TestEnvironment &env, const char *item)
{
    const QString word = QLatin1String(item);
    env.dialogs->expectMessage(QStringLiteral("All ") + word
                                   + QStringLiteral(" have been displayed!\rProgram will begin randomly selecting "
                                                    "\rfrom all ")
                                   + word + QStringLiteral(" again."),
                               QStringLiteral("Thoughts Function"), 64);
}

void none(Thoughts &, TestEnvironment &) {}

const char *const kShowing =
    "Command1 Command4 Command2 Command3 | mO mEdit mOSr mOP mON mOCop | mON Command2 | | Command1";
// The preview covers the buttons and takes the menus.
const char *const kPreview = "| mOSr mOP mON mOCop | mON Command2 SSPanel80 | | SSCommand80_2";
const char *const kSetUp = "Command4 Command2 Command3 | mO mORest mOCop | mON | | Command4";
const char *const kPunchLine = "Command1 Command2 Command3 | mO mON mOCop | mON | | Command1";
const char *const kFound =
    "Command4 Command2 Command3 | mO mEdit mOSr mOP mOCop | mON Command2 Panel3D3_4 | mOSr | Text1";

} // namespace

class TestThoughtsCommands : public QObject {
    Q_OBJECT
private slots:
    // Start and Next, the search panel with its hits and misses, and the print preview opened
    // from a draw and from a hit.
    void general()
    {
        TestEnvironment env;
        writeItems(env, QStringLiteral("Thought1.Fil"), {"Kind words", "Plain", "Be kind"}, 1);
        walk(env, 10,
             {
                 {"opened", "Command1 Command4 Command3 | mO mEdit mOSr mOS | mOS Command2 | | Command1",
                  none},
                 {"started", kShowing, [](Thoughts &t, TestEnvironment &) { t.click("Command1"); }},
                 {"the next from the menu", kShowing, [](Thoughts &t, TestEnvironment &) { t.trigger("mON"); }},
                 {"the next by Enter", kShowing, [](Thoughts &t, TestEnvironment &) { t.key(Qt::Key_Return); }},
                 {"the cycle ends", kShowing,
                  [](Thoughts &t, TestEnvironment &e) {
                      allShown(e, "Thoughts");
                      t.click("Command1");
                  }},
                 {"printed", kPreview, [](Thoughts &t, TestEnvironment &) { t.click("Command2"); }},
                 {"the preview closed by Esc", kShowing, [](Thoughts &t, TestEnvironment &) { t.key(Qt::Key_Escape); }},
                 {"printed from the menu", kPreview, [](Thoughts &t, TestEnvironment &) { t.trigger("mOP"); }},
                 {"the preview cancelled", kShowing, [](Thoughts &t, TestEnvironment &) { t.click("SSCommand80_2"); }},
                 {"search opened", "Command4 Command3 | mO mEdit mOSr | mON Command2 Panel3D3_4 | mOSr | Text1",
                  [](Thoughts &t, TestEnvironment &) { t.click("Command4"); }},
                 {"a hit", kFound, [](Thoughts &t, TestEnvironment &) { t.search("kind"); }},
                 {"the last hit", kFound, [](Thoughts &t, TestEnvironment &) { t.click("Command5"); }},
                 {"no more hits", "Command4 Command3 | mO mEdit mOSr | mON Command2 Panel3D3_4 | mOSr | Command5",
                  [](Thoughts &t, TestEnvironment &) { t.click("Command5"); }},
                 // Start and Next come back; Print and Copy stay as the last search left them.
                 {"closed after a miss", "Command1 Command4 Command3 | mO mEdit mOSr mON | mON Command2 | | Command1",
                  [](Thoughts &t, TestEnvironment &) { t.click("Command6"); }},
                 {"search from the menu", "Command4 Command3 | mO mEdit mOSr | mON Command2 Panel3D3_4 | mOSr | Text1",
                  [](Thoughts &t, TestEnvironment &) { t.trigger("mOSr"); }},
                 {"a hit from the menu's panel", kFound, [](Thoughts &t, TestEnvironment &) { t.search("plain"); }},
                 {"the hit printed", "| mOSr mOP mOCop | mON Command2 Panel3D3_4 SSPanel80 | mOSr | SSCommand80_2",
                  [](Thoughts &t, TestEnvironment &) { t.click("Command2"); }},
                 // Esc presses the search panel's Close, under the preview too; the buttons stay covered.
                 {"Esc under the preview", "| mOSr mOP mON mOCop | mON Command2 SSPanel80 | | SSOption81",
                  [](Thoughts &t, TestEnvironment &) { t.key(Qt::Key_Escape); }},
                 {"that preview cancelled", kShowing, [](Thoughts &t, TestEnvironment &) { t.click("SSCommand80_2"); }},
                 {"a draw after the search", kShowing,
                  [](Thoughts &t, TestEnvironment &e) {
                      allShown(e, "Thoughts");
                      t.click("Command1");
                  }},
             });
    }

    // A set-up, then the rest of the story: one of the two commands at a time. The Edit menu and
    // the general items stay off throughout.
    void humorous()
    {
        TestEnvironment env;
        writeItems(env, QStringLiteral("Thought2.Fil"), {"Set-up one", "Punch one", "Set-up two", "Punch two"}, 2);
        walk(env, 11,
             {
                 {"opened", "Command1 Command3 | mO mOS | mOS | | Command1", none},
                 {"started by Enter", kSetUp, [](Thoughts &t, TestEnvironment &) { t.key(Qt::Key_Return); }},
                 {"the rest by Enter", kPunchLine, [](Thoughts &t, TestEnvironment &) { t.key(Qt::Key_Return); }},
                 {"the next from the menu", kSetUp, [](Thoughts &t, TestEnvironment &) { t.trigger("mON"); }},
                 {"the rest from the menu", kPunchLine, [](Thoughts &t, TestEnvironment &) { t.trigger("mORest"); }},
                 {"the cycle ends", kSetUp,
                  [](Thoughts &t, TestEnvironment &e) {
                      allShown(e, "Humorous Thoughts");
                      t.click("Command1");
                  }},
                 {"the rest by a click", kPunchLine, [](Thoughts &t, TestEnvironment &) { t.click("Command4"); }},
             });
    }

    // Without its file the humorous window keeps the general buttons and menus; its second
    // button still tells the rest of the story, and takes turns with Next once a draw is made.
    void humorousWithoutItsFile()
    {
        TestEnvironment env;
        env.dialogs->expectMessage(kLoadingError, QStringLiteral("Loading Error"), 16);
        walk(env, 11,
             {
                 {"opened", "Command1 Command4 Command3 | mO mEdit mOSr mOS | mOS Command2 | | Command1",
                  none},
                 {"started", "Command4 Command2 Command3 | mO mEdit mOSr mOP mOCop | mON Command2 | | Command4",
                  [](Thoughts &t, TestEnvironment &e) {
                      allShown(e, "Humorous Thoughts");
                      t.click("Command1");
                  }},
                 {"the rest", "Command1 Command2 Command3 | mO mEdit mOSr mOP mON mOCop | mON Command2 | | Command1",
                  [](Thoughts &t, TestEnvironment &) { t.click("Command4"); }},
             },
             // The program starts with the shipped files in its content folder: this one goes.
             [&] { QFile::remove(env.contentDir() + QStringLiteral("/Thought2.Fil")); });
    }
};

QTEST_MAIN(TestThoughtsCommands)
#include "tst_thoughts_commands.moc"
