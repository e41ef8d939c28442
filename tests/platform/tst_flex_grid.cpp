// The text grid: shape changes, sorting, user edits and their events, row drags, the scroll tip,
// colours over a wallpaper and saving as tab-delimited text.
#include "fakes.h"
#include "platform/grid/flex_grid.h"
#include "platform/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <sys/fsuid.h>
#include <unistd.h>

namespace {

// The To Do list's shape: a fixed drag-handle column and three text columns.
void makeList(FlexGrid &grid, int rows)
{
    // Grid columns count the fixed column: grid column c is the view's column c - fixedCols, and
    // the fixed column is drawn by the vertical header.
    grid.setCols(4);
    grid.setFixedCols(1);
    grid.setRows(rows);
    const QStringList heads{QString(), "To Do Item", "To Do Date", "Actual Date"};
    for (int c = 0; c < 4; ++c) {
        grid.setTextAt(0, c, heads[c]);
        grid.setHeadingAlignment(c, Qt::AlignHCenter);
        // The drag handle is 180 twips wide and each text column 2835.
        grid.setColumnWidthTwips(c, c == 0 ? 180 : 2835);
    }
    grid.setColumnAlignment(2, Qt::AlignHCenter);
    grid.setColumnAlignment(3, Qt::AlignHCenter);
    // Date columns sort by the date the text holds, not by its characters; see the sort rows
    // below.
    grid.setDateColumn(2, true);
    grid.setDateColumn(3, true);
}

// Starts at row 1 to skip the heading row, so a grid of n rows gives n-1 texts.
QStringList column(const FlexGrid &grid, int col)
{
    QStringList out;
    for (int r = 1; r < grid.rows(); ++r)
        out << grid.textAt(r, col);
    return out;
}

QPoint headingCentre(FlexGrid &grid, int col)
{
    QHeaderView *h = grid.horizontalHeader();
    // Heading sections leave out the fixed column, so grid column 1 is section 0; the point is in
    // the header viewport's coordinates.
    const int s = col - grid.fixedCols();
    return {h->sectionViewportPosition(s) + h->sectionSize(s) / 2, h->height() / 2};
}

QPoint fixedCellCentre(FlexGrid &grid, int row)
{
    QHeaderView *v = grid.verticalHeader();
    // The fixed column's cells are the vertical header's sections, and row 0 is the heading, so
    // grid row r is section r-1.
    return {v->width() / 2, v->sectionViewportPosition(row - 1) + v->sectionSize(row - 1) / 2};
}

QPoint cellCentre(FlexGrid &grid, int row, int col)
{
    // The model has neither the heading row nor the fixed column. The rectangle is in viewport
    // coordinates, as the mouse helpers on grid.viewport() need.
    const QModelIndex i = grid.model()->index(row - 1, col - grid.fixedCols());
    return grid.visualRect(i).center();
}

// Keys go where the focus is, as a user's typing does: first the grid, then its cell editor.
void type(const QString &keys)
{
    for (QChar ch : keys)
        QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
}

void showActive(QWidget &w)
{
    w.show();
    // Waits until the window is active so that key and mouse events reach it.
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// Every signal the grid raises, counted together.
struct AllSignals {
    // The spies count only signals raised after they are built.
    explicit AllSignals(FlexGrid &g)
        : clicked(&g, &FlexGrid::cellClicked), edited(&g, &FlexGrid::afterEdit),
          keys(&g, &FlexGrid::editKeyTyped), before(&g, &FlexGrid::beforeSort),
          after(&g, &FlexGrid::afterSort), dragged(&g, &FlexGrid::rowDragged),
          focus(&g, &FlexGrid::gotFocus), right(&g, &FlexGrid::rightButtonReleased),
          tip(&g, &FlexGrid::scrollTipRequested) {}
    int total() const
    {
        return int(clicked.count() + edited.count() + keys.count() + before.count()
                   + after.count() + dragged.count() + focus.count() + right.count()
                   + tip.count());
    }
    QSignalSpy clicked, edited, keys, before, after, dragged, focus, right, tip;
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // An unreadable file compares as "<missing>", so a failed check shows it plainly instead of
    // empty content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QColor pixelAt(FlexGrid &grid, QPoint p)
{
    // grab() paints the viewport afresh, so the colour read is what the grid draws now, in
    // viewport coordinates.
    return grid.viewport()->grab().toImage().pixelColor(p);
}

} // namespace

class TestFlexGrid : public QObject {
    Q_OBJECT
private slots:
    void rowCountEmptiesBelowTheHeading()
    {
        FlexGrid grid;
        makeList(grid, 501);
        for (int r = 1; r <= 500; ++r)
            grid.setTextAt(r, 1, QStringLiteral("item %1").arg(r));
        // Colours rows 4 to 4, columns 1 to 3, to check below that cutting rows drops their
        // colours too.
        grid.setCellBackColor(4, 1, 4, 3, 255);

        grid.setRows(3);
        QCOMPARE(column(grid, 1), QStringList({"item 1", "item 2"}));
        grid.setRows(1);
        QCOMPARE(grid.rows(), 1);
        // Growing back gives empty cells: rows cut by a shrink do not come back. The heading row,
        // widths and alignments stay.
        grid.setRows(501);
        QCOMPARE(grid.rows(), 501);
        QCOMPARE(grid.model()->rowCount(), 500);
        for (int r = 1; r <= 500; ++r)
            for (int c = 0; c < 4; ++c)
                QVERIFY(grid.textAt(r, c).isEmpty());
        QVERIFY(!grid.cellBackColor(4, 1));
        QCOMPARE(grid.textAt(0, 1), QStringLiteral("To Do Item"));
        QCOMPARE(grid.textAt(0, 3), QStringLiteral("Actual Date"));
        // Model column 1 is grid column 2, since the model leaves out the fixed column.
        QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), "To Do Date");
        QCOMPARE(grid.columnWidthTwips(1), 2835);
        QCOMPARE(grid.columnWidth(0), Twips::toPx(2835));
        QCOMPARE(grid.verticalHeader()->width(), Twips::toPx(180));
        QCOMPARE(grid.columnAlignment(2), Qt::AlignHCenter);
        QCOMPARE(grid.columnAlignment(1), Qt::AlignLeft);
        QCOMPARE(grid.headingAlignment(1), Qt::AlignHCenter);
        // A heading's horizontal alignment comes out with vertical centring added.
        QCOMPARE(grid.model()->data(grid.model()->index(0, 1), Qt::TextAlignmentRole)
                     .value<Qt::Alignment>(), Qt::AlignHCenter | Qt::AlignVCenter);

        // The current cell cannot leave the grid: a row past the end is refused.
        grid.setRow(500);
        // Row 501 is past the last row, 500, so the current row stays at 500.
        grid.setRow(501);
        QCOMPARE(grid.row(), 500);
        grid.setRows(10);
        // Shrinking to 10 rows pulls the current row in to the new last row, 9.
        QCOMPARE(grid.row(), 9);
    }

