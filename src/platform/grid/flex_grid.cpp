/*
 * Implements FlexGrid, a table view over FlexGridModel that keeps the program's own cell
 * numbering. Row 0 is the heading row and columns below fixedCols() form the fixed column, drawn
 * as the vertical header, so view row r is grid row r + 1 and view column c is grid column c +
 * fixedCols(). The grid keeps its own current cell in row_ and col_ and pushes it to the view
 * through syncCurrentToView, and the syncing_ flag stops the view's currentChanged from writing it
 * back. Widths are kept in twips and turned into pixels per column. The delegate and EditorKeys
 * pass edits and typed keys to the grid's signals, and event filters on the headers' viewports
 * take over sorting clicks and row dragging.
 */
#include "platform/grid/flex_grid.h"

#include "platform/colors.h"
#include "platform/grid/flex_grid_model.h"
#include "platform/widgets/eight_bit_input.h"
#include "platform/twips.h"
#include "core/whole_file.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {

// The width in twips of each column that has not been given one.
constexpr int kDefaultWidthTwips = 960;

// The fixed column, shown as the vertical header. The grid always gives it a fixed width, yet
// the table asks its size hint at every layout, and Qt's measures the first and last hundred
// rows' texts for it: a tenth of a To Do List opening, for a width the table then clamps away.
class FixedColumn : public QHeaderView {
public:
    explicit FixedColumn(QWidget *parent) : QHeaderView(Qt::Vertical, parent) {}

    QSize sizeHint() const override
    {
        // With a fixed width set, the hint is that width and nothing is measured.
        if (minimumWidth() == maximumWidth())
            return {minimumWidth(), 0};
        return QHeaderView::sizeHint();
    }
};

// The cells hold what the list file holds, without the double quote it cannot escape.
constexpr EightBitInput::Quotes kCellQuotes = EightBitInput::NoDoubleQuote;

// Keys typed into the cell editor: those the cell refuses go, every other character is reported.
class EditorKeys : public QObject {
public:
    EditorKeys(FlexGrid *grid, int row, int col, QObject *parent)
        : QObject(parent), grid_(grid), row_(row), col_(col) {}

protected:
    // Returning false for the keys kept lets the line edit still take them, and the signal comes
    // before the editor has handled the key.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Swallowing a refused key keeps it out of the editor.
        if (EightBitInput::refuses(key, kCellQuotes))
            return true;
        const QString typed = key->text();
        // Characters and the keys that take them away; Enter, Esc and Tab end the edit.
        if ((!typed.isEmpty() && typed.at(0).isPrint()) || key->key() == Qt::Key_Backspace
            || key->key() == Qt::Key_Delete)
            emit grid_->editKeyTyped(row_, col_, typed);
        return false;
    }

private:
    FlexGrid *grid_;
    int row_;
    int col_;
};

bool isUserFocus(Qt::FocusReason reason)
{
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason
        || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

} // namespace

// Draws cells without a selection highlight (the current cell shows by its focus frame, as the
// windows expect) and hands the user's edits to the grid.
class FlexGridDelegate : public QStyledItemDelegate {
public:
    explicit FlexGridDelegate(FlexGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &index) const override
    {
        // View indexes become grid numbers: view row 0 is grid row 1, and view column 0 is the
        // first column after the fixed ones.
        const int row = index.row() + 1;
        const int col = index.column() + grid_->fixedCols();
        auto *editor = new QLineEdit(parent);
        editor->setFrame(false);
        editor->setAlignment(grid_->columnAlignment(col) | Qt::AlignVCenter);
        // A limit of zero means none, so the line edit keeps its own maximum.
        if (grid_->columnMaxLength(col) > 0)
            editor->setMaxLength(grid_->columnMaxLength(col));
        EightBitInput::apply(editor, kCellQuotes);
        // The filter is parented to the editor, so it goes when the editor goes.
        editor->installEventFilter(new EditorKeys(grid_, row, col, editor));
        return editor;
    }

    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const override
    {
        // One edit ends once, whichever of Enter, a click elsewhere or the focus leaving ends it.
        if (editor->property("kestrovaCommitted").toBool())
            return;
        // The mark lives on the editor itself, so each new editor starts unmarked.
        editor->setProperty("kestrovaCommitted", true);
        // The model is not written here: userEdited stores the text and emits afterEdit with the
        // old and new texts.
        grid_->userEdited(index.row() + 1, index.column() + grid_->fixedCols(),
                          static_cast<QLineEdit *>(editor)->text());
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Clearing the selected state keeps a marked cell from being filled with the highlight
        // colour.
        option->state &= ~QStyle::State_Selected;
    }

private:
    FlexGrid *grid_;
};

