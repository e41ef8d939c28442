// The Daily Planner: which commands are on offer at each point. Walks through the day page
// (typing, a picked time, Save, Clear, other days), the month view with the grid background
// selector and its printout, copy and paste of days, the calendar options, the day's print
// preview, the spelling check, a year file that cannot be read and the backup hand-over pin down
// every button and menu item that comes and goes, the panels over the day, View Entire Month's
// check and the control with the focus.
#include "command_walk.h"
#include "planner_fixture.h"

#include <QDir>
#include <QMenu>

#include <memory>

namespace {

const QString kTitle = QStringLiteral("Daily Planner");
const QString kNextQuestion = QStringLiteral("Save changes/entries before next action?");
const QString kSpellingEnded =
    QStringLiteral("Spelling Check has been canceled or has reached the end of your entries");
const QDate kToday(2026, 3, 14);

// Most of the planner's commands are on most of the time, so a row names those off: the buttons
// off (by their own state), and "boxes" while the entry boxes take no typing | the menus and
// items off | the panels and the time picker shown | the items checked | the focus.
QString commands(const Planner &p)
{
    const auto off = [&](const QString &name) { return !ownEnabled(p.find(name)); };
    QStringList buttons = namesWhere({"Command4", "Command3", "Command7", "Command1", "Command8", "Command2",
                                      "Command6", "Command5", "Command14"},
                                     off);
    if (off(QStringLiteral("Text1_0")) || off(QStringLiteral("Text2_13")))
        buttons << QStringLiteral("boxes");
    QStringList items = namesWhere({"mO", "mE1", "mU"}, [&](const QString &name) {
        return !(name == QLatin1String("mO") ? p.w->optionsMenu() : p.find<QMenu>(name))->menuAction()->isEnabled();
    });
    items << namesWhere({"mOGrid", "mOTC", "mOV", "mOClr", "mOP", "mOS", "mOSpell", "mOCal", "mECopy", "mECopyDay",
                         "mEPaste", "mUB", "mUR"},
                        [&](const QString &name) { return !p.action(qPrintable(name))->isEnabled(); });
    const QStringList shown = namesWhere({"SSPanel3", "SSPanel6", "SSPanel80", "SSPanel7", "Combo1"},
                                         [&](const QString &name) { return p.find(name)->isVisible(); });
    const auto checked = [&](const QString &name) { return p.action(qPrintable(name))->isChecked(); };
    return commandRow({buttons, items, shown, namesWhere({"mOV"}, checked), {focusName()}});
}

struct PlannerWalk : Planner {
    // The backup window's stand-in, made once the program runs.
    std::unique_ptr<FakeBackup> backup;
    void click(const char *name) const { button(name)->click(); }
    void trigger(const char *name) const { action(name)->trigger(); }
    void key(Qt::Key k) const { QTest::keyClick(QApplication::focusWidget(), k); }
    // The menu's opener sets its items.
    void openUtilities() const { emit find<QMenu>(QStringLiteral("mU"))->aboutToShow(); }
};

using Step = WalkStep<PlannerWalk>;

void walk(TestEnvironment &env, const QList<Step> &steps)
{
    PlannerWalk p;
    QVERIFY(p.openPlanner());
    walkCommands<PlannerWalk>(p, env, steps, [&] { return commands(p); });
}

void none(PlannerWalk &, TestEnvironment &) {}

} // namespace

class TestPlannerCommands : public QObject {
    Q_OBJECT
private slots:
    // Typing and a picked time give every day command; Clear follows the day as stored.
    void dayPage()
    {
        TestEnvironment env;
        walk(env, {
                      {"opened on a day never saved", "Command3 | mOGrid mOClr mEPaste | | | Text2_0", none},
                      {"typed", "| mOGrid mEPaste | | | Text2_0",
                       [](PlannerWalk &p, TestEnvironment &) { p.type(p.entry(0), QStringLiteral("Dentist")); }},
                      {"saved", "| mOGrid mEPaste | | | Command2",
                       [](PlannerWalk &p, TestEnvironment &) { p.click("Command1"); }},
                      {"a time picked", "| mOGrid mEPaste | | | Text2_1",
                       [](PlannerWalk &p, TestEnvironment &) {
                           p.time(1)->setFocus();
                           emit p.picker()->activated(p.picker()->findText(QStringLiteral("9:30 AM")));
                       }},
                      {"cleared", "| mOGrid mEPaste | | | Command2",
                       [](PlannerWalk &p, TestEnvironment &e) {
                           e.dialogs->expectMessage(QStringLiteral("Clear all Entries for March 14, 2026?"),
                                                    QStringLiteral("Clear Entries"), 35, AnswerYes);
                           p.click("Command3");
                       }},
                      {"another day, unsaved", "Command3 | mOGrid mOClr mEPaste | | | Command4",
                       [](PlannerWalk &p, TestEnvironment &e) {
                           e.dialogs->expectMessage(kNextQuestion, kTitle, 36, AnswerNo);
                           p.pick(kToday.addDays(1));
                       }},
                      {"the saved day again", "| mOGrid mEPaste | | | Command4",
                       [](PlannerWalk &p, TestEnvironment &) { p.pick(kToday); }},
                      {"saved from the menu", "| mOGrid mEPaste | | | Command2",
                       [](PlannerWalk &p, TestEnvironment &) { p.trigger("mOS"); }},
                  });
    }

