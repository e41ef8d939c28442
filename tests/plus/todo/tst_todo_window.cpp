// The To Do window opened as a user opens it: its empty list, the list file read and saved, the
// save questions on every way out, the backup hand-over, the menu openers, Help and Esc.
#include "plus/todo/todo_window.h"
#include "fakes.h"
#include "test_files.h"
#include "window_helpers.h"
#include "platform/colors.h"
#include "platform/grid/flex_grid.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/month_view.h"
#include "platform/printing/print_preview.h"
#include "plus/todo/todo_list_file.h"
#include "shared/hinfo1.h"
#include "shared/print_preview_panel.h"
#include "shared/window_catalogue.h"
#include "shared/window_registry.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>

namespace {

const QString kTitle = QStringLiteral("To Do List");
const QString kSaveQuestion = QStringLiteral("Save changes made to To Do Grid before exiting?");
const QString kFile = QStringLiteral("TODOActv.FIL");

// `count` items "1", "2", ... one a line.
QByteArray numberedItems(int count)
{
    QByteArray data;
    for (int i = 1; i <= count; ++i)
        data += '"' + QByteArray::number(i) + "\"\r\n";
    return data;
}

struct ToDo : WindowFixture {
    QPointer<ToDo1> w;
    // What the fake backup window saw, and what it does while it shows.
    QList<std::pair<int, int>> handOvers;
    std::function<void()> whileBackupShows;

    bool openList()
    {
        w = qobject_cast<ToDo1 *>(open(13));
        return w;
    }
    void registerBackup()
    {
        WindowCatalogue::bindFactory(QStringLiteral("Backup1"), [this] {
            auto *dialog = new QDialog;
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            QTimer::singleShot(0, dialog, [this, dialog] {
                handOvers.append({HINFO1::BackupMode, HINFO1::BackupSetCode});
                if (whileBackupShows)
                    whileBackupShows();
                dialog->accept();
            });
            return dialog;
        });
    }
    FlexGrid *grid() const { return w->grid(); }
    QPushButton *button(int index) const
    {
        return w->findChild<QPushButton *>(QStringLiteral("Command1_%1").arg(index));
    }
    QAction *action(const char *name) const { return w->findChild<QAction *>(QLatin1String(name)); }
    QMenu *menu(const char *name) const { return w->findChild<QMenu *>(QLatin1String(name)); }
    // A change typed into the list: the cell and the mark.
    void change(int row, int col, const QString &text)
    {
        grid()->setTextAt(row, col, text);
        ToDo1::vars().GridChanged = 1;
    }
    // Opens a menu of the menu bar as the user does, runs `act` while it shows, and closes it.
    void withMenu(QMenu *m, const std::function<void()> &act)
    {
        w->menuBar()->setActiveAction(m->menuAction());
        QTRY_VERIFY(m->isVisible());
        act();
        m->close();
        QTRY_VERIFY(!m->isVisible());
    }
    void exitButton() { button(0)->click(); }
    void click(int row, int col)
    {
        grid()->showCell(row, col);
        const QModelIndex i = grid()->model()->index(row - 1, col - 1);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->visualRect(i).center());
    }
};

} // namespace