// Starts with one column of the default width, and with window colours given as system colours so
// that they follow the palette.
FlexGrid::FlexGrid(QWidget *parent)
    : QTableView(parent), model_(new FlexGridModel(this)), widthsTwips_(1, kDefaultWidthTwips),
      backColor_(Colors::kWindowBackground), foreColor_(Colors::kWindowText)
{
    setVerticalHeader(new FixedColumn(this));
    setModel(model_);
    setItemDelegate(new FlexGridDelegate(this));
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    // Nothing opens an editor until setEditMode. After that a key opens one, and in the click mode
    // mouseReleaseEvent opens one as well.
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    for (QHeaderView *h : {horizontalHeader(), verticalHeader()}) {
        h->setSectionResizeMode(QHeaderView::Fixed);
        h->setHighlightSections(false);
        h->setSectionsClickable(false);
        h->setMinimumSectionSize(0);
        // The headers' viewports send their mouse events to eventFilter, which takes sorting and
        // row drags over from the headers.
        h->viewport()->installEventFilter(this);
    }
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Hidden until setFixedCols gives the grid a fixed column.
    verticalHeader()->hide();
    // The row height follows the font; changeEvent sets it again when the font changes.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 5);
    // The corner where the heading row meets the fixed column: its cell's text, as a heading.
    corner_ = findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    // The corner button's painting is taken over in eventFilter by paintCorner.
    if (corner_)
        corner_->installEventFilter(this);
    connect(verticalScrollBar(), &QScrollBar::sliderMoved, this, &FlexGrid::showScrollTip);
    connect(verticalScrollBar(), &QScrollBar::sliderReleased, this, [] { QToolTip::hideText(); });
    // Keeps the widget named by the last focus change; focusInEvent reads it to tell focus coming
    // back from inside the grid.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget *, QWidget *now) { focusHolder_ = now; });
    applyColumnWidth(0);
    applyPalette();
}

FlexGrid::~FlexGrid()
{
    // The base classes give the focus away after this object's members are gone.
    disconnect(focusWatch_);
}

// --- Shape ---

int FlexGrid::rows() const { return model_->gridRows(); }
int FlexGrid::cols() const { return model_->gridCols(); }
int FlexGrid::fixedCols() const { return model_->fixedCols(); }

// Runs a model change with syncing_ set, so the view's currentChanged during it leaves row_ and
// col_ alone. It then holds them to the new shape, so 5 rows and row_ 7 give row_ 4, and moves the
// view's current cell to match.
template <typename Change>
void FlexGrid::reshape(Change change)
{
    syncing_ = true;
    change();
    syncing_ = false;
    row_ = qBound(0, row_, rows() - 1);
    col_ = qBound(0, col_, cols() - 1);
    syncCurrentToView();
}

void FlexGrid::setRows(int count)
{
    reshape([&] { model_->setGridRows(count); });
}

void FlexGrid::setCols(int count)
{
    // At least one column is kept. New columns start at the default width, and the widths of
    // dropped columns are forgotten.
    count = qMax(1, count);
    reshape([&] { model_->setGridCols(count); });
    widthsTwips_.resize(size_t(count), kDefaultWidthTwips);
    for (int c = 0; c < count; ++c)
        applyColumnWidth(c);
}

void FlexGrid::setFixedCols(int count)
{
    reshape([&] { model_->setFixedCols(count); });
    // The fixed column shows only while there is one. Every width is applied again, because the
    // split between the header and the view has moved.
    verticalHeader()->setVisible(fixedCols() > 0);
    for (int c = 0; c < cols(); ++c)
        applyColumnWidth(c);
}

void FlexGrid::insertRow(int row)
{
    reshape([&] { model_->insertGridRow(row); });
}