    void insertAndRemoveRows()
    {
        FlexGrid grid;
        makeList(grid, 5);
        for (int r = 1; r < 5; ++r)
            grid.setTextAt(r, 1, QString::number(r));
        // Inserting at row 2 pushes "2" to "4" down one row; setRows(5) then cuts off the "4" that
        // was pushed past row 4.
        grid.insertRow(2);
        grid.setRows(5);
        QCOMPARE(column(grid, 1), QStringList({"1", "", "2", "3"}));
        grid.removeRow(1);
        // Removing row 0 is ignored.
        grid.removeRow(0); // the heading row stays
        QCOMPARE(grid.textAt(0, 1), QStringLiteral("To Do Item"));
        QCOMPARE(column(grid, 1), QStringList({"", "2", "3"}));
    }

    void headingClickSorts_data()
    {
        // Column 3 holds each row's tag, r1 to r6, so "order" shows where each original row went.
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("sorted");
        // Rows r1..r6: item, date. Equal items ("Apple", "apple") and empty cells keep order.
        QTest::newRow("item ascending") << 1 << 1
            << QStringList{"r2", "r5", "r3", "r6", "r4", "r1"}
            << QStringList{"", "", "Apple", "apple", "banana", "pear"};
        QTest::newRow("item descending") << 1 << 2
            << QStringList{"r1", "r4", "r3", "r6", "r2", "r5"}
            << QStringList{"pear", "banana", "Apple", "apple", "", ""};
        // By date, 9/1/2024 comes before 10/1/2024, though its text sorts after. "someday" is no
        // date and goes after the real dates.
        QTest::newRow("date ascending") << 2 << 1
            << QStringList{"r3", "r6", "r4", "r1", "r2", "r5"}
            << QStringList{"", "", "9/1/2024", "10/1/2024", "1/1/2025", "someday"};
        // Descending reverses the order, with empty cells last.
        QTest::newRow("date descending") << 2 << 2
            << QStringList{"r5", "r2", "r1", "r4", "r3", "r6"}
            << QStringList{"someday", "1/1/2025", "10/1/2024", "9/1/2024", "", ""};
    }
    void headingClickSorts()
    {
        QFETCH(int, col);
        QFETCH(int, clicks);
        QFETCH(QStringList, order);
        QFETCH(QStringList, sorted);
        FlexGrid grid;
        makeList(grid, 7);
        const QStringList items{"pear", "", "Apple", "banana", "", "apple"};
        const QStringList dates{"10/1/2024", "1/1/2025", "", "9/1/2024", "someday", ""};
        for (int r = 1; r <= 6; ++r) {
            grid.setTextAt(r, 1, items[r - 1]);
            grid.setTextAt(r, 2, dates[r - 1]);
            grid.setTextAt(r, 3, QStringLiteral("r%1").arg(r));
        }
        grid.setHeaderSorting(true);
        grid.resize(600, 300);
        showActive(grid);
        AllSignals spy(grid);
        QList<int> seen; // -col before, +col after, then the direction
        QStringList before; // what the before-sort handler sees: the rows not sorted yet
        // The handler reads the tag column to show that beforeSort runs before any row has moved.
        connect(&grid, &FlexGrid::beforeSort, this, [&](int c, int o) {
            seen << -c << o;
            before = column(grid, 3);
        });
        connect(&grid, &FlexGrid::afterSort, this, [&](int c, int o) { seen << c << o; });

        for (int i = 0; i < clicks; ++i)
            QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {},
                              headingCentre(grid, col));

