// The To Do grid in its window, by mouse and keyboard: dates from the calendar, the item-first
// notice, typed dates, sorting, Insert and Delete rows, and the grid's colours.
#include "plus/todo/todo_window.h"
#include "fakes.h"
#include "test_files.h"
#include "window_helpers.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/grid/flex_grid.h"
#include "platform/grid/grid_background_selector.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/panel3d.h"
#include "shared/hinfo1.h"
#include "shared/setting_records.h"
#include "core/settings_store.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// Asked on closing after the grid changed, with Yes, No and Cancel buttons.
const QString kSaveQuestion = QStringLiteral("Save changes made to To Do Grid before exiting?");
const QString kColorQuestion = QStringLiteral("Save changes made to Panel and or Text Color?");
// Today's date in the long form that a calendar pick writes into a cell: weekday, month, day and a
// two-digit year.
const QString kToday = QStringLiteral("Saturday - Mar 14, 26");
// The flag set the delete and clear questions must carry. It differs from the save question's
// flags by DefaultSecond.
constexpr int kQuestionNoDefault = StyleYesNoCancel | IconQuestion | DefaultSecond;

// Opens the To Do window and drives its grid by mouse and by clicks on headings. Grid rows and
// columns are 1-based here, because the model index is taken at row minus one and column minus
// one.
struct ToDoGrid : WindowFixture {
    QPointer<ToDo1> w;

    bool openList()
    {
        w = qobject_cast<ToDo1 *>(open(13));
        return w;
    }
    FlexGrid *grid() const { return w->grid(); }
    QPushButton *button(int index) const
    {
        return w->findChild<QPushButton *>(QStringLiteral("Command1_%1").arg(index));
    }
    QAction *action(const char *name) const { return w->findChild<QAction *>(QLatin1String(name)); }
    void click(int row, int col)
    {
        // The cell is first scrolled into view. Otherwise, for a row such as 45 or 500, its visual
        // rectangle could lie outside the viewport and the click would miss.
        grid()->showCell(row, col);
        const QModelIndex i = grid()->model()->index(row - 1, col - 1);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->visualRect(i).center());
    }
    void clickHeading(int col)
    {
        QHeaderView *h = grid()->horizontalHeader();
        const int s = col - 1;
        // The click lands in the middle of the column's header section, in viewport coordinates.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(s) + h->sectionSize(s) / 2, h->height() / 2));
    }
    // The calendar's left edge in twips of the content panel, as designed.
    double calendarLeft() const { return w->scaler()->designGeometry(w->monthView()).left() * 15.0; }
    // The panel's designed width in the same twips as calendarLeft, so their ratio can be
    // compared.
    double panelWidth() const
    {
        return w->scaler()->designGeometry(w->findChild<QWidget *>(QStringLiteral("Panel3D1"))).width() * 15.0;
    }
    // Texts of a column from row 1 down to the given row.
    QStringList column(int col, int rows) const
    {
        QStringList texts;
        for (int r = 1; r <= rows; ++r)
            texts << grid()->textAt(r, col);
        return texts;
    }
};

} // namespace