void FlexGrid::removeRow(int row)
{
    reshape([&] { model_->removeGridRow(row); });
}

// --- Cells ---

QString FlexGrid::textAt(int row, int col) const
{
    return model_->text(row, col);
}

void FlexGrid::setTextAt(int row, int col, const QString &text)
{
    // When the grid holds file text, the text is first put through EightBitInput::held with the
    // cells' quote rule.
    model_->setText(row, col, holdsFileText_ ? EightBitInput::held(text, kCellQuotes) : text);
    // The corner shows cell (0, 0), so it is repainted.
    if (row == 0 && col == 0 && corner_)
        corner_->update();
}

void FlexGrid::setRow(int row)
{
    // Rows out of range, and the row already current, are ignored.
    if (row < 0 || row >= rows() || row == row_)
        return;
    row_ = row;
    syncCurrentToView();
}

void FlexGrid::setCol(int col)
{
    if (col < 0 || col >= cols() || col == col_)
        return;
    col_ = col;
    syncCurrentToView();
}

int FlexGrid::markedRow() const
{
    const QModelIndexList marked = selectionModel()->selectedIndexes();
    // The marked cell is the selection, kept apart from the current cell; with nothing marked both
    // give 0.
    return marked.isEmpty() ? 0 : marked.first().row() + 1;
}

int FlexGrid::markedCol() const
{
    const QModelIndexList marked = selectionModel()->selectedIndexes();
    return marked.isEmpty() ? 0 : marked.first().column() + fixedCols();
}

void FlexGrid::markCell(int row, int col)
{
    // A cell in the heading row or the fixed column has no index, so marking it clears the mark.
    const QModelIndex cell = indexOf(row, col);
    if (cell.isValid())
        selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect);
    else
        selectionModel()->clearSelection();
}

QModelIndex FlexGrid::indexOf(int row, int col) const
{
    // The heading row and the fixed columns have no model index. With one fixed column, cell (3,
    // 2) is view index (2, 1).
    if (row < 1 || col < fixedCols() || !model_->contains(row, col))
        return {};
    return model_->index(row - 1, col - fixedCols());
}

void FlexGrid::syncCurrentToView()
{
    const QModelIndex target = indexOf(row_, col_);
    // Nothing to do when the view already agrees, which also ends the round trip from
    // currentChanged.
    if (target == currentIndex())
        return;
    syncing_ = true;
    const bool scrolls = hasAutoScroll();
    // Auto-scroll is off while the current index moves, so setting the cell from code does not
    // scroll; showCell scrolls when asked.
    setAutoScroll(false);
    if (target.isValid())
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
    else
        selectionModel()->clearCurrentIndex();
    setAutoScroll(scrolls);
    syncing_ = false;
}

void FlexGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // Only moves made in the view, by mouse or keys, update row_ and col_; an invalid index, as
    // when the current index is cleared, leaves them.
    if (!syncing_ && current.isValid()) {
        row_ = current.row() + 1;
        col_ = current.column() + fixedCols();
    }
}

// --- Scrolling ---

void FlexGrid::showCell(int row, int col)
{
    if (model_->columnCount() == 0 || model_->rowCount() == 0)
        return;
    // A row below 1 or a fixed column keeps the view where it is in that direction, by using the
    // first row or column shown.
    const int r = row >= 1 ? row - 1 : qMax(0, rowAt(0));
    const int c = col >= fixedCols() ? col - fixedCols() : qMax(0, columnAt(0));
    if (model_->contains(r + 1, c + fixedCols()))
        scrollTo(model_->index(r, c), EnsureVisible);
}

QRect FlexGrid::cellScreenRect(int row, int col) const
{
    const QModelIndex index = indexOf(row, col);
    if (!index.isValid())
        return {};
    // Only the part inside the viewport counts, given in screen coordinates, so a cell scrolled
    // out of sight gives an empty rectangle.
    const QRect shown = visualRect(index) & viewport()->rect();
    return shown.isEmpty() ? QRect() : QRect(viewport()->mapToGlobal(shown.topLeft()), shown.size());
}

