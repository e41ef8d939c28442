#pragma once

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTableView>
#include <optional>
#include <vector>

class FlexGridModel;

// A grid of texts as the windows use it: the To Do list, the planner's month, the Famous Quotes
// report and hall of fame, the Matching Game's report.
//
// Rows and columns are numbered as the windows number them: row 0 is the heading row, which
// stays in view when the grid scrolls; column 0 may be a fixed column (the handle a row is dragged
// by), whose heading cell shows in the corner where the heading row meets it. Every cell holds text and is reached either by (row, column)
// or, as the windows' routines do, by making it the current cell and reading or writing text().
//
// Writes from code never raise a signal; the signals report only what the user does.
//
// Colours are colour numbers (blue-green-red or system colours, see Colors). A wallpaper picture
// is drawn stretched over the grid's area behind every cell without a colour of its own.
class FlexGrid : public QTableView {
    Q_OBJECT
public:
    // What starts the cell editor.
    enum EditMode { EditOff = 0, EditOnTyping = 1, EditOnTypingOrClick = 2 };
    enum SortOrder { SortAscending = 1, SortDescending = 2 };

    explicit FlexGrid(QWidget *parent = nullptr);
    ~FlexGrid() override;

    // --- Shape ---
    // At least 1 (the heading row). A lower count drops rows from the end; a higher one appends
    // empty rows. Column widths, alignments and the heading row are kept either way.
    int rows() const;
    void setRows(int count);
    // At least 1.
    int cols() const;
    void setCols(int count);
    // 0 or 1: with 1, column 0 is drawn as the fixed column at the left.
    int fixedCols() const;
    void setFixedCols(int count);
    // An empty row at `row` (1 to rows()); the rows from there move down and the count grows.
    void insertRow(int row);
    // Removes a row below the heading (1 to rows() - 1); the count shrinks.
    void removeRow(int row);

    // --- Cells ---
    // Out-of-range cells read as empty and ignore writes.
    QString textAt(int row, int col) const;
    // With held text on, a text written from code arrives as the cell editor keeps a pasted one
    // (see setEditMode), so a grid whose cells go into an 8-bit list file shows what the file will
    // hold, whatever wrote the cell. Off at first; cells already written stay as they are.
    bool holdsFileText() const { return holdsFileText_; }
    void setHoldsFileText(bool on) { holdsFileText_ = on; }
    void setTextAt(int row, int col, const QString &text);
    // The current cell: any cell, the fixed ones included. Moving it does not scroll.
    int row() const { return row_; }
    void setRow(int row);
    int col() const { return col_; }
    void setCol(int col);
    QString text() const { return textAt(row_, col_); }
    void setText(const QString &text) { setTextAt(row_, col_, text); }
    // The marked cell, drawn highlighted whether or not the grid has the focus: a click marks the
    // cell it makes current, while code that moves the current cell leaves the mark where it is.
    // markCell moves it, or takes it away for a cell out of range. Row and column 0 when no cell
    // below the heading row is marked.
    int markedRow() const;
    int markedCol() const;
    void markCell(int row, int col);

    // --- Scrolling ---
    // Scrolls as little as needed to show the cell.
    void showCell(int row, int col);
    // The first row shown under the heading row; making a row the top row scrolls as far as
    // the grid can.
    int topRow() const;
    void setTopRow(int row);
    void scrollFullyLeft();
    // Where a cell below the heading row shows on the screen, cut to the grid's view; empty when
    // it is out of range or out of view.
    QRect cellScreenRect(int row, int col) const;

    // --- Columns ---
    int columnWidthTwips(int col) const;
    // A width set here drops the shares below.
    void setColumnWidthTwips(int col, int twips);
    // Column widths as shares of the width the cells have: the view's, less the vertical scroll bar
    // while it shows, so the last column is never cut by it. Kept as that width changes.
    void setColumnShares(const std::vector<double> &shares);
    // The horizontal placing of a column's cells and, separately, of its heading cell: left,
    // centre or right; texts are always centred vertically. Left at first.
    Qt::Alignment columnAlignment(int col) const;
    void setColumnAlignment(int col, Qt::Alignment horizontal);
    Qt::Alignment headingAlignment(int col) const;
    void setHeadingAlignment(int col, Qt::Alignment horizontal);
    // A date column sorts its texts as dates (see sortRows).
    bool isDateColumn(int col) const;
    void setDateColumn(int col, bool on);
    // The most characters the cell editor takes in the column; 0 for no limit of our own.
    int columnMaxLength(int col) const;
    void setColumnMaxLength(int col, int length);