class TestToDoGrid : public QObject {
    Q_OBJECT
private slots:
    void datesFromTheCalendar()
    {
        TestEnvironment env;
        ToDoGrid t;
        QVERIFY(t.openList());
        // An item is put in row 2 first, because a date cell in a row without an item only gives a
        // notice.
        t.grid()->setTextAt(2, 1, QStringLiteral("Dentist"));
        // Clicking an empty to-do date cell fills in today's date at once, counts as a change and
        // shows the calendar.
        t.click(2, 2);
        QCOMPARE(t.grid()->textAt(2, 2), kToday);
        QVERIFY(t.w->monthView()->isVisible());
        // The calendar for the to-do date sits at about 70% of the panel width. The allowed error
        // of 15 is one design unit at the factor of 15 used above.
        QVERIFY(qAbs(t.calendarLeft() - t.panelWidth() * 0.7) <= 15);
        QCOMPARE(ToDo1::vars().GridChanged, 1);
        // Clicking a cell enables the Delete button, index 3.
        QVERIFY(t.button(3)->isEnabled());
        // Another day replaces the date.
        emit t.w->monthView()->dayClicked(QDate(2026, 3, 20));
        QCOMPARE(t.grid()->textAt(2, 2), QStringLiteral("Friday - Mar 20, 26"));
        // The actual date: the calendar further left, set to a date the cell holds.
        t.grid()->setTextAt(2, 3, QStringLiteral("Monday - Mar 3, 25"));
        t.click(2, 3);
        QVERIFY(qAbs(t.calendarLeft() - t.panelWidth() * 0.33) <= 15);
        QCOMPARE(t.w->monthView()->selectedDate(), QDate(2025, 3, 3));
        QCOMPARE(t.grid()->textAt(2, 3), QStringLiteral("Monday - Mar 3, 25"));
        // An item cell hides the calendar.
        t.click(2, 1);
        QVERIFY(!t.w->monthView()->isVisible());
        // Answering No closes without saving. The window is deleted later, so its deletion is
        // polled.
        env.dialogs->expectMessage(kSaveQuestion, QStringLiteral("To Do List"), StyleYesNoCancel | IconQuestion, AnswerNo);
        t.button(0)->click();
        QTRY_VERIFY(t.w.isNull());
    }

    void aDateNeedsAnItemFirst()
    {
        TestEnvironment env;
        ToDoGrid t;
        QVERIFY(t.openList());
        // Items fill rows 1 to 40, so row 45 is five rows past the last item.
        for (int r = 1; r <= 40; ++r)
            t.grid()->setTextAt(r, 1, QStringLiteral("Item %1").arg(r));
        env.dialogs->expectMessage(QStringLiteral("Please, enter an Item before any dates."), QStringLiteral("Item Grid"),
                                   IconInformation);
        // A date click below the items gives the notice and moves to the first row without an
        // item, row 41 in column 1, scrolled to the top. Nothing is written.
        t.click(45, 2);
        QVERIFY(t.grid()->textAt(45, 2).isEmpty());
        QCOMPARE(t.grid()->topRow(), 41);
        QCOMPARE(t.grid()->row(), 41);
        QCOMPARE(t.grid()->col(), 1);
        QCOMPARE(t.grid()->editMode(), int(FlexGrid::EditOnTyping));
        QVERIFY(!t.w->monthView()->isVisible());
        QCOMPARE(ToDo1::vars().GridChanged, 0);
    }

    void aTypedDateIsAChange()
    {
        TestEnvironment env;
        ToDoGrid t;
        QVERIFY(t.openList());
        t.grid()->setTextAt(1, 1, QStringLiteral("Dentist"));
        t.grid()->setTextAt(1, 2, QStringLiteral("Monday - Mar 3, 25"));
        // Clicking a date cell that already has a date does not change the grid.
        t.click(1, 2);
        QCOMPARE(ToDo1::vars().GridChanged, 0);
        t.grid()->setFocus();
        // Keys go where the focus is, as a user's typing does: first the grid, then its editor.
        for (QChar ch : QStringLiteral("3/4/25"))
            QTest::keyClicks(QApplication::focusWidget(), QString(ch));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The typed text is kept as typed, not turned into the long form, and it counts as a
        // change. The commit is polled.
        QTRY_COMPARE(t.grid()->textAt(1, 2), QStringLiteral("3/4/25"));
        QCOMPARE(ToDo1::vars().GridChanged, 1);
        // The key typed into the cell gave Save and Clear Grid back.
        QVERIFY(t.button(5)->isEnabled() && t.button(6)->isEnabled());
        env.dialogs->expectMessage(kSaveQuestion, QStringLiteral("To Do List"), StyleYesNoCancel | IconQuestion, AnswerCancel);
        // Cancel on the save question keeps the window open.
        t.button(0)->click();
        QVERIFY(t.w);
    }