int FlexGrid::topRow() const
{
    // rowAt(0) gives -1 over an empty table, which makes this 1.
    return qMax(0, rowAt(0)) + 1;
}

void FlexGrid::setTopRow(int row)
{
    if (row < 1 || row >= rows())
        return;
    // The scroll bar's range is brought up to date first, so a value past the old range is not cut
    // short.
    updateGeometries();
    verticalScrollBar()->setValue(row - 1);
}

void FlexGrid::scrollFullyLeft()
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}

// --- Columns ---

int FlexGrid::columnWidthTwips(int col) const
{
    return col >= 0 && col < cols() ? widthsTwips_[size_t(col)] : 0;
}

void FlexGrid::setColumnWidthTwips(int col, int twips)
{
    if (col < 0 || col >= cols())
        return;
    // A width set by hand ends share-based widths, which would otherwise overwrite it at the next
    // resize.
    columnShares_.clear();
    widthsTwips_[size_t(col)] = qMax(0, twips);
    applyColumnWidth(col);
}

void FlexGrid::setColumnShares(const std::vector<double> &shares)
{
    columnShares_ = shares;
    applyColumnShares();
}

void FlexGrid::applyColumnShares()
{
    // The fixed column and the view share the width inside the frame between them.
    const double room =
        Twips::fromPx(viewport()->width() + (verticalHeader()->isVisible() ? verticalHeader()->width() : 0));
    // Columns beyond the list of shares keep their widths, and shares beyond the columns are
    // ignored.
    const int count = qMin(cols(), int(columnShares_.size()));
    for (int c = 0; c < count; ++c) {
        // With 6000 twips of room, shares of 0.25 and 0.75 give 1500 and 4500 twips.
        widthsTwips_[size_t(c)] = qMax(0, int(qRound(room * columnShares_[size_t(c)])));
        applyColumnWidth(c);
    }
}

bool FlexGrid::viewportEvent(QEvent *event)
{
    // The view narrows as the vertical scroll bar comes and widens as it goes.
    if (event->type() == QEvent::Resize && !columnShares_.empty())
        applyColumnShares();
    return QTableView::viewportEvent(event);
}

void FlexGrid::applyColumnWidth(int col)
{
    const int px = Twips::toPx(widthsTwips_[size_t(col)]);
    if (col < fixedCols()) {
        // A fixed column's width is set as the width of the vertical header.
        verticalHeader()->setFixedWidth(px);
        // The table lays out its headers and cells only on its own changes, not its headers'.
        updateGeometries();
    } else
        setColumnWidth(col - fixedCols(), px);
}

Qt::Alignment FlexGrid::columnAlignment(int col) const
{
    // Column formats are looked up through row 0, so a column that does not exist reads as
    // left-aligned.
    return model_->contains(0, col) ? model_->format(col).cells : Qt::AlignLeft;
}

void FlexGrid::setColumnAlignment(int col, Qt::Alignment horizontal)
{
    if (!model_->contains(0, col))
        return;
    // Only the horizontal bits are kept; the editor adds vertical centring when it is made.
    model_->format(col).cells = horizontal & Qt::AlignHorizontal_Mask;
    model_->formatChanged(col);
}

Qt::Alignment FlexGrid::headingAlignment(int col) const
{
    return model_->contains(0, col) ? model_->format(col).heading : Qt::AlignLeft;
}

void FlexGrid::setHeadingAlignment(int col, Qt::Alignment horizontal)
{
    if (!model_->contains(0, col))
        return;
    model_->format(col).heading = horizontal & Qt::AlignHorizontal_Mask;
    model_->formatChanged(col);
    if (col == 0 && corner_)
        corner_->update();
}

bool FlexGrid::isDateColumn(int col) const
{
    return model_->contains(0, col) && model_->format(col).date;
}

void FlexGrid::setDateColumn(int col, bool on)
{
    if (model_->contains(0, col))
        model_->format(col).date = on;
}

int FlexGrid::columnMaxLength(int col) const
{
    return model_->contains(0, col) ? model_->format(col).maxLength : 0;
}

void FlexGrid::setColumnMaxLength(int col, int length)
{
    if (model_->contains(0, col))
        model_->format(col).maxLength = qMax(0, length);
}

// --- Colours and wallpaper ---

