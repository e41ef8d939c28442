// The To Do List's spelling check of its items: the built-in typos, the dialog's answers, the
// remembered names following a correction, Change All over the later rows, Cancel, the end
// messages and a missing dictionary.
#include "plus/todo/todo_window.h"
#include "fakes.h"
#include "test_files.h"
#include "window_helpers.h"
#include "platform/grid/flex_grid.h"
#include "platform/spelling/spell_checker.h"

#include <QAction>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The first message ends a run that neither reported nor changed a word. Every row below that
// finds or changes one expects the second.
const QString kNothingChanged = QStringLiteral("Spelling Check did not change or did not find any misspelled words!");
const QString kEnded = QStringLiteral("Spelling Check has been canceled or has reached the end of your entries");
const QString kTitle = QStringLiteral("Spelling Check");
// Names file whose entries follow a correction of an item.
const QString kNamesFile = QStringLiteral("TODONAME.FIL");

struct ToDoSpell : WindowFixture {
    QPointer<ToDo1> w;

    bool openList()
    {
        w = open<ToDo1>(13);
        return w;
    }
    FlexGrid *grid() const { return w->grid(); }
    // Writes column 1 of each listed row; other rows keep what they hold.
    void setItems(const QList<std::pair<int, QString>> &items) const
    {
        for (const auto &[row, text] : items)
            grid()->setTextAt(row, 1, text);
    }
    QString item(int row) const { return grid()->textAt(row, 1); }
    // Reads Combo1's entries in their shown order, for comparing with the names.
    QStringList listShown() const
    {
        auto *list = w->findChild<QComboBox *>(QStringLiteral("Combo1"));
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries << list->itemText(i);
        return entries;
    }
    // The button and the menu item below start the same check, so tests use either one.
    void runFromButton() const { w->findChild<QPushButton *>(QStringLiteral("Command6"))->click(); }
    void runFromMenu() const { w->findChild<QAction *>(QStringLiteral("mOSpell"))->trigger(); }
};

} // namespace