    // The month view takes the day's Save, Clear, Copy all and Paste; its selector and printout
    // come and go over it; Paste comes back with the day page.
    void monthView()
    {
        TestEnvironment env;
        storeDay(kToday, {{2, QStringLiteral("Dentist")}});
        walk(env, {
                      {"opened on a saved day", "| mOGrid mEPaste | | | Text2_0", none},
                      {"the day copied", "| mOGrid | | | Text2_0",
                       [](PlannerWalk &p, TestEnvironment &) { p.trigger("mECopyDay"); }},
                      {"the month shown", "| mOClr mOS mECopyDay mEPaste | SSPanel3 | mOV | VSGd1",
                       [](PlannerWalk &p, TestEnvironment &) { p.click("Command4"); }},
                      {"the selector opened", "| mOClr mOS mECopyDay mEPaste | SSPanel3 SSPanel7 | mOV | Image3_0",
                       [](PlannerWalk &p, TestEnvironment &) { p.trigger("mOGrid"); }},
                      {"the selector closed by Esc", "| mOClr mOS mECopyDay mEPaste | SSPanel3 | mOV | VSGd1",
                       [](PlannerWalk &p, TestEnvironment &) { p.key(Qt::Key_Escape); }},
                      {"the month printed",
                       "| mO mE1 mOClr mOS mECopyDay mEPaste | SSPanel3 SSPanel80 | mOV | SSCommand80_2",
                       [](PlannerWalk &p, TestEnvironment &) { p.click("Command6"); }},
                      {"its preview cancelled", "| mOClr mOS mECopyDay mEPaste | SSPanel3 | mOV | Command2",
                       [](PlannerWalk &p, TestEnvironment &) { p.click("SSCommand80_2"); }},
                      {"the month closed from the menu", "| mOGrid | | | Command2",
                       [](PlannerWalk &p, TestEnvironment &) { p.trigger("mOV"); }},
                      {"another day, pasted", "| mOGrid | | | Command4",
                       [](PlannerWalk &p, TestEnvironment &) {
                           p.pick(kToday.addDays(2));
                           p.trigger("mEPaste");
                       }},
                      {"the month after a question", "| mOClr mOS mECopyDay mEPaste | SSPanel3 | mOV | VSGd1",
                       [](PlannerWalk &p, TestEnvironment &e) {
                           e.dialogs->expectMessage(kNextQuestion, kTitle, 36, AnswerNo);
                           p.trigger("mOV");
                       }},
                      {"a correction under the month view", "| mECopyDay mEPaste | SSPanel3 | mOV | Command2",
                       [](PlannerWalk &p, TestEnvironment &e) {
                           DayBoxes boxes;
                           boxes.entries[3] = QStringLiteral("teh dentist");
                           p.w->setBoxes(boxes);
                           e.dialogs->expectMessage(kSpellingEnded, QStringLiteral("Spelling Check"), 64);
                           p.trigger("mOSpell");
                       }},
                      {"the month closed by Esc", "Command3 | mOGrid mOClr | | | Command2",
                       [](PlannerWalk &p, TestEnvironment &) { p.key(Qt::Key_Escape); }},
                      {"an empty day copied", "Command3 | mOGrid mOClr mEPaste | | | Command2",
                       [](PlannerWalk &p, TestEnvironment &e) {
                           e.dialogs->expectMessage(QStringLiteral("No Entries to Copy have been found!"),
                                                    QStringLiteral("Copy all entries for pasteing to another day"), 64);
                           p.trigger("mECopyDay");
                       }},
                  });
    }

