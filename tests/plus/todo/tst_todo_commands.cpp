// The To Do List: which commands are on offer at each point. Walks through the entry box and the
// remembered names, cells chosen and typed into, rows deleted, sorting, the menus' openers, the
// print preview of the list and of the worksheet, the export panel, the grid background selector
// and the restore hand-over pin down every button, print option and menu item that comes and
// goes, the panels over the list and the control with the focus.
#include "command_walk.h"
#include "fakes.h"
#include "test_files.h"
#include "window_helpers.h"
#include "platform/grid/flex_grid.h"
#include "plus/todo/todo_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

const QString kTitle = QStringLiteral("To Do List");
constexpr int kQuestionNoDefault = StyleYesNoCancel | IconQuestion | DefaultSecond;

struct ToDo : OpenedWindow<ToDo1> {
    std::unique_ptr<FakeBackup> backup;

    FlexGrid *grid() const { return w->grid(); }
    QLineEdit *entry() const { return find<QLineEdit>(QStringLiteral("Text1_0")); }
    QPushButton *command(int index) const { return button(QStringLiteral("Command1_%1").arg(index)); }
    void trigger(const char *name) const { action(QString::fromLatin1(name))->trigger(); }
    void key(Qt::Key k) const { QTest::keyClick(QApplication::focusWidget(), k); }
    void click(int row, int col) const
    {
        grid()->showCell(row, col);
        const QModelIndex i = grid()->model()->index(row - 1, col - 1);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->visualRect(i).center());
    }
    void clickHeading(int col) const
    {
        QHeaderView *h = grid()->horizontalHeader();
        const int s = col - 1;
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(s) + h->sectionSize(s) / 2, h->height() / 2));
    }
    // Opens a menu of the menu bar as the user does and closes it again: its opener sets items.
    void openMenu(const char *name) const
    {
        auto *m = name == QLatin1String("mO") ? w->optionsMenu() : find<QMenu>(QLatin1String(name));
        w->menuBar()->setActiveAction(m->menuAction());
        QTRY_VERIFY(m->isVisible());
        m->close();
        QTRY_VERIFY(!m->isVisible());
    }
};

// Most of the list's commands are on most of the time, so a row names those off: the buttons and
// the worksheet's print option off (by their own state) | the menus and items off | the calendar
// and the panels shown | the focus.
QString commands(const ToDo &t)
{
    const auto off = [&](const QString &name) { return !ownEnabled(t.find(name)); };
    const QStringList buttons = namesWhere({"Command1_1", "Command1_2", "Command1_3", "Command1_6", "Command1_4",
                                            "Command1_5", "Command6", "Command1_0", "SSCheck81"},
                                           off);
    QStringList items = namesWhere({"mO", "mE1", "mU"}, [&](const QString &name) {
        return !(name == QLatin1String("mO") ? t.w->optionsMenu() : t.find<QMenu>(name))->menuAction()->isEnabled();
    });
    items << namesWhere({"mOBC", "mOTC", "mODel", "mOCl", "mOIN", "mOW", "mOPrt", "mOS", "mOSpell", "mECopy", "mUB",
                         "mUR", "mUExcel"},
                        [&](const QString &name) { return !t.action(name)->isEnabled(); });
    const QStringList shown = namesWhere({"MonthView1", "SSPanel2", "SSPanel80", "SSPanel4"},
                                         [&](const QString &name) { return t.find(name)->isVisible(); });
    return commandRow({buttons, items, shown, {focusName()}});
}

using Step = WalkStep<ToDo>;

void walk(TestEnvironment &env, const QList<Step> &steps)
{
    ToDo t;
    QVERIFY(t.openAt(13));
    walkCommands<ToDo>(t, env, steps, [&] { return commands(t); });
}

void none(ToDo &, TestEnvironment &) {}

} // namespace

class TestToDoCommands : public QObject {
    Q_OBJECT
private slots:
    void init() { ToDo1::vars() = ToDoVariables(); }

