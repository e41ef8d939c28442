// Every question of the program that offers Yes and No only, raised as a user raises it: Esc and
// the title bar's close box leave it on show (the Dialogs fake answers them as the real box does),
// and the Yes given afterwards is acted on. The colour question on the way out of each window is
// walked the same way by the window catalogue's test.
#include "activities/crossword/crossword_window.h"
#include "activities/quotes/hall_of_fame.h"
#include "activities/quotes/quotes_window.h"
#include "fakes.h"
#include "test_files.h"
#include "window_helpers.h"
#include "platform/grid/flex_grid.h"
#include "platform/widgets/month_view.h"
#include "plus/birthyear/birthyear_window.h"
#include "plus/calendar/calendar_window.h"
#include "plus/planner/planner_window.h"
#include "plus/todo/todo_window.h"
#include "shared/hinfo1.h"
#include "core/planner_year_file.h"
#include "shared/setting_records.h"
#include "core/settings_store.h"
#include "shared/window_registry.h"
#include "shell/sound_information.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <functional>

namespace {

void typeInto(QWidget *box, const QString &text)
{
    box->setFocus();
    QTest::keyClicks(box, text);
}

// The day shown in the planner when the tests start (the fake clock's March 14, 2026).
std::optional<PlannerDayRecord> savedDay()
{
    // Returns the day only when it was read and reports itself saved, so a day that was never
    // written and one read back unsaved both count as absent, and the Yes checks pass only once
    // Yes has stored the day.
    auto day = ReadPlannerDay(2026, PlannerDayKey(QDate(2026, 3, 14)));
    return day && day->isSaved() ? day : std::nullopt;
}

// A crossword drawn and in use.
Form25 *crosswordInUse(WindowFixture &p)
{
    // Gives null when the opened window is not a Form25; callers then call nothing, so no question
    // is raised and the test fails at allUsed.
    auto *w = qobject_cast<Form25 *>(p.open(2));
    if (w) {
        // The two clicks run in this order before the caller asks its question.
        childNamed<QPushButton>(w, "Command1")->click();
        childNamed<QPushButton>(w, "Command5")->click();
    }
    return w;
}

Form25 *crossword()
{
    // Looks the window up again by object name, so the Yes checks can still reach it after ask has
    // returned; each check first guards against a null result.
    return qobject_cast<Form25 *>(WindowRegistry::find(QStringLiteral("Form25")));
}

// One table row. The row's text, title and style are passed unchanged to all three messages the
// test expects, so each must match what the window's question shows.
struct Question {
    const char *name;
    QString text;
    QString title;
    int style;
    // The user's steps that ask the question, in the started program.
    std::function<void(WindowFixture &, TestEnvironment &)> ask;
    // What Yes left behind.
    std::function<bool(TestEnvironment &)> yesTaken;
};

const QList<Question> &questions()
{
    // Built once on the first call; the data function and the test both read it by index, so every
    // row number stays stable between them.
    static const QList<Question> table{
        {"planner: save an empty day", QStringLiteral("There are currently No Entries to Save!\rSave anyway?"),
         QStringLiteral("Save"), StyleYesNo | IconInformation | DefaultSecond,
         [](WindowFixture &p, TestEnvironment &) { childNamed<QPushButton>(p.open(12), "Command1")->click(); },
         [](TestEnvironment &) { return bool(savedDay()); }},
        {"planner: another day picked", QStringLiteral("Save changes/entries before next action?"),
         QStringLiteral("Daily Planner"), StyleYesNo | IconQuestion,
         [](WindowFixture &p, TestEnvironment &) {
             ActivityWindow *w = p.open(12);
             typeInto(childNamed(w, "Text2_0"), QStringLiteral("Piano lesson"));
             auto *calendar = childNamed<MonthView>(w, "MonthView1");
             // The signal is emitted by hand after the date is set, so the window reacts to the
             // new day however setSelectedDate behaves.
             calendar->setSelectedDate(QDate(2026, 3, 15));
             emit calendar->selectionChanged(QDate(2026, 3, 15));
         },
         [](TestEnvironment &) { return savedDay() && savedDay()->entry(1) == QLatin1String("Piano lesson"); }},
        {"planner: its close box", QStringLiteral("Save changes/entries before exiting?"), QStringLiteral("Daily Planner"),
         StyleYesNo | IconQuestion,
         [](WindowFixture &p, TestEnvironment &) {
             ActivityWindow *w = p.open(12);
             typeInto(childNamed(w, "Text2_0"), QStringLiteral("Swim"));
             w->close();
         },
         [](TestEnvironment &) { return savedDay() && savedDay()->entry(1) == QLatin1String("Swim"); }},
        {"to do list: its close box", QStringLiteral("Save changes made to To Do Grid before exiting?"),
         QStringLiteral("To Do List"), StyleYesNo | IconQuestion,
         [](WindowFixture &p, TestEnvironment &) {
             auto *w = qobject_cast<ToDo1 *>(p.open(13));
             // The cell is filled in code rather than typed, so the changed flag on the next line
             // is set beside it.
             w->findChild<FlexGrid *>(QStringLiteral("VSGd1"))->setTextAt(1, 1, QStringLiteral("Dentist"));
             ToDo1::vars().GridChanged = 1;
             w->close();
         },
         [](TestEnvironment &env) {
             // The saved file's first field is the edited cell, written in quotes.
             return ReadTestFile(env.programFile(QStringLiteral("TODOActv.FIL"))).startsWith("\"Dentist\"");
         }},
        {"calendar maker: delete the month", QStringLiteral("Delete March 2026 calendar entries and file?"),
         QStringLiteral("Save Option"), StyleYesNo | IconQuestion | DefaultSecond,
         [](WindowFixture &p, TestEnvironment &env) {
             ActivityWindow *w = p.open(15);
             QTest::keyClicks(childNamed(w, "Text1_0"), QStringLiteral("Dentist"));
             childNamed<QPushButton>(w, "Command2")->click();
             // A QVERIFY failure here returns only from this lambda, not from the test. The test
             // then fails later, at allUsed or at the Yes check. Checking that the month file
             // exists first means its absence afterwards can only come from Yes.
             QVERIFY(QFile::exists(env.programFile(QStringLiteral("202603.Fil"))));
             childNamed<QAction>(w, "mODel")->trigger();
         },
         [](TestEnvironment &env) { return !QFile::exists(env.programFile(QStringLiteral("202603.Fil"))); }},
        {"birthyear: the year box while editing", QStringLiteral("Save Input or Changes made to 1950?"),
         QStringLiteral("Kestrova"), StyleYesNo | IconQuestion,
         [](WindowFixture &p, TestEnvironment &env) {
             QByteArray texts;
             // Writes 126 records of 1100 bytes each: a 500-byte field starting "S<n>", then a
             // 600-byte field starting "L<n>", both padded with blanks.
             for (int n = 1; n <= 126; ++n)
                 texts += ("S" + QByteArray::number(n)).leftJustified(500, ' ')
                          + ("L" + QByteArray::number(n)).leftJustified(600, ' ');
             QVERIFY(WriteTestFile(env.programFile(QStringLiteral("Bhday1.FIL")), texts));
             ActivityWindow *w = p.open(9);
             auto *year = childNamed<QComboBox>(w, "Combo1");
             year->lineEdit()->setText(QStringLiteral("1950"));
             QTest::keyClick(year, Qt::Key_Return);
             childNamed<QPushButton>(w, "Command6")->click();
             childNamed<QPushButton>(w, "Command2")->click();
             QTest::keyClicks(childNamed(w, "Text1"), QStringLiteral("+"));
             // A mouse click on the year box after the "+" edit is the step that raises the
             // question.
             QTest::mouseClick(year, Qt::LeftButton);
         },
         [](TestEnvironment &env) {
             // Record 51 starts at 50 × 1100 = 55000. Its first four bytes read "S51+" only if the
             // typed "+" was saved into that record's first field.
             return ReadTestFile(env.programFile(QStringLiteral("Bhday1.FIL"))).mid(50 * 1100, 4) == "S51+";
         }},
        {"crossword: word help", QStringLiteral("Are you sure you really\rwant to see this word?\rYou have 3 Helps left!"),
         QStringLiteral("Word Help"), StyleYesNo | IconStop | DefaultSecond,
         [](WindowFixture &p, TestEnvironment &) {
             // Does nothing when the crossword did not open, leaving the expected messages unused.
             if (Form25 *w = crosswordInUse(p))
                 w->GiveWordHelp();
         },
         [](TestEnvironment &) { return crossword() && crossword()->round().WordHelpsLeft == 2; }},
        {"crossword: view the puzzle words",
         QStringLiteral("Are you giving up and\rdo you really want to see\rall of the puzzle words?"),
         QStringLiteral("View Puzzle Words"), StyleYesNo | IconStop | DefaultSecond,
         [](WindowFixture &p, TestEnvironment &) {
             if (Form25 *w = crosswordInUse(p))
                 w->RevealAllWords();
         },
         [](TestEnvironment &) { return crossword() && !crossword()->menuItem(QStringLiteral("mOEnd"))->isEnabled(); }},
        {"famous quotes: delete the hall of fame",
         QStringLiteral("Do you Really Want to Delete\rAll Hall of Fame Entries!"),
         QStringLiteral("Hall of Fame Entries"), StyleYesNo | IconStop | DefaultSecond,
         [](WindowFixture &p, TestEnvironment &) {
             // A failed write returns from this lambda only, and the test then fails at the
             // allUsed check.
             QVERIFY(HallOfFame::WriteRecord(1, QStringLiteral("FIRST#1000:03")));
             qobject_cast<Form44 *>(p.open(3))->DeleteAllEntries();
         },
         [](TestEnvironment &) { return !HallOfFame::ReadRecord(1).startsWith(QLatin1String("FIRST")); }},
        {"sound information: save", QStringLiteral("Sound Settings are:\rIf  Correct: Beep\rIf Incorrect: None\r\rSave Settings?"),
         QStringLiteral("Sound Settings"), StyleYesNo | IconQuestion,
         [](WindowFixture &, TestEnvironment &) {
             // Created and shown directly, outside the window fixture.
             auto *w = new Form2;
             w->show();
             QVERIFY(QTest::qWaitForWindowExposed(w));
             w->option(Form2::Correct, Form2::OptionBeep)->click();
             w->option(Form2::Incorrect, Form2::OptionNone)->click();
             // A mouse click rather than click(), as a user presses the button.
             QTest::mouseClick(childNamed<QPushButton>(w, "Command1"), Qt::LeftButton);
         },
         [](TestEnvironment &) { return ReadTextSetting(Settings::CorrectSoundSetting) == QStringLiteral("10"); }},
    };
    return table;
}

} // namespace