        QCOMPARE(column(grid, 3), order);
        QCOMPARE(column(grid, col), sorted);
        if (clicks == 1)
            QCOMPARE(before, QStringList({"r1", "r2", "r3", "r4", "r5", "r6"}));
        // The first click sorts ascending (1) and the second descending (2). Each click raises
        // beforeSort then afterSort, so there are two signals per click.
        QList<int> expected{-col, 1, col, 1};
        if (clicks == 2)
            expected << -col << 2 << col << 2;
        QCOMPARE(seen, expected);
        QCOMPARE(spy.total(), 2 * clicks);
        // The indicator's section is col - 1 because the fixed column has no heading section.
        QCOMPARE(grid.horizontalHeader()->sortIndicatorSection(), col - 1);
        QCOMPARE(grid.horizontalHeader()->sortIndicatorOrder(),
                 clicks == 1 ? Qt::AscendingOrder : Qt::DescendingOrder);
        // The heading row stays in place while the rows below it are sorted.
        QCOMPARE(grid.textAt(0, col), col == 1 ? QStringLiteral("To Do Item")
                                               : QStringLiteral("To Do Date"));
    }

    // Without setHeaderSorting, a click on a heading neither sorts nor raises any signal.
    void headingClickWithoutSortingDoesNothing()
    {
        FlexGrid grid;
        makeList(grid, 3);
        grid.setTextAt(1, 1, "b");
        grid.setTextAt(2, 1, "a");
        showActive(grid);
        AllSignals spy(grid);
        QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {},
                          headingCentre(grid, 1));
        QCOMPARE(column(grid, 1), QStringList({"b", "a"}));
        QCOMPARE(spy.total(), 0);
    }

    // All features that raise events are on. Even so, every change made from code below must raise
    // none of them.
    void writesFromCodeRaiseNothing()
    {
        FlexGrid grid;
        makeList(grid, 20);
        grid.setHeaderSorting(true);
        grid.setRowDragging(true);
        grid.setScrollTips(true);
        grid.setEditMode(FlexGrid::EditOnTyping);
        showActive(grid);
        grid.setFocus(Qt::OtherFocusReason);
        AllSignals spy(grid);
        grid.setRow(3);
        grid.setCol(1);
        grid.setText("Dentist");
        grid.setTextAt(4, 2, "1/1/2025");
        grid.setRows(501);
        grid.setRows(20);
        grid.sortRows(1, FlexGrid::SortDescending);
        grid.insertRow(2);
        grid.removeRow(2);
        grid.setCellBackColor(1, 1, 2, 3, 255);
        grid.setTopRow(10);
        grid.showCell(1, 1);
        QCOMPARE(spy.total(), 0);
        QCOMPARE(grid.textAt(1, 1), QStringLiteral("Dentist"));
    }

    void editModes_data()
    {
        // The mode is passed as a plain number, as setEditMode accepts: 0 never edits, 1 edits on
        // typing, 2 also edits on a click.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("typingEdits");
        QTest::addColumn<bool>("clickEdits");
        QTest::newRow("0 off") << 0 << false << false;
        QTest::newRow("1 typing") << 1 << true << false;
        QTest::newRow("2 typing or click") << 2 << true << true;
    }
    void editModes()
    {
        QFETCH(int, mode);
        QFETCH(bool, typingEdits);
        QFETCH(bool, clickEdits);
        FlexGrid grid;
        makeList(grid, 5);
        grid.setTextAt(2, 1, "Old");
        grid.setEditMode(mode);
        grid.resize(600, 300);
        showActive(grid);
        AllSignals spy(grid);

        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, 2, 1));
        QCOMPARE(spy.clicked.count(), 1);
        QCOMPARE(spy.clicked.first(), QVariantList({2, 1}));
        QCOMPARE(grid.row(), 2);
        QCOMPARE(grid.col(), 1);
        // Only mode 2 opens the editor on a click. Esc closes it so the typing below starts from a
        // closed editor.
        QCOMPARE(grid.isEditing(), clickEdits);
        if (clickEdits)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!grid.isEditing());

        // The editor refuses the double quote, so the text becomes "Dentist". With mode 0 the keys
        // go to the grid and change nothing.
        type("Den\"tist");
        QCOMPARE(grid.isEditing(), typingEdits);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!grid.isEditing());
        if (!typingEdits) {
            QCOMPARE(grid.textAt(2, 1), QStringLiteral("Old"));
            QCOMPARE(spy.edited.count(), 0);
            return;
        }
        QCOMPARE(grid.textAt(2, 1), QStringLiteral("Dentist"));
        QCOMPARE(spy.edited.count(), 1);
        // afterEdit carries row, column, the old text and the new one.
        QCOMPARE(spy.edited.first(), QVariantList({2, 1, "Old", "Dentist"}));
        // Eight characters are typed, and seven count. The "D" that opens the editor counts, as
        // the next line shows.
        QCOMPARE(spy.keys.count(), 7); // the refused quote is no key typed
        QCOMPARE(spy.keys.first(), QVariantList({2, 1, "D"}));
    }

    void editorKeepsQuotesOutAndTheMaskLength()
    {
        FlexGrid grid;
        makeList(grid, 5);
        // The editor allows 25 characters here. The pasted double quotes become apostrophes and
        // the rest is cut, so "a" plus the paste gives exactly 25 characters.
        grid.setColumnMaxLength(1, 25);
        grid.setEditMode(FlexGrid::EditOnTyping);
        showActive(grid);
        QSignalSpy edited(&grid, &FlexGrid::afterEdit);
        grid.setFocus(Qt::OtherFocusReason);
        grid.setRow(1);
        grid.setCol(1);
        // Typing opens the editor, so the focus widget is now its line edit.
        type("a");
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->insert(QStringLiteral("\"quoted\" and a rather long paste"));
        QCOMPARE(editor->text(), QStringLiteral("a'quoted' and a rather lo"));
        // Ending the edit by moving elsewhere ends it once too.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, 3, 2));
        QTRY_COMPARE(grid.textAt(1, 1), QStringLiteral("a'quoted' and a rather lo"));
        QCOMPARE(edited.count(), 1);
        // Esc abandons an edit without an event.
        type("x");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!grid.isEditing());
        QCOMPARE(grid.textAt(3, 2), QString());
        QCOMPARE(edited.count(), 1);
    }

    // Text from code is held only in a grid of an 8-bit list: the other grids show a quote.
    void heldTextFromCode()
    {
        FlexGrid grid;
        makeList(grid, 5);
        const QString text = QStringLiteral("A\t\"Ωmega");
        grid.setTextAt(1, 1, text);
        // Before this call text is stored as given; after it, both setTextAt and setText turn the
        // tab into a space, the double quote into an apostrophe and the Ω into "?".
        grid.setHoldsFileText(true);
        grid.setTextAt(2, 1, text);
        grid.setRow(3);
        grid.setCol(1);
        grid.setText(text);
        QCOMPARE(grid.textAt(1, 1), text);
        QCOMPARE(grid.textAt(2, 1), QStringLiteral("A '?mega"));
        QCOMPARE(grid.textAt(3, 1), QStringLiteral("A '?mega"));
    }

    void focusAndRightButton()
    {
        QWidget window;
        auto *other = new QLineEdit(&window);
        auto *grid = new FlexGrid(&window);
        grid->setGeometry(0, 40, 400, 200);
        makeList(*grid, 5);
        showActive(window);
        other->setFocus();
        AllSignals spy(*grid);
        // Focus given from code raises no gotFocus; only the Tab below counts.
        grid->setFocus(Qt::OtherFocusReason); // from code: no event
        other->setFocus();
        QTest::keyClick(other, Qt::Key_Tab);
        QTRY_VERIFY(grid->hasFocus());
        QCOMPARE(spy.focus.count(), 1);

        grid->setRow(1);
        grid->setCol(1);
        const QPoint at = cellCentre(*grid, 3, 2);
        // A right click neither moves the current cell nor raises cellClicked; it raises
        // rightButtonReleased with the point in global coordinates.
        QTest::mousePress(grid->viewport(), Qt::RightButton, {}, at);
        QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, at);
        QCOMPARE(grid->row(), 1);
        QCOMPARE(spy.right.count(), 1);
        QCOMPARE(spy.right.first().first().toPoint(), grid->viewport()->mapToGlobal(at));
        QCOMPARE(spy.clicked.count(), 0);

        // A click on the fixed column's cell makes it current.
        QTest::mouseClick(grid->verticalHeader()->viewport(), Qt::LeftButton, {},
                          fixedCellCentre(*grid, 3));
        // A fixed-column cell reports column 0. The focus count stays 1 because the grid already
        // had the focus.
        QCOMPARE(spy.clicked.count(), 1);
        QCOMPARE(spy.clicked.first(), QVariantList({3, 0}));
        QCOMPARE(grid->row(), 3);
        QCOMPARE(grid->col(), 0);
        QCOMPARE(spy.focus.count(), 1);
    }

    void rowDragMovesTexts()
    {
        FlexGrid grid;
        makeList(grid, 7);
        for (int r = 1; r <= 6; ++r)
            grid.setTextAt(r, 1, QStringLiteral("r%1").arg(r));
        grid.setCellBackColor(5, 1, 5, 3, 255);
        grid.setRowDragging(true);
        grid.resize(600, 300);
        showActive(grid);
        QSignalSpy dragged(&grid, &FlexGrid::rowDragged);
        QWidget *fixed = grid.verticalHeader()->viewport();

        // Row 5 is taken out and put in at row 2, and rows 2 to 4 move down. Its background colour
        // goes with it, as the colour check on row 2 shows.
        QTest::mousePress(fixed, Qt::LeftButton, {}, fixedCellCentre(grid, 5));
        QTest::mouseMove(fixed, fixedCellCentre(grid, 4));
        QTest::mouseMove(fixed, fixedCellCentre(grid, 2));
        QTest::mouseRelease(fixed, Qt::LeftButton, {}, fixedCellCentre(grid, 2));
        QCOMPARE(column(grid, 1), QStringList({"r1", "r5", "r2", "r3", "r4", "r6"}));
        QCOMPARE(grid.cellBackColor(2, 1), std::optional<quint32>(255));
        QCOMPARE(dragged.count(), 1);
        QCOMPARE(dragged.first(), QVariantList({5, 2}));

        // Above the first row a row lands in row 1; the heading row stays where it is.
        QTest::mousePress(fixed, Qt::LeftButton, {}, fixedCellCentre(grid, 3));
        // A point above the fixed column's top edge drops the row (row 3, "r2") into row 1.
        QTest::mouseMove(fixed, QPoint(fixed->width() / 2, -30));
        QTest::mouseRelease(fixed, Qt::LeftButton, {}, QPoint(fixed->width() / 2, -30));
        QCOMPARE(column(grid, 1), QStringList({"r2", "r1", "r5", "r3", "r4", "r6"}));
        QCOMPARE(grid.textAt(0, 1), QStringLiteral("To Do Item"));

        // The heading row cannot be taken.
        QWidget *heading = grid.horizontalHeader()->viewport();
        QTest::mousePress(heading, Qt::LeftButton, {}, headingCentre(grid, 1));
        QTest::mouseMove(heading, headingCentre(grid, 1) + QPoint(0, 60));
        QTest::mouseRelease(heading, Qt::LeftButton, {}, headingCentre(grid, 1) + QPoint(0, 60));
        QCOMPARE(grid.textAt(0, 1), QStringLiteral("To Do Item"));
        QCOMPARE(column(grid, 1), QStringList({"r2", "r1", "r5", "r3", "r4", "r6"}));
        QCOMPARE(dragged.count(), 2);

        // Without row dragging a drag moves nothing.
        grid.setRowDragging(false);
        QTest::mousePress(fixed, Qt::LeftButton, {}, fixedCellCentre(grid, 5));
        QTest::mouseMove(fixed, fixedCellCentre(grid, 2));
        QTest::mouseRelease(fixed, Qt::LeftButton, {}, fixedCellCentre(grid, 2));
        QCOMPARE(dragged.count(), 2);
        // Row 5 still holds "r4", so nothing moved.
        QCOMPARE(column(grid, 1).at(4), QStringLiteral("r4"));
    }

    void scrollTipShowsTheWindowsText()
    {
        FlexGrid grid;
        makeList(grid, 501);
        grid.setTextAt(12, 1, "Dentist");
        grid.setScrollTips(true);
        // The handler answers each request with the text to show for the row it names.
        connect(&grid, &FlexGrid::scrollTipRequested, &grid, [&grid](int row) {
            grid.setScrollTipText(QStringLiteral(" Row %1: %2 ").arg(row).arg(grid.textAt(row, 1)));
        });
        QSignalSpy asked(&grid, &FlexGrid::scrollTipRequested);
        grid.resize(600, 300);
        showActive(grid);

        QScrollBar *bar = grid.verticalScrollBar();
        bar->setSliderDown(true);
        // While the slider is held, a request is raised for the row its position reaches. Position
        // 11 names row 12, as the row count starts after the heading.
        bar->setSliderPosition(11);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first().first().toInt(), 12);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral(" Row 12: Dentist "));
        bar->setSliderDown(false);
        // Letting the slider go hides the tip, and the grid is left with that row on top.
        QTRY_VERIFY(!QToolTip::isVisible());
        QCOMPARE(grid.topRow(), 12);

        grid.setScrollTips(false);
        bar->setSliderDown(true);
        // With scroll tips off, a held slider raises no request.
        bar->setSliderPosition(40);
        bar->setSliderDown(false);
        QCOMPARE(asked.count(), 1);
    }

    // The fixed column's heading shows in the corner, centred as the heading row's are.
    void cornerShowsTheFixedColumnsHeading()
    {
        FlexGrid grid;
        grid.setCols(3);
        grid.setFixedCols(1);
        grid.setRows(4);
        grid.setColumnWidthTwips(0, 1500);
        grid.resize(400, 200);
        showActive(grid);
        // The corner is the grid's own button child at the meeting of the heading row and the
        // fixed column.
        QWidget *corner = grid.findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(corner && corner->isVisible());
        // The bounding box of the pixels darker than the corner's face.
        const auto inked = [&] {
            const QImage img = corner->grab().toImage();
            // The face colour is sampled near the top edge. Pixels 80 or more darker count as
            // text, and a 2-pixel margin leaves the border out.
            const QColor face = img.pixelColor(img.width() / 2, 2);
            QRect box;
            for (int y = 2; y < img.height() - 2; ++y)
                for (int x = 2; x < img.width() - 2; ++x)
                    if (img.pixelColor(x, y).lightness() < face.lightness() - 80)
                        box |= QRect(x, y, 1, 1);
            return box;
        };
        // Without a heading text the corner shows no ink.
        QVERIFY(inked().isEmpty());
        grid.setTextAt(0, 0, QStringLiteral("Year"));
        grid.setHeadingAlignment(0, Qt::AlignHCenter);
        const QRect text = inked();
        QVERIFY(text.width() > 10 && text.height() > 4);
        // The text's box must be centred to within 3 pixels in each direction.
        QVERIFY(qAbs(text.center().x() - corner->width() / 2) <= 3);
        QVERIFY(qAbs(text.center().y() - corner->height() / 2) <= 3);
    }

    // The fixed column is as wide as it was set, however long its texts: the cells start there.
    void fixedColumnKeepsItsWidth()
    {
        FlexGrid grid;
        grid.setCols(3);
        grid.setFixedCols(1);
        grid.setRows(30);
        grid.setColumnWidthTwips(0, 600);
        for (int r = 1; r < 30; ++r)
            grid.setTextAt(r, 0, QStringLiteral("A fixed cell far wider than its column %1").arg(r));
        grid.resize(400, 300);
        showActive(grid);
        // The vertical header keeps the set width rather than growing to fit its texts, and the
        // cells start just past it.
        QCOMPARE(grid.verticalHeader()->width(), Twips::toPx(600));
        QCOMPARE(grid.viewport()->x(), grid.verticalHeader()->x() + Twips::toPx(600));
        grid.setColumnWidthTwips(0, 1200);
        // A new width takes effect on a later layout pass, so these checks wait for it.
        QTRY_COMPARE(grid.verticalHeader()->width(), Twips::toPx(1200));
        QTRY_COMPARE(grid.viewport()->x(), grid.verticalHeader()->x() + Twips::toPx(1200));
    }

    void scrolling()
    {
        FlexGrid grid;
        makeList(grid, 501);
        grid.resize(300, 300);
        showActive(grid);
        grid.setTopRow(250);
        QCOMPARE(grid.topRow(), 250);
        grid.showCell(3, 3);
        // showCell scrolls up until row 3 is the top row, and right until column 3 can be seen.
        QCOMPARE(grid.topRow(), 3);
        QVERIFY(grid.horizontalScrollBar()->value() > 0);
        grid.scrollFullyLeft();
        QCOMPARE(grid.horizontalScrollBar()->value(), 0);
        // Past the end, the top row stops where the scroll range ends.
        grid.setTopRow(500); // as far as the grid can
        QVERIFY(grid.topRow() > 480);
    }

    void cellColoursHideTheWallpaper()
    {
        FlexGrid grid;
        makeList(grid, 10);
        grid.setTextAt(2, 1, "Dentist");
        grid.resize(600, 300);
        // The colour value is read with red in the low byte and blue in the high byte, as the
        // pixel checks show: 0xFF0000 paints blue and 255 red.
        grid.setBackColor(0xFF0000); // blue
        showActive(grid);
        const QPoint empty = cellCentre(grid, 4, 2);
        QCOMPARE(pixelAt(grid, empty), QColor(Qt::blue));

        QImage green(40, 40, QImage::Format_RGB32);
        green.fill(QColor(0, 200, 0));
        // The wallpaper covers empty cells and the area past the last cell. A cell's own colour is
        // painted over it, and an empty image brings back the plain back colour.
        grid.setWallpaper(green);
        QCOMPARE(pixelAt(grid, empty), QColor(0, 200, 0));
        QCOMPARE(pixelAt(grid, QPoint(grid.viewport()->width() - 2, grid.viewport()->height() - 2)),
                 QColor(0, 200, 0));
        grid.setCellBackColor(4, 1, 4, 3, 255); // red
        QCOMPARE(pixelAt(grid, empty), QColor(Qt::red));
        QCOMPARE(pixelAt(grid, cellCentre(grid, 5, 2)), QColor(0, 200, 0));
        grid.clearCellBackColor(4, 1, 4, 3);
        QCOMPARE(pixelAt(grid, empty), QColor(0, 200, 0));
        grid.setWallpaper(QImage());
        QCOMPARE(pixelAt(grid, empty), QColor(Qt::blue));
        QCOMPARE(grid.textAt(2, 1), QStringLiteral("Dentist"));
    }

    void savesTabDelimitedText()
    {
        QTemporaryDir dir;
        FlexGrid grid;
        makeList(grid, 3);
        const QStringList row1{QString(), "Dentist", "Monday - Mar 3, 25", QString()};
        const QStringList row2{QString(), "a\tb", "two\r\nlines", QString::fromUtf8("café €\r")};
        for (int c = 0; c < 4; ++c) {
            grid.setTextAt(1, c, row1[c]);
            grid.setTextAt(2, c, row2[c]);
        }
        const QString path = dir.filePath("ToDoList.xls");
        QString error;
        // With headings on, row 0 is written too. Every row has a field for the fixed column and
        // ends in CR LF. Tabs and line breaks inside a cell become one space each ("two\r\nlines"
        // gives "two lines"). Each other character is written as a single byte.
        QVERIFY(grid.saveToFile(path, true, &error));
        QCOMPARE(readAll(path),
                 QByteArray("\tTo Do Item\tTo Do Date\tActual Date\r\n"
                            "\tDentist\tMonday - Mar 3, 25\t\r\n"
                            "\ta b\ttwo lines\tcaf\xe9 \x80 \r\n"));
        // With headings off, the heading row and the fixed column's field are left out.
        QVERIFY(grid.saveToFile(path, false));
        QCOMPARE(readAll(path), QByteArray("Dentist\tMonday - Mar 3, 25\t\r\n"
                                           "a b\ttwo lines\tcaf\xe9 \x80 \r\n"));
    }

    void failedSaveKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("ToDoList.xls");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old list\r\n");
        old.close();
        // Makes the folder read-only so the save cannot write there.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        // The super-user writes anywhere; take a plain user's file rights for the save.
        const uid_t was = uid_t(setfsuid(geteuid() == 0 ? 65534 : geteuid()));
        FlexGrid grid;
        makeList(grid, 3);
        QString error;
        const bool saved = grid.saveToFile(path, true, &error);
        // The file rights and the folder's permissions are restored before any check, so a failure
        // cannot leave the folder unwritable for its removal.
        setfsuid(was);
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!saved);
        QVERIFY2(!error.isEmpty(), "a reason is given");
        // The failed save leaves the old file byte for byte as it was.
        QCOMPARE(readAll(path), QByteArray("old list\r\n"));
        // An empty path fails too and gives a reason.
        QVERIFY(!grid.saveToFile(QString(), true, &error));
        QVERIFY(!error.isEmpty());

        // No room for the new file: not taken for a save, and the old one stays.
        NoRoomBeyond full(0);
        QVERIFY(!grid.saveToFile(path, true, &error));
        // The grid reports the reason NoRoomBeyond gives.
        QCOMPARE(error, NoRoomBeyond::reason());
        QCOMPARE(readAll(path), QByteArray("old list\r\n"));
    }
};

QTEST_MAIN(TestFlexGrid)
#include "tst_flex_grid.moc"