    // The entry box's two buttons follow what it holds; a chosen item cell offers its row's
    // deletion; a change gives Save and Clear Grid back when a button takes the focus.
    void entryAndNames()
    {
        TestEnvironment env;
        QVERIFY(WriteTestFile(env.programFile(QStringLiteral("TODONAME.FIL")), "\"Desk\"\r\n\"Apple\"\r\n"));
        walk(env, {
                      {"opened on an empty list",
                       "Command1_1 Command1_2 Command1_3 Command1_6 Command1_5 | mODel mOCl mOS | | Command1_0",
                       none},
                      {"a name typed", "Command1_1 Command1_3 Command1_6 Command1_5 | mODel mOCl mOS | | Command1_0",
                       [](ToDo &t, TestEnvironment &) { QTest::keyClicks(t.entry(), QStringLiteral("Dentist")); }},
                      {"added to the list",
                       "Command1_1 Command1_2 Command1_3 Command1_6 Command1_5 | mODel mOCl mOS | | Command1_0",
                       [](ToDo &t, TestEnvironment &) { t.command(2)->click(); }},
                      {"a remembered name picked", "Command1_3 Command1_6 Command1_5 | mODel mOCl mOS | | Command1_0",
                       [](ToDo &t, TestEnvironment &) {
                           emit t.find<QComboBox>(QStringLiteral("Combo1"))->textActivated(QStringLiteral("Desk"));
                       }},
                      {"its name deleted",
                       "Command1_1 Command1_2 Command1_3 Command1_6 Command1_5 | mODel mOCl mOS | | Command1_0",
                       [](ToDo &t, TestEnvironment &) { t.command(1)->click(); }},
                      {"an item cell chosen", "Command1_1 Command1_2 Command1_6 Command1_5 | mOCl mOS | | VSGd1",
                       [](ToDo &t, TestEnvironment &) { t.click(1, 1); }},
                      {"the Options menu", "Command1_1 Command1_2 Command1_6 Command1_5 | mOCl mOS | | VSGd1",
                       [](ToDo &t, TestEnvironment &) { t.openMenu("mO"); }},
                      {"a date cell chosen", "Command1_1 Command1_2 | | MonthView1 | Command1_4",
                       [](ToDo &t, TestEnvironment &) { t.click(1, 2); }},
                      {"an item typed into the grid", "Command1_1 Command1_2 | | | ",
                       [](ToDo &t, TestEnvironment &) {
                           t.click(2, 1);
                           t.grid()->setFocus();
                           for (QChar ch : QStringLiteral("Gym"))
                               QTest::keyClicks(QApplication::focusWidget(), QString(ch));
                           QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                       }},
                      {"the row deleted", "Command1_1 Command1_2 Command1_3 | mODel | | Command1_0",
                       [](ToDo &t, TestEnvironment &e) {
                           t.click(1, 1);
                           e.dialogs->expectMessage(
                               QStringLiteral("Delete Activity and Dates for - \rDentist, ") + t.grid()->textAt(1, 2)
                                   + QLatin1Char('?'),
                               QStringLiteral("Delete Row"), kQuestionNoDefault, AnswerYes);
                           t.command(3)->click();
                       }},
                      {"the Options menu again", "Command1_1 Command1_2 Command1_3 | mODel mOIN | | Command1_0",
                       [](ToDo &t, TestEnvironment &) { t.openMenu("mO"); }},
                      {"the Edit and Utilities menus", "Command1_1 Command1_2 Command1_3 | mODel mOIN | | Command1_0",
                       [](ToDo &t, TestEnvironment &) {
                           t.openMenu("mE1");
                           t.openMenu("mU");
                       }},
                  });
    }