void FlexGrid::setBackColor(quint32 color)
{
    backColor_ = color;
    applyPalette();
}

void FlexGrid::setForeColor(quint32 color)
{
    foreColor_ = color;
    applyPalette();
}

void FlexGrid::applyPalette()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Colors::toQColor(backColor_));
    pal.setColor(QPalette::Text, Colors::toQColor(foreColor_));
    setPalette(pal);
}

void FlexGrid::setCellBackColor(int row1, int col1, int row2, int col2, quint32 color)
{
    // The colour is widened to 64 bits, so that -1, which clearCellBackColor passes, can mean no
    // colour of the cell's own.
    model_->setBackColor(row1, col1, row2, col2, qint64(color));
}

void FlexGrid::clearCellBackColor(int row1, int col1, int row2, int col2)
{
    model_->setBackColor(row1, col1, row2, col2, -1);
}

std::optional<quint32> FlexGrid::cellBackColor(int row, int col) const
{
    const qint64 back = model_->backColor(row, col);
    // A negative value means the cell has no colour of its own.
    return back < 0 ? std::nullopt : std::optional<quint32>(quint32(back));
}

void FlexGrid::setWallpaper(const QImage &picture)
{
    wallpaper_ = picture;
    // The scaled copy is dropped, so the next paint scales the picture afresh.
    scaledWallpaper_ = QPixmap();
    viewport()->update();
}