class TestToDoWindow : public QObject {
    Q_OBJECT
private slots:
    void opensWithAnEmptyList()
    {
        TestEnvironment env;
        ToDo t;
        QVERIFY(t.openList());
        QCOMPARE(t.w->windowTitle(), kTitle);
        for (int i : {13, 16, 17})
            QVERIFY(!t.w->toolbar()->isButtonEnabled(QString::number(i)));
        FlexGrid *grid = t.grid();
        QCOMPARE(grid->rows(), 501);
        QCOMPARE(grid->cols(), 4);
        QCOMPARE(grid->fixedCols(), 1);
        const QStringList headings{"To Do Item", "To Do Date", "Actual Date"};
        for (int c = 1; c <= 3; ++c) {
            QCOMPARE(grid->textAt(0, c), headings.at(c - 1));
            QCOMPARE(grid->headingAlignment(c), Qt::AlignHCenter);
        }
        QVERIFY(grid->isDateColumn(2) && grid->isDateColumn(3) && !grid->isDateColumn(1));
        QCOMPARE(grid->columnAlignment(2), Qt::AlignHCenter);
        QCOMPARE(grid->columnMaxLength(1), 25);
        QVERIFY(grid->headerSorting() && grid->rowDragging());
        for (int r = 1; r <= 500; ++r)
            for (int c = 1; c <= 3; ++c)
                QVERIFY(grid->textAt(r, c).isEmpty());
        // Three columns of 0.32 and the handle of 0.02 of the cells' width: no horizontal scrolling.
        int total = 0;
        for (int c = 0; c <= 3; ++c)
            total += grid->columnWidthTwips(c);
        QVERIFY(total <= grid->viewport()->width() * 15 && total >= grid->viewport()->width() * 15 * 0.97);
        QVERIFY(qAbs(grid->columnWidthTwips(1) - 16 * grid->columnWidthTwips(0)) <= 16);
        for (int i : {5, 6})
            QVERIFY(!t.button(i)->isEnabled());
        QVERIFY(!t.action("mOS")->isEnabled() && !t.action("mOCl")->isEnabled());
        QVERIFY(t.button(0)->hasFocus());
        QCOMPARE(t.w->findChild<QLabel *>(QStringLiteral("Label7"))->text(),
                 QStringLiteral("Date: Saturday, March 14, 2026"));
        // The entry box lies in its holder beside "&Delete Item fm File", not over it.
        const QWidget *holder = t.w->findChild<QWidget *>(QStringLiteral("Panel3D2_0"));
        QCOMPARE(holder->parentWidget(), t.button(1)->parentWidget());
        QVERIFY(holder->geometry().left() > t.button(1)->geometry().right());
        // Nothing written until something changed.
        t.button(5)->setEnabled(true);
        t.button(5)->click();
        QVERIFY(!QFile::exists(env.programFile(kFile)));
    }

    void savedListReadsBack()
    {
        TestEnvironment env;
        {
            ToDo t;
            QVERIFY(t.openList());
            t.change(1, 1, QStringLiteral("Dentist"));
            t.button(5)->setEnabled(true);
            t.button(5)->click();
            QCOMPARE(ToDo1::vars().GridChanged, 0);
            const QByteArray bytes = ReadTestFile(env.programFile(kFile));
            QCOMPARE(bytes.size(), 6007);
            QCOMPARE(bytes.count("\r\n"), 1500);
            // Saved: Exit asks nothing.
            t.exitButton();
            QTRY_VERIFY(t.w.isNull());
        }
        QVERIFY(ReadTestFile(env.programFile(kFile)).startsWith("\"Dentist\"\r\n\"\"\r\n"));
    }