    void sortingByAHeading()
    {
        TestEnvironment env;
        ToDoGrid t;
        QVERIFY(t.openList());
        const QList<QStringList> rows{{"B", "Thursday - Jan 1, 26", ""},
                                      {"", "", "Friday - Jan 2, 26"},
                                      {"A", "Wednesday - Dec 31, 25", ""},
                                      {"C", "", ""}};
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 3; ++c)
                t.grid()->setTextAt(r + 1, c + 1, rows[r][c]);
        // Sorting by the to-do date column. The date Dec 31, 25 comes before Jan 1, 26, although
        // its text starting with "Wednesday" would sort after "Thursday".
        t.clickHeading(2);
        // Dates compare as dates, in their long form again; the row without item and date goes.
        QCOMPARE(t.column(1, 4), (QStringList{"C", "A", "B", ""}));
        QCOMPARE(t.column(2, 3), (QStringList{"", "Wednesday - Dec 31, 25", "Thursday - Jan 1, 26"}));
        QVERIFY(t.grid()->textAt(4, 3).isEmpty());
        // Sorting keeps the grid at 501 rows: 500 entry rows plus the heading row.
        QCOMPARE(t.grid()->rows(), 501);
        QCOMPARE(ToDo1::vars().GridChanged, 1);

        // Item ascending moves blank items to the bottom, without their dates; descending no more.
        t.grid()->setTextAt(5, 3, QStringLiteral("Friday - Jan 2, 26"));
        t.clickHeading(1);
        QCOMPARE(t.column(1, 4), (QStringList{"A", "B", "C", ""}));
        // The date on the blank row does not reach row 4 or row 500. It is dropped rather than
        // moved.
        QVERIFY(t.grid()->textAt(4, 3).isEmpty() && t.grid()->textAt(500, 3).isEmpty());
        // A second click on the same heading sorts descending.
        t.clickHeading(1);
        QCOMPARE(t.column(1, 3), (QStringList{"C", "B", "A"}));
        QCOMPARE(t.grid()->rows(), 501);
    }

    void insertAndDeleteRows()
    {
        TestEnvironment env;
        ToDoGrid t;
        QVERIFY(t.openList());
        // With all 500 rows full, inserting has to push the last item out.
        for (int r = 1; r <= 500; ++r)
            t.grid()->setTextAt(r, 1, QStringLiteral("Item %1").arg(r));
        t.grid()->setTextAt(4, 2, QStringLiteral("Monday - Mar 3, 25"));
        t.click(3, 1);
        // Insert blanks row 3 and moves every row below down one. Item 500 falls off, so row 500
        // holds Item 499 and the row count stays 501. An insert is not counted as a change.
        t.action("mOIN")->trigger();
        QVERIFY(t.grid()->textAt(3, 1).isEmpty());
        QCOMPARE(t.grid()->textAt(4, 1), QStringLiteral("Item 3"));
        QCOMPARE(t.grid()->textAt(500, 1), QStringLiteral("Item 499"));
        QCOMPARE(t.grid()->rows(), 501);
        QCOMPARE(ToDo1::vars().GridChanged, 0);
        // A second Insert or Delete without a click does nothing.
        t.action("mOIN")->trigger();
        t.action("mODel")->trigger();
        QCOMPARE(t.grid()->textAt(4, 1), QStringLiteral("Item 3"));

        // Row 2 clicked, row 4 reached by keyboard, the grid refocused: Delete names row 4.
        t.click(2, 1);
        QTest::keyClick(t.grid(), Qt::Key_Down);
        QTest::keyClick(t.grid(), Qt::Key_Down);
        t.button(0)->setFocus();
        // Moving the focus away and back with a Tab reason sets the selected row to the current
        // row, 4, not the clicked row 2.
        t.grid()->setFocus(Qt::TabFocusReason);
        QCOMPARE(ToDo1::vars().SelectedRow, 4);
        QVERIFY(t.button(3)->isEnabled());
        // Row 4 now holds Item 3 without a date, since the date moved down with Item 4 to row 5.
        // The question therefore ends with an empty date after the comma.
        const QString question = QStringLiteral("Delete Activity and Dates for - \rItem 3, ");
        QColor during;
        env.dialogs->expectMessage(question + QLatin1Char('?'), QStringLiteral("Delete Row"), kQuestionNoDefault, AnswerNo,
                                   [&] { QCOMPARE(t.grid()->cellBackColor(4, 2), std::optional<quint32>(255)); });
        t.button(3)->click();
        QCOMPARE(t.grid()->textAt(4, 1), QStringLiteral("Item 3"));
        // After No, the colour is taken away again and Delete is disabled until the next click.
        QVERIFY(!t.grid()->cellBackColor(4, 1));
        QVERIFY(!t.button(3)->isEnabled());

        // Row 5 holds Item 4 with its date, so the question names both. Yes removes the row, moves
        // the rows below up, leaves row 500 empty, and counts as a change.
        t.click(5, 1);
        env.dialogs->expectMessage(QStringLiteral("Delete Activity and Dates for - \rItem 4, Monday - Mar 3, 25?"),
                                   QStringLiteral("Delete Row"), kQuestionNoDefault, AnswerYes);
        t.action("mODel")->trigger();
        QCOMPARE(t.grid()->textAt(5, 1), QStringLiteral("Item 5"));
        QVERIFY(t.grid()->textAt(500, 1).isEmpty());
        QCOMPARE(t.grid()->rows(), 501);
        QCOMPARE(ToDo1::vars().GridChanged, 1);
        QVERIFY(t.button(5)->isEnabled());

        // An empty row is named as such; Clear Grid answered Yes empties the list.
        t.click(500, 1);
        env.dialogs->expectMessage(QStringLiteral("Delete This Row?"), QStringLiteral("Delete Row"), kQuestionNoDefault,
                                   AnswerCancel);
        t.button(3)->click();
        env.dialogs->expectMessage(QStringLiteral("Do you really want To Clear the Grid?"), QStringLiteral("Clear Grid"),
                                   kQuestionNoDefault, AnswerYes);
        // Clear Grid empties every cell but keeps all 501 rows.
        t.button(6)->click();
        QVERIFY(t.grid()->textAt(1, 1).isEmpty());
        QCOMPARE(t.grid()->rows(), 501);
    }

    // The window closed while the entry box's Delete asks about the row: the key stops there.
    void closedWhileDeleteRowAsks()
    {
        TestEnvironment env;
        ToDoGrid t;
        QVERIFY(t.openList());
        // Clicking an empty row enables Delete, and the Delete key in the entry box then asks
        // about that row.
        t.click(1, 1);
        QVERIFY(t.button(3)->isEnabled());
        auto *entry = t.w->findChild<QLineEdit *>(QStringLiteral("Text1_0"));
        entry->setFocus();
        env.dialogs->expectMessage(QStringLiteral("Delete This Row?"), QStringLiteral("Delete Row"), kQuestionNoDefault,
                                   AnswerNo, [&t] {
                                       t.w->closeWindow();
                                       QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                                   });
        QTest::keyClick(entry, Qt::Key_Delete);
        QVERIFY(t.w.isNull());
    }

    void deletingUnderAPictureShowsItAgain()
    {
        TestEnvironment env;
        writePictures(env.programDir());
        // The grid background is set to a picture before the window opens, so the grid starts with
        // wallpaper.
        QVERIFY(WriteTextSetting(Settings::ToDoGridBackgroundSetting, QStringLiteral("WP5")));
        ToDoGrid t;
        QVERIFY(t.openList());
        QVERIFY(t.grid()->hasWallpaper());
        t.grid()->setTextAt(1, 1, QStringLiteral("Keep"));
        t.click(1, 1);
        env.dialogs->expectMessage(QStringLiteral("Delete Activity and Dates for - \rKeep, ?"), QStringLiteral("Delete Row"),
                                   kQuestionNoDefault, AnswerNo);
        t.button(3)->click();
        // Once the question is answered, the picture is shown again and no cell keeps the
        // highlight colour.
        QVERIFY(t.grid()->hasWallpaper());
        QVERIFY(!t.grid()->cellBackColor(1, 1));
        QCOMPARE(t.grid()->textAt(1, 1), QStringLiteral("Keep"));
    }

    void colours()
    {
        TestEnvironment env;
        writePictures(env.programDir());
        {
            // First run: the fallbacks.
            ToDoGrid t;
            QVERIFY(t.openList());
            // Values on a first run, with no colour settings saved.
            QCOMPARE(t.grid()->foreColor(), 0u);
            QCOMPARE(t.w->backgroundSelector()->value(), QStringLiteral("-2147483643"));
            QCOMPARE(t.w->findChild<Panel3D *>(QStringLiteral("Panel3D1"))->backColor(), 12632256u);
            // Use Above on picture 5, the selector opened again and cancelled: picture 5 is saved.
            GridBackgroundSelector *selector = t.w->backgroundSelector();
            t.action("mOBC")->trigger();
            QVERIFY(selector->isVisible());
            // Thumbnail index 4 is picture 5. Use Above picks it. Reopening the selector and
            // pressing Esc cancels only that second opening.
            selector->previewThumbnail(4);
            selector->useAbove();
            t.action("mOBC")->trigger();
            QTest::keyClick(t.w, Qt::Key_Escape);
            QVERIFY(!selector->isVisible() && t.w);
            // A text colour equal to the background number conflicts.
            env.dialogs->expectColor(t.grid()->backColor());
            env.dialogs->expectMessage(QStringLiteral("Selected Color would cause a conflict with Text and Background Colors!"),
                                       QStringLiteral("Color Conflict"), IconStop);
            t.action("mOTC")->trigger();
            QCOMPARE(t.grid()->foreColor(), 0u);
            // Yes on closing writes both settings, which are read back after the window is gone.
            env.dialogs->expectMessage(kColorQuestion, QStringLiteral("Color Changes"), StyleYesNo | IconQuestion, AnswerYes);
            t.button(0)->click();
            QTRY_VERIFY(t.w.isNull());
        }
        QCOMPARE(ReadTextSetting(Settings::ToDoGridBackgroundSetting), std::optional<QString>(QStringLiteral("WP5")));
        QCOMPARE(ReadTextSetting(Settings::ToDoGridTextColorSetting), std::optional<QString>(QStringLiteral("0")));
        // The setting is changed directly before the next opening, to see that the selector shows
        // picture 7's thumbnail flat.
        QVERIFY(WriteTextSetting(Settings::ToDoGridBackgroundSetting, QStringLiteral("WP7")));
        {
            ToDoGrid t;
            QVERIFY(t.openList());
            t.action("mOBC")->trigger();
            QVERIFY(t.w->backgroundSelector()->isThumbnailFlat(6));
            // Use Default saves "Default", and the next opening reads it as the window colour.
            t.w->backgroundSelector()->useDefault();
            env.dialogs->expectMessage(kColorQuestion, QStringLiteral("Color Changes"), StyleYesNo | IconQuestion, AnswerYes);
            // Closing the window directly also asks the colour question when the background was
            // changed.
            t.w->close();
            QTRY_VERIFY(t.w.isNull());
        }
        QCOMPARE(ReadTextSetting(Settings::ToDoGridBackgroundSetting), std::optional<QString>(QStringLiteral("Default")));
        ToDoGrid t;
        QVERIFY(t.openList());
        // The saved "Default" gives the same selector value as on a first run.
        QCOMPARE(t.w->backgroundSelector()->value(), QStringLiteral("-2147483643"));
    }
};

QTEST_MAIN(TestToDoGrid)
#include "tst_todo_grid.moc"