void FlexGrid::paintEvent(QPaintEvent *event)
{
    if (!wallpaper_.isNull()) {
        const QSize area = viewport()->size();
        // The picture is stretched to the viewport, aspect ignored, and scaled again only when the
        // viewport's size changes.
        if (scaledWallpaper_.size() != area)
            scaledWallpaper_ = QPixmap::fromImage(
                wallpaper_.scaled(area, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        QPainter(viewport()).drawPixmap(0, 0, scaledWallpaper_);
    }
    QTableView::paintEvent(event);
    if (dragging_ && dropRow_ >= 1) {
        const int from = pressedSection_ + 1;
        const int r = dropRow_ - 1;
        // The drop line goes under the target row when moving down and over it when moving up.
        // Dragging row 2 to row 5 draws the line under row 5, and dragging row 5 to row 2 draws it
        // over row 2.
        const int y = rowViewportPosition(r) + (dropRow_ > from ? rowHeight(r) : 0);
        QPainter p(viewport());
        // A 3-pixel line centred on that height, across the whole viewport.
        p.fillRect(QRect(0, y - 1, viewport()->width(), 3), palette().color(QPalette::Highlight));
    }
}

void FlexGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // The picture stays put while the cells move over it.
    if (!wallpaper_.isNull())
        viewport()->update();
}

// --- What the user may do ---

void FlexGrid::setEditMode(int mode)
{
    // Any other value turns editing off.
    editMode_ = (mode == EditOnTyping || mode == EditOnTypingOrClick) ? mode : EditOff;
    // Both edit modes open the editor on a key press; the click mode is added in
    // mouseReleaseEvent.
    setEditTriggers(editMode_ == EditOff ? NoEditTriggers : AnyKeyPressed);
}

void FlexGrid::cancelEdit()
{
    if (!isEditing())
        return;
    if (QWidget *editor = indexWidget(currentIndex()))
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void FlexGrid::setHeaderSorting(bool on)
{
    headerSorting_ = on;
    horizontalHeader()->setSortIndicatorShown(on);
}

void FlexGrid::setRowDragging(bool on)
{
    rowDragging_ = on;
}

void FlexGrid::setScrollTips(bool on)
{
    scrollTips_ = on;
}

void FlexGrid::sortRows(int col, SortOrder order)
{
    // Any order other than descending sorts ascending.
    model_->sortRows(col, order != SortDescending);
}

void FlexGrid::userSort(int col)
{
    // Clicking the sorted column again flips the order, and another column starts ascending.
    const SortOrder order =
        (col == sortCol_ && sortOrder_ == SortAscending) ? SortDescending : SortAscending;
    emit beforeSort(col, order);
    sortRows(col, order);
    sortCol_ = col;
    sortOrder_ = order;
    // The header's indicator takes a view column, so the fixed count is taken off.
    horizontalHeader()->setSortIndicator(
        col - fixedCols(), order == SortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    emit afterSort(col, order);
}

void FlexGrid::userEdited(int row, int col, const QString &newText)
{
    // The old text is read before the write, so afterEdit can report both texts.
    const QString oldText = textAt(row, col);
    setTextAt(row, col, newText);
    emit afterEdit(row, col, oldText, newText);
}

bool FlexGrid::saveToFile(const QString &path, bool includeFixed, QString *error) const
{
    // The model's tab-delimited text replaces the file whole, and only once it is complete.
    return SaveWholeFile(path, model_->tabDelimited(includeFixed), error);
}

// --- Mouse, keys and focus ---

void FlexGrid::mousePressEvent(QMouseEvent *event)
{
    // The right button leaves the current cell where it is.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    // The pressed cell is kept, so a release counts as a click only over that same cell.
    pressedIndex_ = indexAt(event->position().toPoint());
    QTableView::mousePressEvent(event);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        emit rightButtonReleased(event->globalPosition().toPoint());
        return;
    }
    QTableView::mouseReleaseEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !at.isValid() || at != pressedIndex_)
        return;
    // row_ and col_ already follow the current cell, which the press has moved.
    emit cellClicked(row_, col_);
    // In the click mode, a click on the current cell opens its editor.
    if (editMode_ == EditOnTypingOrClick && currentIndex() == at)
        edit(at);
}

void FlexGrid::keyPressEvent(QKeyEvent *event)
{
    // A refused key opens no editor either.
    if (EightBitInput::refuses(event, kCellQuotes)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void FlexGrid::focusInEvent(QFocusEvent *event)
{
    // Focus coming back from the grid's own cell editor is no new focus.
    const bool fromInside = focusHolder_ && isAncestorOf(focusHolder_);
    QTableView::focusInEvent(event);
    // Only focus given by the mouse, Tab or a shortcut is reported; focus set from code, or by the
    // window being activated, is not.
    if (!fromInside && isUserFocus(event->reason()))
        emit gotFocus();
}

void FlexGrid::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 5);
}

int FlexGrid::dropRowAt(int y) const
{
    const int section = verticalHeader()->logicalIndexAt(y);
    if (section >= 0)
        return section + 1;
    // Above the rows, the drop goes one above the top row shown but never above row 1; below them,
    // it goes to the last row.
    return y < 0 ? qMax(1, topRow() - 1) : rows() - 1;
}

bool FlexGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == corner_ && event->type() == QEvent::Paint) {
        paintCorner();
        // Returning true keeps the button's own painting from running.
        return true;
    }
    const bool heading = watched == horizontalHeader()->viewport();
    const bool fixedColumn = watched == verticalHeader()->viewport();
    if (!heading && !fixedColumn)
        return QTableView::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return heading ? headingMouse(static_cast<QMouseEvent *>(event))
                       : fixedColumnMouse(static_cast<QMouseEvent *>(event));
    default:
        return QTableView::eventFilter(watched, event);
    }
}

bool FlexGrid::headingMouse(QMouseEvent *event)
{
    const int section = horizontalHeader()->logicalIndexAt(event->position().toPoint());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (event->button() == Qt::LeftButton)
            pressedSection_ = section;
        // Presses are swallowed so the header selects nothing; a double click counts as a press.
        return true;
    case QEvent::MouseButtonRelease:
        if (event->button() == Qt::RightButton) {
            emit rightButtonReleased(event->globalPosition().toPoint());
        } else if (event->button() == Qt::LeftButton) {
            // A sort needs the press and the release on the same section.
            if (headerSorting_ && section >= 0 && section == pressedSection_)
                userSort(section + fixedCols());
            pressedSection_ = -1;
        }
        return true;
    default:
        // Moves with a button held are swallowed, while plain hovering passes on to the header.
        return event->buttons() != Qt::NoButton;
    }
}