    void exitQuestionsByRoute_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Yes saves and closes") << int(AnswerYes) << true << true;
        QTest::newRow("No closes") << int(AnswerNo) << true << false;
        QTest::newRow("Cancel keeps window and changes") << int(AnswerCancel) << false << false;
    }
    void exitQuestionsByRoute()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        TestEnvironment env;
        ToDo t;
        QVERIFY(t.openList());
        t.change(1, 1, QStringLiteral("Dentist"));
        t.change(1, 2, QStringLiteral("Monday - Mar 3, 25"));
        t.change(2, 1, QStringLiteral("Say \"hi\""));
        env.dialogs->expectMessage(kSaveQuestion, kTitle, StyleYesNoCancel | IconQuestion, answer);
        // Leaving by the toolbar's Hangman button.
        t.w->MainToolbarClick(4);
        if (closes)
            QTRY_VERIFY(t.w.isNull());
        QCOMPARE(t.w.isNull(), closes);
        QCOMPARE(QFile::exists(env.programFile(kFile)), saved);
        if (!closes) {
            QCOMPARE(HINFO1::SwitchCode, 0);
            QCOMPARE(ToDo1::vars().GridChanged, 1);
            QCOMPARE(t.grid()->textAt(1, 1), QStringLiteral("Dentist"));
            return;
        }
        if (!saved)
            return;
        // Back from Hangman by its toolbar: the list as saved, the date with its comma, the quote
        // as an apostrophe.
        QPointer<ActivityWindow> hangman = qobject_cast<ActivityWindow *>(WindowRegistry::find(QStringLiteral("Hangman")));
        QTRY_VERIFY(hangman && hangman->isVisible());
        hangman->MainToolbarClick(13);
        QTRY_VERIFY(hangman.isNull());
        t.w = qobject_cast<ToDo1 *>(WindowRegistry::find(QStringLiteral("ToDo1")));
        QVERIFY(t.w);
        QTRY_VERIFY(t.w->isVisible());
        QCOMPARE(t.grid()->textAt(1, 2), QStringLiteral("Monday - Mar 3, 25"));
        QCOMPARE(t.grid()->textAt(2, 1), QStringLiteral("Say 'hi'"));
        QVERIFY(t.grid()->textAt(3, 1).isEmpty());
        QCOMPARE(ToDo1::vars().GridChanged, 0);
        QVERIFY(ReadTestFile(env.programFile(kFile)).contains("\"Say 'hi'\"\r\n"));
    }

    void closeBoxAsksYesNoOnce()
    {
        TestEnvironment env;
        ToDo t;
        QVERIFY(t.openList());
        t.change(1, 1, QStringLiteral("Dentist"));
        env.dialogs->expectMessage(kSaveQuestion, kTitle, StyleYesNo | IconQuestion, AnswerYes);
        t.w->close();
        QTRY_VERIFY(t.w.isNull());
        QVERIFY(ReadTestFile(env.programFile(kFile)).startsWith("\"Dentist\""));
        QCOMPARE(env.dialogs->shown.size(), 1);
    }

    void aFailedSaveIsReportedAndKeepsTheChanges()
    {
        TestEnvironment env;
        const QString path = env.programFile(kFile);
        QVERIFY(WriteTestFile(path, numberedItems(3)));
        const QByteArray before = ReadTestFile(path);
        ToDo t;
        QVERIFY(t.openList());
        QCOMPARE(t.grid()->textAt(1, 3), QStringLiteral("3"));
        t.change(1, 1, QStringLiteral("Dentist"));
        {
            NoRoomBeyond full(before.size());
            env.dialogs->expectMessage(kSaveQuestion, kTitle, StyleYesNoCancel | IconQuestion, AnswerYes);
            env.dialogs->expectMessage(FileNotSavedText(kFile, NoRoomBeyond::reason()), kTitle, IconStop);
            t.exitButton();
            QVERIFY(env.dialogs->allUsed());
        }
        QVERIFY(t.w);
        QCOMPARE(ReadTestFile(path), before);
        QCOMPARE(ToDo1::vars().GridChanged, 1);

        // A folder in the file's place: the Save button reports, and Exit asks again.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir(env.programDir()).mkdir(kFile));
        const QString reason = ToDoListFile::save(ToDoList::emptyRows()).reason;
        env.dialogs->expectMessage(FileNotSavedText(kFile, reason), kTitle, IconStop);
        t.button(5)->setEnabled(true);
        t.button(5)->click();
        QCOMPARE(ToDo1::vars().GridChanged, 1);
        env.dialogs->expectMessage(kSaveQuestion, kTitle, StyleYesNoCancel | IconQuestion, AnswerNo);
        t.exitButton();
        QTRY_VERIFY(t.w.isNull());
    }

    // A list over 1 MiB (the content files' cap, not a user's) opens whole and saves back as it was.
    void aLargeListKeepsItsBytes()
    {
        TestEnvironment env;
        const QString path = env.programFile(kFile);
        constexpr int itemLength = 733;
        QByteArray list = "\"KEEP ME\"\r\n";
        for (int i = 2; i <= 1500; ++i)
            list += '"' + QByteArray(itemLength, 'x') + "\"\r\n";
        QVERIFY(WriteTestFile(path, list));
        ToDo t;
        QVERIFY(t.openList());
        QCOMPARE(t.grid()->textAt(1, 1), QStringLiteral("KEEP ME"));
        QCOMPARE(t.grid()->textAt(500, 3).size(), itemLength);

        t.change(1, 1, t.grid()->textAt(1, 1));
        t.button(5)->setEnabled(true);
        t.button(5)->click();
        QCOMPARE(ReadTestFile(path), list);
        QCOMPARE(ToDo1::vars().GridChanged, 0);
    }

    // The list is read twice after a restore that changed it; what cannot be read is said once.
    void aRestoredListThatCannotBeReadIsReportedOnce()
    {
        TestEnvironment env;
        ToDo t;
        t.registerBackup();
        QVERIFY(t.openList());
        const QByteArray huge = '"' + QByteArray(4200000, 'x') + "\"\r\n";
        t.whileBackupShows = [&] { QVERIFY(WriteTestFile(env.programFile(kFile), huge)); };
        const QString tooLarge = QStringLiteral("The file is larger than 4194304 bytes.");
        env.dialogs->expectMessage(FileFailureText(kFile, QStringLiteral("read"), tooLarge), kTitle, IconStop);
        t.action("mUR")->trigger();
        QVERIFY(env.dialogs->allUsed());
        QVERIFY(t.w);
        t.change(1, 1, QStringLiteral("Dentist"));
        env.dialogs->expectMessage(FileNotSavedText(kFile, tooLarge), kTitle, IconStop);
        t.button(5)->setEnabled(true);
        t.button(5)->click();
        QCOMPARE(ReadTestFile(env.programFile(kFile)), huge);
    }

    void backupAndRestoreHandOver()
    {
        TestEnvironment env;
        const QString path = env.programFile(kFile);
        QVERIFY(WriteTestFile(path, numberedItems(3)));
        ToDo t;
        t.registerBackup();
        QVERIFY(t.openList());
        t.change(1, 1, QStringLiteral("Unsaved"));

        // Backup answered No: the fake sees 0 and 30, and a later Exit still asks.
        env.dialogs->expectMessage(kSaveQuestion, kTitle, StyleYesNoCancel | IconQuestion, AnswerNo);
        t.action("mUB")->trigger();
        QCOMPARE(t.handOvers, (QList<std::pair<int, int>>{{0, 30}}));
        QCOMPARE(ToDo1::vars().GridChanged, 1);

        // A restore that changes nothing leaves the unsaved changes shown and marked.
        env.dialogs->expectMessage(kSaveQuestion, kTitle, StyleYesNoCancel | IconQuestion, AnswerNo);
        t.action("mUR")->trigger();
        QCOMPARE(t.handOvers.last(), std::make_pair(99, 31));
        QCOMPARE(t.grid()->textAt(1, 1), QStringLiteral("Unsaved"));
        QCOMPARE(ToDo1::vars().GridChanged, 1);

        // One that rewrites the file makes the grid show it, the rows it does not reach empty.
        t.whileBackupShows = [&] { QVERIFY(WriteTestFile(env.programFile(QStringLiteral("ToDoActv.Fil")), numberedItems(6))); };
        QVERIFY(QFile::remove(path));
        env.dialogs->expectMessage(kSaveQuestion, kTitle, StyleYesNoCancel | IconQuestion, AnswerNo);
        t.change(300, 1, QStringLiteral("Far down"));
        t.action("mUR")->trigger();
        QTRY_COMPARE(t.grid()->textAt(2, 3), QStringLiteral("6"));
        QCOMPARE(t.grid()->textAt(1, 1), QStringLiteral("1"));
        QVERIFY(t.grid()->textAt(300, 1).isEmpty());
        QCOMPARE(ToDo1::vars().GridChanged, 0);
        QCOMPARE(t.handOvers.size(), 3);

        // Cancel at the question hands nothing over.
        t.change(1, 1, QStringLiteral("Again"));
        env.dialogs->expectMessage(kSaveQuestion, kTitle, StyleYesNoCancel | IconQuestion, AnswerCancel);
        t.action("mUB")->trigger();
        QCOMPARE(t.handOvers.size(), 3);
        QCOMPARE(ToDo1::vars().GridChanged, 1);
        env.dialogs->expectMessage(kSaveQuestion, kTitle, StyleYesNoCancel | IconQuestion, AnswerNo);
        t.exitButton();
        QTRY_VERIFY(t.w.isNull());
    }

    void openingALongFileKeepsTheFirst500Rows()
    {
        TestEnvironment env;
        QVERIFY(WriteTestFile(env.programFile(kFile), numberedItems(1800)));
        ToDo t;
        QVERIFY(t.openList());
        QCOMPARE(t.grid()->rows(), 501);
        QCOMPARE(t.grid()->textAt(500, 3), QStringLiteral("1500"));
        QVERIFY(t.button(5)->isEnabled() && t.button(6)->isEnabled());
    }

    void menuOpeners()
    {
        TestEnvironment env;
        ToDo t;
        QVERIFY(t.openList());
        // Utilities: Backup and Export only with an item somewhere; Restore always.
        t.withMenu(t.menu("mU"), [&] {
            QVERIFY(!t.action("mUB")->isEnabled() && !t.action("mUExcel")->isEnabled());
            QVERIFY(t.action("mUR")->isEnabled());
        });
        t.grid()->setTextAt(7, 1, QStringLiteral("Seventh"));
        t.withMenu(t.menu("mU"), [&] { QVERIFY(t.action("mUB")->isEnabled() && t.action("mUExcel")->isEnabled()); });
        t.grid()->setTextAt(7, 1, QStringLiteral("   "));
        t.withMenu(t.menu("mU"), [&] { QVERIFY(!t.action("mUB")->isEnabled()); });

        // Copy in the pop-up only, while row 1 holds an item; never on the menu bar.
        QMenu *options = t.w->optionsMenu();
        bool hiddenAfter = true;
        auto popupListsCopy = [&]() -> bool {
            t.w->ShowToDoPopup(t.w->mapToGlobal(QPoint(40, 200)));
            (void)QTest::qWaitFor([&] { return options->isVisible(); });
            const bool listed = t.action("mOCopy")->isVisible();
            options->close();
            // The pop-up's Copy goes once the menu has closed.
            (void)QTest::qWaitFor([&] { return !options->isVisible() && !t.action("mOCopy")->isVisible(); }, 2000);
            hiddenAfter = hiddenAfter && !t.action("mOCopy")->isVisible();
            return listed;
        };
        QVERIFY(!popupListsCopy());
        t.grid()->setTextAt(1, 1, QStringLiteral("First"));
        QVERIFY(popupListsCopy());
        QVERIFY(hiddenAfter);
        t.withMenu(options, [&] { QVERIFY(!t.action("mOCopy")->isVisible()); });
        // Insert New Row follows the editing switch; Edit's Copy the first item.
        t.withMenu(options, [&] { QVERIFY(!t.action("mOIN")->isEnabled()); });
        t.grid()->setEditMode(FlexGrid::EditOnTyping);
        t.withMenu(options, [&] { QVERIFY(t.action("mOIN")->isEnabled()); });
        t.withMenu(t.menu("mE1"), [&] { QVERIFY(t.action("mECopy")->isEnabled()); });
    }

    void namesFromTheEntryBox()
    {
        TestEnvironment env;
        ToDo t;
        QVERIFY(t.openList());
        auto *entry = t.w->findChild<QLineEdit *>(QStringLiteral("Text1_0"));
        QVERIFY(entry->text().isEmpty() && !t.button(2)->isEnabled());
        QTest::keyClicks(entry, QStringLiteral("Dentist"));
        QVERIFY(t.button(2)->isEnabled());
        t.button(2)->click();
        QCOMPARE(t.grid()->textAt(1, 1), QStringLiteral("Dentist"));
        QCOMPARE(ReadTestFile(env.programFile(QStringLiteral("TODONAME.FIL"))), QByteArray("\"Dentist\"\r\n"));
        QVERIFY(entry->text().isEmpty() && !t.button(2)->isEnabled());
        QCOMPARE(ToDo1::vars().GridChanged, 1);
        // A known name in another case goes into the next empty row and adds no name.
        QTest::keyClicks(entry, QStringLiteral("dentist "));
        t.button(2)->click();
        QCOMPARE(t.grid()->textAt(2, 1), QStringLiteral("dentist "));
        QCOMPARE(t.w->itemNames().names(), QStringList{"Dentist"});

        // A names file that cannot be written is reported; the list still shows the name.
        QVERIFY(QFile::remove(env.programFile(QStringLiteral("TODONAME.FIL"))));
        QVERIFY(QDir(env.programDir()).mkdir(QStringLiteral("TODONAME.FIL")));
        QTest::keyClicks(entry, QStringLiteral("Garden"));
        const QString reason = ToDoItemNames().add(QStringLiteral("x")).reason;
        QVERIFY(!reason.isEmpty());
        env.dialogs->expectMessage(FileNotSavedText(QStringLiteral("TODONAME.FIL"), reason), kTitle, IconStop);
        t.button(2)->click();
        QCOMPARE(t.w->itemNames().names(), (QStringList{"Dentist", "Garden"}));
        QCOMPARE(t.grid()->textAt(3, 1), QStringLiteral("Garden"));
    }

    // The window closed while a failed names write is reported: the handlers stop at once.
    void closedWhileANamesWriteFailureShows()
    {
        TestEnvironment env;
        ToDo t;
        QVERIFY(t.openList());
        QVERIFY(QDir(env.programDir()).mkdir(QStringLiteral("TODONAME.FIL")));
        auto *entry = t.w->findChild<QLineEdit *>(QStringLiteral("Text1_0"));
        QTest::keyClicks(entry, QStringLiteral("Garden"));
        const QString reason = ToDoItemNames().add(QStringLiteral("x")).reason;
        env.dialogs->expectMessage(FileNotSavedText(QStringLiteral("TODONAME.FIL"), reason), kTitle, IconStop,
                                   AnswerOk, [&t] {
                                       t.w->closeWindow();
                                       QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                                   });
        t.button(2)->click();
        QVERIFY(t.w.isNull());
    }

    void entryBoxAndNameList()
    {
        TestEnvironment env;
        QVERIFY(WriteTestFile(env.programFile(QStringLiteral("TODONAME.FIL")), "\"Desk\"\r\n\"Apple\"\r\n\"Dentist\"\r\n"));
        ToDo t;
        QVERIFY(t.openList());
        auto *entry = t.w->findChild<QLineEdit *>(QStringLiteral("Text1_0"));
        auto *list = t.w->findChild<QComboBox *>(QStringLiteral("Combo1"));
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->itemText(0), QStringLiteral("Apple"));

        // The box shows the highlight colour while a name is entered in it.
        const auto field = [entry] {
            return entry->grab().toImage().pixelColor(entry->width() - 6, entry->height() / 2);
        };
        QCOMPARE(field(), Colors::toQColor(Colors::kWindowBackground));
        entry->setFocus();
        QTRY_COMPARE(field(), Colors::toQColor(Colors::QBColor(14)));

        // The name list follows the typing.
        QTest::keyClicks(entry, QStringLiteral("de"));
        QCOMPARE(list->currentText(), QStringLiteral("Dentist"));
        entry->clear();
        QTest::keyClicks(entry, QStringLiteral("a"));
        QCOMPARE(list->currentText(), QStringLiteral("Apple"));

        // A double quote typed anywhere changes neither the text nor the caret; pasted, it becomes
        // an apostrophe.
        entry->setText(QStringLiteral("AB"));
        entry->setCursorPosition(1);
        QTest::keyClick(entry, '"');
        QCOMPARE(entry->text(), QStringLiteral("AB"));
        QCOMPARE(entry->cursorPosition(), 1);
        entry->clear();
        entry->insert(QStringLiteral("A\"B"));
        QCOMPARE(entry->text(), QStringLiteral("A'B"));

        // A cell chosen, the focus moved into the box without a click, a name and Enter.
        entry->clear();
        t.click(2, 1);
        entry->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(entry, QStringLiteral("Garden"));
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(t.grid()->textAt(2, 1), QStringLiteral("  Garden"));
        QVERIFY(t.w->itemNames().names().contains(QStringLiteral("Garden")));

        // A name picked from the list can be deleted from the file.
        t.grid()->setEditMode(FlexGrid::EditOff);
        emit list->textActivated(QStringLiteral("Desk"));
        QCOMPARE(entry->text(), QStringLiteral("Desk"));
        QVERIFY(t.button(1)->isEnabled() && t.button(2)->isEnabled());
        t.button(1)->click();
        QCOMPARE(t.w->itemNames().names(), (QStringList{"Apple", "Dentist", "Garden"}));
        QVERIFY(!t.button(1)->isEnabled());

        // With every row filled, Add changes nothing and the text stays.
        for (int r = 1; r <= 500; ++r)
            t.grid()->setTextAt(r, 1, QStringLiteral("x"));
        entry->setText(QStringLiteral("Late"));
        t.button(2)->click();
        QCOMPARE(entry->text(), QStringLiteral("Late"));
        QCOMPARE(t.grid()->textAt(500, 1), QStringLiteral("x"));
    }

    // A click on the list's arrow, press and release in one event round, only opens the list,
    // also when the typing made a name the list's text: nothing is chosen until a name is picked.
    // Esc then closes the list alone.
    void clickOnTheListArrowOnlyOpensIt()
    {
        TestEnvironment env;
        QVERIFY(WriteTestFile(env.programFile(QStringLiteral("TODONAME.FIL")), "\"Desk\"\r\n\"Apple\"\r\n"));
        ToDo t;
        QVERIFY(t.openList());
        auto *entry = t.w->findChild<QLineEdit *>(QStringLiteral("Text1_0"));
        auto *list = t.w->findChild<QComboBox *>(QStringLiteral("Combo1"));
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = true;
        option.subControls = QStyle::SC_All;
        const QPoint arrow = list->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list)
                                 .center();
        t.w->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.w->window()));
        entry->setFocus();
        // Tab runs in reading order: the entry box, then the list's arrow beside it.
        QTest::keyClick(entry, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), list);
        QTest::keyClick(list, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), entry);
        QTest::keyClicks(entry, QStringLiteral("de"));
        QCOMPARE(list->currentText(), QStringLiteral("Desk"));
        QTest::mousePress(list, Qt::LeftButton, {}, arrow);
        QTest::mouseRelease(list, Qt::LeftButton, {}, arrow);
        QVERIFY(list->view()->isVisible());
        QCOMPARE(entry->text(), QStringLiteral("de"));
        QVERIFY(!t.button(1)->isEnabled());
        QTest::keyClick(list->view(), Qt::Key_Escape);
        QVERIFY(!list->view()->isVisible());
        // The window's Esc would press Exit.
        QVERIFY(!t.button(0)->isDown());
        QCOMPARE(entry->text(), QStringLiteral("de"));
        QVERIFY(!t.button(1)->isEnabled());
        // A name clicked in the open list is chosen.
        QTest::mouseClick(list, Qt::LeftButton, {}, arrow);
        QVERIFY(list->view()->isVisible());
        QWidget *names = list->view()->viewport();
        const QPoint desk = list->view()->visualRect(list->model()->index(1, 0)).center();
        QTest::mouseMove(names, desk + QPoint(0, 12));
        QTest::mouseMove(names, desk);
        QTest::mouseClick(names, Qt::LeftButton, {}, desk);
        QTRY_COMPARE(entry->text(), QStringLiteral("Desk"));
        QVERIFY(t.button(1)->isEnabled() && !list->view()->isVisible());
    }

    void deleteEmptiesTheChosenCell()
    {
        TestEnvironment env;
        ToDo t;
        QVERIFY(t.openList());
        t.grid()->setTextAt(1, 1, QStringLiteral("Dentist"));
        t.grid()->setTextAt(1, 2, QStringLiteral("Monday - Mar 3, 25"));
        // Without a chosen cell Delete does nothing of the window's own.
        QTest::keyClick(t.grid(), Qt::Key_Delete);
        QCOMPARE(t.grid()->textAt(1, 1), QStringLiteral("Dentist"));
        t.click(1, 2);
        QCOMPARE(t.grid()->editMode(), int(FlexGrid::EditOnTyping));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QVERIFY(t.grid()->textAt(1, 2).isEmpty());
        QCOMPARE(t.grid()->textAt(1, 1), QStringLiteral("Dentist"));
        QCOMPARE(ToDo1::vars().GridChanged, 1);
        QCOMPARE(t.grid()->editMode(), int(FlexGrid::EditOff));
        QVERIFY(t.button(0)->hasFocus());
        QVERIFY(!t.w->monthView()->isVisible());

        // In the cell editor that a typed key opened, the window sees Delete first: the edit
        // ends without its text.
        t.grid()->setTextAt(2, 1, QStringLiteral("Gym"));
        ToDo1::vars().GridChanged = 0;
        t.click(2, 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z);
        QVERIFY(t.grid()->isEditing());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QVERIFY(!t.grid()->isEditing());
        runPostedEvents();
        QVERIFY(t.grid()->textAt(2, 1).isEmpty());
        QCOMPARE(ToDo1::vars().GridChanged, 1);
        QCOMPARE(t.grid()->editMode(), int(FlexGrid::EditOff));
        QVERIFY(t.button(0)->hasFocus());
    }

    void printTheListAndTheWorksheet()
    {
        TestEnvironment env;
        ToDo t;
        QVERIFY(t.openList());
        PrintPreviewPanel *panel = t.w->previewPanel();
        // Dates without an item print nothing.
        t.grid()->setTextAt(1, 2, QStringLiteral("Monday - Mar 3, 25"));
        env.dialogs->expectMessage(QStringLiteral("There are currently No Entries to Print!"), QStringLiteral("Print"),
                                   IconInformation);
        t.button(4)->click();
        QVERIFY(!panel->isVisible() && t.w->optionsMenu()->menuAction()->isEnabled());

        // An item of blanks counts.
        t.grid()->setTextAt(3, 1, QStringLiteral("  "));
        t.grid()->setTextAt(7, 1, QStringLiteral("Dentist"));
        t.button(4)->click();
        QVERIFY(panel->isVisible());
        QVERIFY(!t.w->optionsMenu()->menuAction()->isEnabled() && !t.menu("mE1")->menuAction()->isEnabled());
        QCOMPARE(HINFO1::PrintFontName.toText(), QStringLiteral("Times New Roman"));
        QCOMPARE(HINFO1::PrintFontSize.toText(), QStringLiteral("14"));
        QVERIFY(!HINFO1::PrintFontBold.toBool());
        QTRY_VERIFY(panel->preview()->document().pageCount() >= 1);
        QTest::keyClick(t.w, Qt::Key_F1);
        QCOMPARE(env.help->topics.last(), 1014);
        QTest::keyClick(t.w, Qt::Key_Escape);
        QVERIFY(!panel->isVisible() && t.w->optionsMenu()->menuAction()->isEnabled());

        // The worksheet: no As-of option while it shows, back after Cancel.
        auto *asOf = t.w->findChild<QCheckBox *>(QStringLiteral("SSCheck81"));
        t.action("mOW")->trigger();
        QVERIFY(panel->isVisible() && !asOf->isEnabled());
        QCOMPARE(t.w->findChild<QRadioButton *>(QStringLiteral("SSOption81"))->text(),
                 QStringLiteral("Print To Do Item Worksheet"));
        QCOMPARE(HINFO1::PrintFontSize.toText(), QStringLiteral("18"));
        QTest::keyClick(t.w, Qt::Key_Escape);
        QVERIFY(!panel->isVisible() && asOf->isEnabled());
    }

    void helpAndEscape()
    {
        TestEnvironment env;
        ToDo t;
        QVERIFY(t.openList());
        QTest::keyClick(t.w, Qt::Key_F1);
        t.w->monthView()->show();
        t.w->findChild<QAction *>(QStringLiteral("mH"))->trigger();
        QVERIFY(!t.w->monthView()->isVisible());
        auto *preview = t.w->findChild<PrintPreviewPanel *>();
        preview->show();
        QTest::keyClick(t.w, Qt::Key_F1);
        QCOMPARE(env.help->topics, (QList<int>{2009, 2009, 1014}));
        // Esc closes the preview first, then the window.
        QTest::keyClick(t.w, Qt::Key_Escape);
        QVERIFY(!preview->isVisible() && t.w);
        QTest::keyClick(t.w, Qt::Key_Escape);
        QTRY_VERIFY(t.w.isNull());
    }
};

QTEST_MAIN(TestToDoWindow)
#include "tst_todo_window.moc"