    // --- Colours and wallpaper ---
    quint32 backColor() const { return backColor_; }
    void setBackColor(quint32 color);
    quint32 foreColor() const { return foreColor_; }
    void setForeColor(quint32 color);
    // A colour of its own for a range of cells below the heading row (corners in any order).
    // Such a cell hides the wallpaper. The colour goes with the row when rows move.
    void setCellBackColor(int row1, int col1, int row2, int col2, quint32 color);
    void clearCellBackColor(int row1, int col1, int row2, int col2);
    std::optional<quint32> cellBackColor(int row, int col) const;
    // A null picture clears the wallpaper. Texts are not touched either way.
    void setWallpaper(const QImage &picture);
    const QImage &wallpaper() const { return wallpaper_; }
    bool hasWallpaper() const { return !wallpaper_.isNull(); }

    // --- What the user may do ---
    int editMode() const { return editMode_; }
    // Values other than 1 and 2 switch editing off. The editor takes only what an 8-bit list file
    // holds, never a double quote (EightBitInput).
    void setEditMode(int mode);
    // The cell editor is open.
    bool isEditing() const { return state() == EditingState; }
    // Closes an open cell editor without taking its text; raises nothing.
    void cancelEdit();
    // A click on a heading cell sorts rows 1 to the last by that column, ascending at the
    // first click and then alternately, and the heading shows the direction.
    bool headerSorting() const { return headerSorting_; }
    void setHeaderSorting(bool on);
    // A row is dragged to another place by its cell in the fixed column.
    bool rowDragging() const { return rowDragging_; }
    void setRowDragging(bool on);
    // While the vertical scroll box is dragged, scrollTipRequested asks the window for the
    // tip's text (setScrollTipText), which shows beside the scroll box.
    bool scrollTips() const { return scrollTips_; }
    void setScrollTips(bool on);
    void setScrollTipText(const QString &text) { scrollTipText_ = text; }
    QString scrollTipText() const { return scrollTipText_; }

    // Stable sort of rows 1 to the last by one column: empty cells are the smallest, texts
    // compare without regard to case; in a date column a text read as a date "M/d/yyyy" compares
    // as that date and comes before every text that is no date. Raises nothing.
    void sortRows(int col, SortOrder order);

    // Writes the grid as tab-delimited text in Windows-1252: one line a row ending CR LF, the
    // heading row and the fixed column included when asked; a tab or line break inside a cell
    // becomes a blank. The file is replaced whole or not at all; on failure the reason is
    // returned in `error`.
    bool saveToFile(const QString &path, bool includeFixed, QString *error = nullptr) const;

signals:
    // A left click on a cell below the heading row (the fixed column included), after the cell
    // became the current cell.
    void cellClicked(int row, int col);
    // The user ended an edit (not cancelled with Esc); raised once for each edit.
    void afterEdit(int row, int col, const QString &oldText, const QString &newText);
    // A character typed into the cell editor, the one that opened it included.
    void editKeyTyped(int row, int col, const QString &typed);
    void beforeSort(int col, int order);
    void afterSort(int col, int order);
    // A row dragged from one place to another.
    void rowDragged(int from, int to);
    // The user moved the focus into the grid (a click, Tab or a shortcut).
    void gotFocus();
    void rightButtonReleased(const QPoint &globalPos);
    // The scroll box is being dragged and would show `row` at the top.
    void scrollTipRequested(int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void keyboardSearch(const QString &) override {}
    bool viewportEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class FlexGridDelegate;

    // Runs a change of rows or columns, then keeps the current cell inside the grid.
    template <typename Change>
    void reshape(Change change);
    QModelIndex indexOf(int row, int col) const;
    void syncCurrentToView();
    void applyColumnWidth(int col);
    void applyColumnShares();
    void applyPalette();
    void userEdited(int row, int col, const QString &newText);
    void userSort(int col);
    bool headingMouse(QMouseEvent *event);
    bool fixedColumnMouse(QMouseEvent *event);
    int dropRowAt(int y) const;
    void showScrollTip(int sliderValue);
    void paintCorner();

    FlexGridModel *model_;
    QWidget *corner_ = nullptr;
    std::vector<int> widthsTwips_;
    std::vector<double> columnShares_;
    int row_ = 0;
    int col_ = 0;
    bool syncing_ = false;
    quint32 backColor_;
    quint32 foreColor_;
    QImage wallpaper_;
    QPixmap scaledWallpaper_;
    int editMode_ = EditOff;
    bool holdsFileText_ = false;
    bool headerSorting_ = false;
    bool rowDragging_ = false;
    bool scrollTips_ = false;
    QString scrollTipText_;
    int sortCol_ = -1;
    SortOrder sortOrder_ = SortAscending;
    QPersistentModelIndex pressedIndex_;
    // A press on the heading row or the fixed column, and a row drag in progress.
    int pressedSection_ = -1;
    QPoint pressPos_;
    bool dragging_ = false;
    int dropRow_ = -1;
    QPointer<QWidget> focusHolder_;
    QMetaObject::Connection focusWatch_;
};