    // Save and Clear Grid go off when the activation finds the first row empty; a key typed into
    // a cell gives all four back.
    void saveAndClearAfterTyping()
    {
        TestEnvironment env;
        walk(env, {
                      {"opened on an empty list",
                       "Command1_1 Command1_2 Command1_3 Command1_6 Command1_5 | mODel mOCl mOS | | Command1_0",
                       none},
                      {"sorted by the item heading",
                       "Command1_1 Command1_2 Command1_3 Command1_6 Command1_5 | mODel mOCl mOS | | VSGd1",
                       [](ToDo &t, TestEnvironment &) { t.clickHeading(1); }},
                      {"a key typed into a cell", "Command1_1 Command1_2 | | | ",
                       [](ToDo &t, TestEnvironment &) {
                           t.click(1, 1);
                           t.grid()->setFocus();
                           QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("G"));
                           QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                       }},
                  });
    }

    // A deleted row gives the Save button back alone; a button that takes the focus after a
    // change gives all four.
    void saveAfterADeletedRow()
    {
        TestEnvironment env;
        QVERIFY(WriteTestFile(env.programFile(QStringLiteral("TODOActv.FIL")),
                              "\"\",\"\",\"\"\r\n\"Swim\",\"\",\"\"\r\n"));
        walk(env, {
                      {"opened with the first row empty",
                       "Command1_1 Command1_2 Command1_3 Command1_6 Command1_5 | mODel mOCl mOS | | Command1_0",
                       none},
                      // From the menu, with the focus already on Exit.
                      {"the second row deleted",
                       "Command1_1 Command1_2 Command1_3 Command1_6 | mODel mOCl mOS | | Command1_0",
                       [](ToDo &t, TestEnvironment &e) {
                           t.click(2, 1);
                           t.command(0)->setFocus();
                           e.dialogs->expectMessage(QStringLiteral("Delete Activity and Dates for - \rSwim, ?"),
                                                    QStringLiteral("Delete Row"), kQuestionNoDefault, AnswerYes);
                           t.trigger("mODel");
                       }},
                      {"a button takes the focus", "Command1_1 Command1_2 Command1_3 | mODel | | Command1_4",
                       [](ToDo &t, TestEnvironment &) { t.command(4)->setFocus(); }},
                  });
    }

    // The print preview takes the menus, and the worksheet its "As of" option; the export panel
    // and the selector lie over the list without changing what is on offer.
    void printExportAndSelector()
    {
        TestEnvironment env;
        QVERIFY(WriteTestFile(env.programFile(QStringLiteral("TODOActv.FIL")), "\"Swim\",\"\",\"\"\r\n"));
        walk(env, {
                      {"opened on a list", "Command1_1 Command1_2 Command1_3 | mODel | | Command1_0", none},
                      {"printed", "Command1_1 Command1_2 Command1_3 | mO mE1 mODel | SSPanel80 | SSCommand80_2",
                       [](ToDo &t, TestEnvironment &) { t.command(4)->click(); }},
                      {"the preview cancelled", "Command1_1 Command1_2 Command1_3 | mODel | | Command1_0",
                       [](ToDo &t, TestEnvironment &) { t.button(QStringLiteral("SSCommand80_2"))->click(); }},
                      {"the worksheet",
                       "Command1_1 Command1_2 Command1_3 SSCheck81 | mO mE1 mODel | SSPanel80 | SSCommand80_2",
                       [](ToDo &t, TestEnvironment &) { t.trigger("mOW"); }},
                      {"its preview closed by Esc", "Command1_1 Command1_2 Command1_3 | mODel | | Command1_0",
                       [](ToDo &t, TestEnvironment &) { t.key(Qt::Key_Escape); }},
                      {"printed from the menu",
                       "Command1_1 Command1_2 Command1_3 | mO mE1 mODel | SSPanel80 | SSCommand80_2",
                       [](ToDo &t, TestEnvironment &) { t.trigger("mOPrt"); }},
                      {"the export panel over the preview",
                       "Command1_1 Command1_2 Command1_3 | mO mE1 mODel | SSPanel2 SSPanel80 | Text3",
                       [](ToDo &t, TestEnvironment &) { t.trigger("mUExcel"); }},
                      {"both closed by Esc", "Command1_1 Command1_2 Command1_3 | mODel | | Command1_0",
                       [](ToDo &t, TestEnvironment &) {
                           t.key(Qt::Key_Escape);
                           t.key(Qt::Key_Escape);
                       }},
                      {"the selector", "Command1_1 Command1_2 Command1_3 | mODel | SSPanel4 | Image3_0",
                       [](ToDo &t, TestEnvironment &) { t.trigger("mOBC"); }},
                      {"the selector closed by Esc", "Command1_1 Command1_2 Command1_3 | mODel | | Command1_0",
                       [](ToDo &t, TestEnvironment &) { t.key(Qt::Key_Escape); }},
                      {"an empty list printed", "Command1_1 Command1_2 Command1_3 | mODel | | Command1_0",
                       [](ToDo &t, TestEnvironment &e) {
                           t.grid()->setTextAt(1, 1, QString());
                           e.dialogs->expectMessage(QStringLiteral("There are currently No Entries to Print!"),
                                                    QStringLiteral("Print"), 64);
                           t.trigger("mOPrt");
                       }},
                  });
    }

    // A restore that rewrote the list loads the window again.
    void restore()
    {
        TestEnvironment env;
        QVERIFY(WriteTestFile(env.programFile(QStringLiteral("TODOActv.FIL")), "\"Swim\",\"\",\"\"\r\n"));
        walk(env, {
                      {"opened on a list", "Command1_1 Command1_2 Command1_3 | mODel | | Command1_0",
                       [](ToDo &t, TestEnvironment &e) {
                           t.backup = std::make_unique<FakeBackup>();
                           t.backup->setStep([dir = e.programDir()] {
                               QVERIFY(WriteTestFile(dir + QStringLiteral("/TODOActv.FIL"), "\"\",\"\",\"\"\r\n"));
                           });
                       }},
                      {"an item cell chosen", "Command1_1 Command1_2 | | | VSGd1",
                       [](ToDo &t, TestEnvironment &) { t.click(1, 1); }},
                      {"restored", "Command1_1 Command1_2 | | | -",
                       [](ToDo &t, TestEnvironment &) {
                           t.trigger("mUR");
                           runPostedEvents();
                       }},
                  });
    }
};

QTEST_MAIN(TestToDoCommands)
#include "tst_todo_commands.moc"