class TestYesNoQuestions : public QObject {
    Q_OBJECT
private slots:
    // One data row per table entry, tagged by its name, with the row index as the only column.
    void escAndTheCloseBoxLeaveItOnShow_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < questions().size(); ++i)
            QTest::newRow(questions().at(i).name) << i;
    }
    void escAndTheCloseBoxLeaveItOnShow()
    {
        QFETCH(int, row);
        const Question &q = questions().at(row);
        // A fresh environment and fixture for each row, so the files and windows of one question
        // do not carry over into the next.
        TestEnvironment env;
        WindowFixture p;
        // Esc, then the close box: the box stays; then Yes.
        env.dialogs->expectMessage(q.text, q.title, q.style, DismissBox);
        env.dialogs->expectMessage(q.text, q.title, q.style, DismissBox);
        env.dialogs->expectMessage(q.text, q.title, q.style, AnswerYes);
        q.ask(p, env);
        // Polls while processing events, so questions raised from queued events after ask returns
        // are still answered.
        QTRY_VERIFY(env.dialogs->allUsed());
        // One showing with two dismissals that kept it open: Esc and the close box did not end the
        // question.
        QCOMPARE(env.dialogs->shown.size(), 1);
        QCOMPARE(env.dialogs->stayedOpen.size(), 2);
        // Runs only after all three answers have been used, so it checks the effect of the final
        // Yes.
        QVERIFY(q.yesTaken(env));
    }
};

// Creates the application and runs each slot; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_MAIN(TestYesNoQuestions)
#include "tst_yes_no_questions.moc"