bool FlexGrid::fixedColumnMouse(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (event->button() == Qt::LeftButton) {
            pressedSection_ = verticalHeader()->logicalIndexAt(pos);
            pressPos_ = pos;
            dragging_ = false;
            // A click on the fixed column gives the grid focus, as a cell click would.
            setFocus(Qt::MouseFocusReason);
        }
        return true;
    case QEvent::MouseMove:
        if (!(event->buttons() & Qt::LeftButton) || pressedSection_ < 0 || !rowDragging_)
            return event->buttons() != Qt::NoButton;
        // A drag starts only past the system's drag distance, so a small wobble stays a click.
        if (!dragging_
            && (pos - pressPos_).manhattanLength() < QApplication::startDragDistance())
            return true;
        dragging_ = true;
        verticalHeader()->viewport()->setCursor(Qt::ClosedHandCursor);
        // Holding the pointer above or below the column scrolls one row for each move event.
        if (pos.y() < 0)
            verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
        else if (pos.y() > verticalHeader()->viewport()->height())
            verticalScrollBar()->setValue(verticalScrollBar()->value() + 1);
        dropRow_ = dropRowAt(pos.y());
        viewport()->update();
        return true;
    case QEvent::MouseButtonRelease:
        if (event->button() == Qt::RightButton) {
            emit rightButtonReleased(event->globalPosition().toPoint());
            return true;
        }
        if (event->button() != Qt::LeftButton || pressedSection_ < 0)
            return true;
        if (dragging_) {
            const int from = pressedSection_ + 1;
            const int to = dropRowAt(pos.y());
            dragging_ = false;
            dropRow_ = -1;
            verticalHeader()->viewport()->unsetCursor();
            viewport()->update();
            // Dropping a row where it came from changes nothing and sends no signal.
            if (to != from) {
                model_->moveGridRow(from, to);
                emit rowDragged(from, to);
            }
        } else if (verticalHeader()->logicalIndexAt(pos) == pressedSection_) {
            // A click without a drag makes that row current at column 0 and reports it as a cell
            // click.
            row_ = pressedSection_ + 1;
            col_ = 0;
            syncCurrentToView();
            emit cellClicked(row_, col_);
        }
        pressedSection_ = -1;
        return true;
    default:
        return true;
    }
}

void FlexGrid::showScrollTip(int sliderValue)
{
    if (!scrollTips_)
        return;
    // Only a text that a receiver of scrollTipRequested sets during the emit is shown; with none,
    // the tip is hidden.
    scrollTipText_.clear();
    // The slider counts rows from 0, the grid from 1.
    emit scrollTipRequested(sliderValue + 1);
    if (scrollTipText_.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    // Left of the scroll bar, level with the pointer that drags the box.
    QScrollBar *bar = verticalScrollBar();
    QPoint at = bar->mapToGlobal(QPoint(0, 0));
    // The tip's height follows the pointer but stays within the bar.
    at.setY(qBound(at.y(), QCursor::pos().y(), at.y() + bar->height()));
    // Moved left by the text's width plus 20 pixels, so it sits clear of the bar.
    at.rx() -= QFontMetrics(QToolTip::font()).horizontalAdvance(scrollTipText_) + 20;
    QToolTip::showText(at, scrollTipText_, bar);
}

void FlexGrid::paintCorner()
{
    // As Qt draws the corner button, with the heading's text and placing added.
    QStyleOptionHeader opt;
    opt.initFrom(corner_);
    // The button itself stays disabled (a click selects nothing); its heading reads as the others.
    opt.palette = horizontalHeader()->palette();
    // The colours follow the grid's enabled state, not the button's.
    opt.palette.setCurrentColorGroup(isEnabled() ? QPalette::Active : QPalette::Disabled);
    opt.state = QStyle::State_None;
    if (isEnabled())
        opt.state |= QStyle::State_Enabled;
    if (isActiveWindow())
        opt.state |= QStyle::State_Active;
    opt.rect = corner_->rect();
    opt.position = QStyleOptionHeader::OnlyOneSection;
    // Without a fixed column the corner has no cell, so it stays blank.
    opt.text = fixedCols() > 0 ? textAt(0, 0) : QString();
    opt.textAlignment = headingAlignment(0) | Qt::AlignVCenter;
    QPainter painter(corner_);
    painter.setFont(horizontalHeader()->font());
    corner_->style()->drawControl(QStyle::CE_Header, &opt, &painter, corner_);
}