    // The calendar options and the day's print preview each take the menus while they show; the
    // spelling check's corrections give the day commands as typing does.
    void optionsPrintAndSpelling()
    {
        TestEnvironment env;
        storeDay(kToday, {{2, QStringLiteral("Dentist")}});
        walk(env, {
                      {"opened on a saved day", "| mOGrid mEPaste | | | Text2_0", none},
                      {"the calendar options", "| mO mOGrid mECopy mEPaste | SSPanel6 | | SSOption2_0",
                       [](PlannerWalk &p, TestEnvironment &) { p.trigger("mOCal"); }},
                      {"the options closed", "| mOGrid mEPaste | | | Command2",
                       [](PlannerWalk &p, TestEnvironment &) { p.click("Command14"); }},
                      {"the day printed", "| mO mE1 mOGrid mEPaste | SSPanel80 | | SSCommand80_2",
                       [](PlannerWalk &p, TestEnvironment &) { p.click("Command7"); }},
                      {"its preview closed by Esc", "| mOGrid mEPaste | | | Command2",
                       [](PlannerWalk &p, TestEnvironment &) { p.key(Qt::Key_Escape); }},
                      {"an empty day printed from the menu", "Command3 | mOGrid mOClr mEPaste | | | Command4",
                       [](PlannerWalk &p, TestEnvironment &e) {
                           p.pick(kToday.addDays(1));
                           e.dialogs->expectMessage(QStringLiteral("There are currently No Entries to Print!"),
                                                    QStringLiteral("Print"), 64);
                           p.trigger("mOP");
                       }},
                      {"a typo corrected", "| mOGrid mEPaste | | | Command2",
                       [](PlannerWalk &p, TestEnvironment &e) {
                           DayBoxes boxes;
                           boxes.entries[3] = QStringLiteral("teh dentist");
                           p.w->setBoxes(boxes);
                           e.dialogs->expectMessage(kSpellingEnded, QStringLiteral("Spelling Check"), 64);
                           p.click("Command8");
                       }},
                  });
    }

    // A year file that cannot be read takes the day commands until a box is typed into; the
    // Utilities menu offers a backup only of a year file that holds something.
    void unreadableYear()
    {
        TestEnvironment env;
        QVERIFY(QDir(env.programDir()).mkdir(PlannerYearFileName(2026)));
        env.dialogs->expectMessage(QStringLiteral("The file  2026.Cal could not be read.\rNot a regular file."), kTitle,
                                   16);
        walk(env, {
                      {"opened", "Command4 Command3 Command1 | mOGrid mOV mOClr mOS mECopy mEPaste | | | Text2_0",
                       none},
                      {"the calendar options opened and closed",
                       "Command4 Command3 Command1 | mOGrid mOV mOClr mOS mEPaste | | | Command2",
                       [](PlannerWalk &p, TestEnvironment &) {
                           p.trigger("mOCal");
                           p.click("Command14");
                       }},
                      {"a day of a readable year",
                       "Command4 Command3 Command1 | mOGrid mOV mOClr mOS mEPaste | | | Command2",
                       [](PlannerWalk &p, TestEnvironment &) { p.pick(QDate(2025, 6, 2)); }},
                      {"the Utilities menu",
                       "Command4 Command3 Command1 | mOGrid mOV mOClr mOS mEPaste mUB | | | Command2",
                       [](PlannerWalk &p, TestEnvironment &) { p.openUtilities(); }},
                      {"typed", "| mOGrid mEPaste mUB | | | Text2_0",
                       [](PlannerWalk &p, TestEnvironment &) { p.type(p.entry(0), QStringLiteral("x")); }},
                      {"saved, the Utilities menu", "| mOGrid mEPaste | | | Command2",
                       [](PlannerWalk &p, TestEnvironment &) {
                           p.click("Command1");
                           p.openUtilities();
                       }},
                  });
    }

    // The window's Load again after a restore, the day loaded again after a backup.
    void backupAndRestore()
    {
        TestEnvironment env;
        storeDay(kToday.addDays(3), {{1, QStringLiteral("Swim")}});
        walk(env, {
                      {"opened", "Command3 | mOGrid mOClr mEPaste | | | Text2_0",
                       [](PlannerWalk &p, TestEnvironment &) { p.backup = std::make_unique<FakeBackup>(); }},
                      {"typed", "| mOGrid mEPaste | | | Text2_0",
                       [](PlannerWalk &p, TestEnvironment &) { p.type(p.entry(0), QStringLiteral("x")); }},
                      {"backed up after a question", "Command3 | mOGrid mOClr mEPaste | | | -",
                       [](PlannerWalk &p, TestEnvironment &e) {
                           e.dialogs->expectMessage(kNextQuestion, kTitle, 36, AnswerNo);
                           p.trigger("mUB");
                           runPostedEvents();
                       }},
                      {"a saved day", "| mOGrid mEPaste | | | -",
                       [](PlannerWalk &p, TestEnvironment &) { p.pick(kToday.addDays(3)); }},
                      {"restored", "Command3 | mOGrid mOClr mEPaste | | | -",
                       [](PlannerWalk &p, TestEnvironment &) {
                           p.trigger("mUR");
                           runPostedEvents();
                       }},
                  });
    }
};

QTEST_MAIN(TestPlannerCommands)
#include "tst_planner_commands.moc"