class TestToDoSpell : public QObject {
    Q_OBJECT
private slots:
    // Every word the checker reports counts, a change or not; the cut to 25 characters does not.
    void endMessageAndCancel_data()
    {
        QTest::addColumn<QStringList>("items"); // rows 1, 2, ...
        // Words the dialog must ask about, in order; each is paired by index with the answer in
        // answers.
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("message");
        // This item has 33 characters, so the grid keeps "Tidy the desk and the gar", its first
        // 25.
        const QString longItem = QStringLiteral("Tidy the desk and the garden shed");
        QTest::newRow("empty grid") << QStringList() << QStringList() << QList<int>() << QStringList() << kNothingChanged;
        QTest::newRow("long item cut, nothing found")
            << QStringList{longItem} << QStringList() << QList<int>() << QStringList{longItem.left(25)} << kNothingChanged;
        // Row 1 is empty, so the first question comes from row 2.
        QTest::newRow("words only ignored")
            << QStringList{QString(), QStringLiteral("Wrold fair"), QStringLiteral("Helo")}
            << QStringList{QStringLiteral("Wrold"), QStringLiteral("Helo")} << QList<int>{SpellIgnore, SpellIgnoreAll}
            << QStringList{QString(), QStringLiteral("Wrold fair"), QStringLiteral("Helo")} << kEnded;
        // Cancel at "Helo" ends the run: "wrld" later in row 2 and "Wrold" in row 3 are never
        // asked.
        QTest::newRow("cancel ends after the row in hand")
            << QStringList{QString(), QStringLiteral("Call Helo about wrld"), QStringLiteral("Wrold")}
            << QStringList{QStringLiteral("Helo")} << QList<int>{SpellCancel}
            << QStringList{QString(), QStringLiteral("Call Helo about wrld"), QStringLiteral("Wrold")} << kEnded;
    }
    void endMessageAndCancel()
    {
        QFETCH(QStringList, items);
        QFETCH(QStringList, asked);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, after);
        QFETCH(QString, message);
        TestEnvironment env;
        ToDoSpell t;
        QVERIFY(t.openList());
        for (int r = 0; r < items.size(); ++r)
            t.grid()->setTextAt(r + 1, 1, items.at(r));
        QList<int> rowsAsked;
        // Records the grid's current row each time the checker reports a word, showing which row
        // each question came from.
        connect(t.w->checker(), &SpellChecker::wordFound, t.w, [&] { rowsAsked << t.grid()->row(); });
        for (int i = 0; i < asked.size(); ++i)
            env.spellUi->expect(asked.at(i), answers.at(i), {}, i == 0);
        env.dialogs->expectMessage(message, kTitle, IconInformation);
        t.runFromButton();
        QVERIFY(env.spellUi->allUsed());
        QCOMPARE(rowsAsked.size(), asked.size());
        if (!asked.isEmpty()) {
            // Both rows with questions start in row 2, and help topic 5050 is recorded once.
            QCOMPARE(rowsAsked.first(), 2);
            QCOMPARE(env.help->topics, QList<int>{5050});
        }
        for (int r = 0; r < after.size(); ++r)
            QCOMPARE(t.item(r + 1), after.at(r));
        // No row is changed by the check here, so the changed mark stays 0.
        QCOMPARE(ToDo1::vars().GridChanged, 0);
        QCOMPARE(t.grid()->editMode(), int(FlexGrid::EditOnTypingOrClick));
    }

    // A typo is corrected without a dialog; the old name leaves the list and the new one is
    // added, unless it is a remembered name already (then the file stays as it was).
    void typoCorrectedAndNamesFollow_data()
    {
        QTest::addColumn<QByteArray>("namesBefore");
        QTest::addColumn<QStringList>("shownAfter");
        QTest::addColumn<QByteArray>("fileAfter");
        // "teh list" leaves the file and "the list" is appended after "Garden". The shown list
        // holds the names in order, "Garden" first.
        QTest::newRow("new name") << QByteArray("\"teh list\"\r\n\"Garden\"\r\n")
                                  << QStringList{"Garden", "the list"} << QByteArray("\"Garden\"\r\n\"the list\"\r\n");
        QTest::newRow("old name not remembered") << QByteArray("\"Garden\"\r\n")
                                                 << QStringList{"Garden", "the list"}
                                                 << QByteArray("\"Garden\"\r\n\"the list\"\r\n");
        // "The List" is already known in another case, so the file keeps "teh list" untouched.
        QTest::newRow("name known already")
            << QByteArray("\"The List\"\r\n\"teh list\"\r\n") << QStringList{"The List"}
            << QByteArray("\"The List\"\r\n\"teh list\"\r\n");
        // A file holding only the empty name ends with "the list" alone.
        QTest::newRow("only the empty name") << QByteArray("\"\"\r\n") << QStringList{"the list"}
                                             << QByteArray("\"the list\"\r\n");
    }
    void typoCorrectedAndNamesFollow()
    {
        QFETCH(QByteArray, namesBefore);
        QFETCH(QStringList, shownAfter);
        QFETCH(QByteArray, fileAfter);
        TestEnvironment env;
        // Written before the window opens, so the names are loaded at opening.
        QVERIFY(WriteTestFile(env.programFile(kNamesFile), namesBefore));
        ToDoSpell t;
        QVERIFY(t.openList());
        // "teh" is corrected with no dialog, since asked stays empty. "shopping" in row 7 is left
        // as typed.
        t.setItems({{5, QStringLiteral("teh list")}, {7, QStringLiteral("shopping")}});
        env.dialogs->expectMessage(kEnded, kTitle, IconInformation);
        t.runFromMenu();
        QVERIFY(env.spellUi->asked.isEmpty());
        QCOMPARE(t.item(5), QStringLiteral("the list"));
        QCOMPARE(t.item(7), QStringLiteral("shopping"));
        // A cell was changed by the correction, so the mark is 1.
        QCOMPARE(ToDo1::vars().GridChanged, 1);
        QCOMPARE(t.listShown(), shownAfter);
        QCOMPARE(ReadTestFile(env.programFile(kNamesFile)), fileAfter);
    }

    // Change All in row 5: rows 6 to 500 take the whole list of pairs (whole words, the case
    // rule, trimmed, cut to 25), rows before it are untouched, and the check goes on with row 6.
    void changeAllReachesTheLaterRowsOnly()
    {
        TestEnvironment env;
        // After the check "colr" is gone and "colorful and bright paint", the 30-character answer
        // cut to 25, is appended.
        QVERIFY(WriteTestFile(env.programFile(kNamesFile), "\"colr\"\r\n\"Dentist\"\r\n"));
        ToDoSpell t;
        QVERIFY(t.openList());
        const QString thirty = QStringLiteral("colorful and bright paint tins");
        // Thirty characters make sure the cut to 25 is exercised.
        QCOMPARE(thirty.size(), 30);
        t.setItems({{2, QStringLiteral("colr")},
                    {5, QStringLiteral("colr")},
                    {6, QStringLiteral("  tidy desk  ")},
                    {7, QStringLiteral("Colr teh,")},
                    {8, QStringLiteral("Helo")},
                    {9, QStringLiteral("Wrold")},
                    {10, QStringLiteral("i will call COLR")},
                    {500, QStringLiteral("colr")}});
        QList<int> rowsAsked;
        connect(t.w->checker(), &SpellChecker::wordFound, t.w, [&] { rowsAsked << t.grid()->row(); });
        // Row 2's "colr" is ignored and row 5's is changed to all. "Helo" in row 8 cancels, so
        // "Wrold" in row 9 is never asked.
        env.spellUi->expect(QStringLiteral("colr"), SpellIgnore);
        env.spellUi->expect(QStringLiteral("colr"), SpellChangeAll, thirty);
        env.spellUi->expect(QStringLiteral("Helo"), SpellCancel);
        env.dialogs->expectMessage(kEnded, kTitle, IconInformation);
        t.runFromButton();
        QVERIFY(env.spellUi->allUsed());
        // Rows 6 and 7 raise no question once Change All has applied to them.
        QCOMPARE(rowsAsked, (QList<int>{2, 5, 8}));
        QCOMPARE(t.item(2), QStringLiteral("colr"));
        QCOMPARE(t.item(5), thirty.left(25));
        QCOMPARE(t.item(6), QStringLiteral("tidy desk"));
        // "Colr" keeps its capital, giving "Colorful..."; the cut to 25 drops "tins teh,".
        QCOMPARE(t.item(7), (QStringLiteral("Colorful and bright paint tins teh,")).left(25));
        QCOMPARE(t.item(9), QStringLiteral("Wrold"));
        // "COLR" becomes "Colorful". "i will call " is 12 characters and "Colorful and " is 13,
        // making the 25 kept.
        QCOMPARE(t.item(10), QStringLiteral("i will call Colorful and "));
        QCOMPARE(t.item(500), thirty.left(25));
        // Only the row in hand's own change reaches the names.
        QCOMPARE(ReadTestFile(env.programFile(kNamesFile)),
                 QByteArray("\"Dentist\"\r\n\"colorful and bright paint\"\r\n"));
        QCOMPARE(ToDo1::vars().GridChanged, 1);
    }

    // At each question the grid's current cell, and the cell it shows marked, is the item asked
    // about, not the row the user had marked; that row is marked again once the check ends.
    void rowAskedAboutShowsMarked()
    {
        TestEnvironment env;
        ToDoSpell t;
        QVERIFY(t.openList());
        t.setItems({{2, QStringLiteral("Call the plumbr")}, {4, QStringLiteral("Water the plnts")},
                    {7, QStringLiteral("Clean garage")}});
        FlexGrid *grid = t.grid();
        // Gives the single selected cell as (column counting the fixed one, 1-based row), or a
        // null point unless exactly one cell is selected.
        const auto marked = [grid] {
            const QModelIndexList cells = grid->selectionModel()->selectedIndexes();
            return cells.size() == 1 ? QPoint(cells[0].column() + grid->fixedCols(), cells[0].row() + 1) : QPoint();
        };
        const auto current = [grid] {
            return QPoint(grid->currentIndex().column() + grid->fixedCols(), grid->currentIndex().row() + 1);
        };
        // Grid row 7 is model row 6, and grid column 1 is model column 1 less fixedCols.
        const QModelIndex row7 = grid->model()->index(7 - 1, 1 - grid->fixedCols());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(row7).center());
        QCOMPARE(marked(), QPoint(1, 7));
        QList<QPoint> markedAsked;
        QList<QPoint> currentAsked;
        // Runs at every question, capturing the marked and the current cell as the dialog asks.
        env.spellUi->whileAsking = [&](const SpellQuestion &) {
            markedAsked << marked();
            currentAsked << current();
        };
        env.spellUi->expect(QStringLiteral("plumbr"), SpellIgnore);
        env.spellUi->expect(QStringLiteral("plnts"), SpellIgnore);
        env.dialogs->expectMessage(kEnded, kTitle, IconInformation);
        t.runFromButton();
        QVERIFY(env.spellUi->allUsed());
        QCOMPARE(markedAsked, (QList<QPoint>{{1, 2}, {1, 4}}));
        QCOMPARE(currentAsked, (QList<QPoint>{{1, 2}, {1, 4}}));
        // After the check the user's row 7 is marked again.
        QCOMPARE(marked(), QPoint(1, 7));
    }

    // The dialog is told where the item in hand shows, scrolled into view first.
    void questionCarriesTheItemCell()
    {
        TestEnvironment env;
        ToDoSpell t;
        QVERIFY(t.openList());
        t.setItems({{60, QStringLiteral("Helo")}});
        QRect cell;
        connect(t.w->checker(), &SpellChecker::wordFound, t.w, [&] {
            FlexGrid *g = t.grid();
            // The rectangle is taken when the word is reported, after any scrolling, and mapped to
            // global coordinates to match keepClear.
            const QRect shown = g->visualRect(g->model()->index(60 - 1, 1 - g->fixedCols()));
            cell = QRect(g->viewport()->mapToGlobal(shown.topLeft()), shown.size());
        });
        env.spellUi->expect(QStringLiteral("Helo"), SpellCancel);
        env.dialogs->expectMessage(kEnded, kTitle, IconInformation);
        t.runFromButton();
        QCOMPARE(env.spellUi->asked.size(), 1);
        const QRect asked = env.spellUi->asked[0].keepClear;
        QVERIFY(!asked.isEmpty());
        // keepClear's centre falls inside the viewport, so the cell was in view when the question
        // was asked.
        QVERIFY(t.grid()->viewport()->rect().contains(t.grid()->viewport()->mapFromGlobal(asked.center())));
        QCOMPARE(asked, cell);
    }

    void withoutDictionaryOneLoadingErrorAndTyposStillApply()
    {
        TestEnvironment env;
        // An empty folder serves as the dictionary folder. The guard restores the default on every
        // exit from the test, including a failed check.
        QTemporaryDir empty;
        SpellChecker::setDictionaryFolder(empty.path());
        auto restore = qScopeGuard([] { SpellChecker::setDictionaryFolder(QString()); });
        ToDoSpell t;
        QVERIFY(t.openList());
        t.setItems({{1, QStringLiteral("teh Wrold")}});
        // The loading error is expected once, though the check runs twice, once from the button
        // and once from the menu.
        env.dialogs->expectMessage(QStringLiteral("The files used by this activity cannot be loaded.  Either files "
                                                  "are missing or corrupted.  Please re-install the program."),
                                   QStringLiteral("Loading Error"), 16);
        env.dialogs->expectMessage(kEnded, kTitle, IconInformation);
        env.dialogs->expectMessage(kNothingChanged, kTitle, IconInformation);
        t.runFromButton();
        t.runFromMenu();
        // "teh" is still corrected to "the" without a dictionary, and "Wrold" stays as typed.
        QCOMPARE(t.item(1), QStringLiteral("the Wrold"));
        QVERIFY(env.spellUi->asked.isEmpty());
    }
};

QTEST_MAIN(TestToDoSpell)
#include "tst_todo_spell.moc"
