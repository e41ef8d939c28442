/*
 * Holds a FlexGrid's cells as rows of text-and-colour cells beside one format per column, and
 * shows them to a Qt view with the heading row as the horizontal header and any fixed column as
 * the vertical header. Public calls take grid coordinates; data and headerData add the offsets,
 * and the mutators subtract them when signalling. Every row stays as wide as formats_, and row 0
 * always exists.
 */
#include "platform/grid/flex_grid_model.h"

#include "platform/colors.h"
#include "core/cp1252.h"

#include <QBrush>
#include <QDate>
#include <algorithm>

namespace {

// Empty cells first, then dates (date columns only), then texts.
struct SortKey {
    int rank = 0;
    QDate date;
    QString folded;
};

// Trimming first makes a blank cell empty. In a date column only text matching M/d/yyyy ranks 1;
// anything else, including an unparsable date, ranks 2 with a case-folded key, so "Apple" and
// "apple" tie.
SortKey sortKey(const QString &text, bool dateColumn)
{
    SortKey key;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return key;
    if (dateColumn) {
        key.date = QDate::fromString(t, QStringLiteral("M/d/yyyy"));
        if (key.date.isValid()) {
            key.rank = 1;
            return key;
        }
    }
    key.rank = 2;
    key.folded = t.toCaseFolded();
    return key;
}

bool keyLess(const SortKey &a, const SortKey &b)
{
    if (a.rank != b.rank)
        return a.rank < b.rank;
    if (a.rank == 1)
        return a.date < b.date;
    return a.folded < b.folded;
}

// A CR LF pair becomes one space before lone tabs, CRs and LFs each become one, so no cell can add
// a column or a line to the export.
QString oneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar &c : text)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return text;
}

} // namespace

// One heading row of one cell, matching the single format: the view sees no rows and, with no
// fixed column, one column.
FlexGridModel::FlexGridModel(QObject *parent)
    : QAbstractTableModel(parent), cells_(1, Row(1)), formats_(1)
{
}

int FlexGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : gridRows() - 1;
}

int FlexGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : gridCols() - fixedCols_;
}

QVariant FlexGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int r = index.row() + 1;
    const int c = index.column() + fixedCols_;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return text(r, c);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(format(c).cells | Qt::AlignVCenter);
    case Qt::BackgroundRole: {
        const qint64 back = backColor(r, c);
        return back < 0 ? QVariant() : QVariant(QBrush(Colors::toQColor(quint32(back))));
    }
    default:
        return {};
    }
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const bool across = orientation == Qt::Horizontal;
    const int r = across ? 0 : section + 1;
    const int c = across ? section + fixedCols_ : 0;
    if (!contains(r, c))
        return {};
    // Without a fixed column, column 0 is an ordinary shown column, so the vertical header stays
    // blank instead of repeating it.
    if (role == Qt::DisplayRole)
        return (across || fixedCols_ > 0) ? text(r, c) : QString();
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(format(c).heading | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

void FlexGridModel::setGridRows(int count)
{
    // The heading row always stays. Shrinking from 5 to 3 removes model rows 2 and 3 (grid rows 3
    // and 4); growing back inserts them as empty rows as wide as formats_.
    count = qMax(1, count);
    const int old = gridRows();
    if (count < old) {
        beginRemoveRows({}, count - 1, old - 2);
        cells_.resize(size_t(count));
        endRemoveRows();
    } else if (count > old) {
        beginInsertRows({}, old - 1, count - 2);
        cells_.resize(size_t(count), emptyRow());
        endInsertRows();
    }
}

void FlexGridModel::setGridCols(int count)
{
    count = qMax(1, count);
    const int old = gridCols();
    if (count == old)
        return;
    // With one fixed column, a grid shrinking to that column alone, or growing from it, resets the
    // view instead of sending a column range.
    if (count < fixedCols_ + 1 || old < fixedCols_ + 1) {
        // The fixed column alone, or growing from it: the view's columns start afresh.
        beginResetModel();
        formats_.resize(size_t(count));
        for (Row &row : cells_)
            row.resize(size_t(count));
        endResetModel();
        return;
    }
    // Otherwise the range is in model columns: with one fixed column, growing from 3 to 5 inserts
    // model columns 2 and 3.
    if (count < old)
        beginRemoveColumns({}, count - fixedCols_, old - fixedCols_ - 1);
    else
        beginInsertColumns({}, old - fixedCols_, count - fixedCols_ - 1);
    formats_.resize(size_t(count));
    for (Row &row : cells_)
        row.resize(size_t(count));
    if (count < old)
        endRemoveColumns();
    else
        endInsertColumns();
}

void FlexGridModel::setFixedCols(int count)
{
    // Zero or one fixed column only; a change shifts every model column, so the whole model
    // resets.
    count = qBound(0, count, 1);
    if (count == fixedCols_)
        return;
    beginResetModel();
    fixedCols_ = count;
    endResetModel();
}

void FlexGridModel::insertGridRow(int row)
{
    if (row < 1 || row > gridRows())
        return;
    beginInsertRows({}, row - 1, row - 1);
    cells_.insert(cells_.begin() + row, emptyRow());
    endInsertRows();
}

void FlexGridModel::removeGridRow(int row)
{
    if (row < 1 || row >= gridRows())
        return;
    beginRemoveRows({}, row - 1, row - 1);
    cells_.erase(cells_.begin() + row);
    endRemoveRows();
}

void FlexGridModel::moveGridRow(int from, int to)
{
    const int last = gridRows() - 1;
    // Both ends must be data rows. Erasing and then inserting at `to` leaves the row at index
    // `to`: moving 1 to 3 turns H,a,b,c,d into H,b,c,a,d.
    if (from < 1 || from > last || to < 1 || to > last || from == to)
        return;
    emit layoutAboutToBeChanged();
    Row moved = std::move(cells_[size_t(from)]);
    cells_.erase(cells_.begin() + from);
    cells_.insert(cells_.begin() + to, std::move(moved));
    emit layoutChanged();
}

bool FlexGridModel::contains(int row, int col) const
{
    return row >= 0 && row < gridRows() && col >= 0 && col < gridCols();
}

QString FlexGridModel::text(int row, int col) const
{
    return contains(row, col) ? cells_[size_t(row)][size_t(col)].text : QString();
}

void FlexGridModel::setText(int row, int col, const QString &text)
{
    if (!contains(row, col))
        return;
    QString &cell = cells_[size_t(row)][size_t(col)].text;
    if (cell == text)
        return;
    cell = text;
    announceCell(row, col);
}

qint64 FlexGridModel::backColor(int row, int col) const
{
    return contains(row, col) ? cells_[size_t(row)][size_t(col)].back : -1;
}

void FlexGridModel::setBackColor(int row1, int col1, int row2, int col2, qint64 color)
{
    // The corners may come in either order and are clipped to the grid; the heading row is never
    // coloured, but the fixed column is.
    const int top = qMax(1, qMin(row1, row2));
    const int bottom = qMin(gridRows() - 1, qMax(row1, row2));
    const int left = qMax(0, qMin(col1, col2));
    const int right = qMin(gridCols() - 1, qMax(col1, col2));
    if (top > bottom || left > right)
        return;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            cells_[size_t(r)][size_t(c)].back = color;
    // Only shown columns are announced: with one fixed column and columns 0 to 3 coloured, the
    // signal covers model columns 0 to 2.
    const int firstShown = qMax(left, fixedCols_);
    if (firstShown <= right)
        emit dataChanged(index(top - 1, firstShown - fixedCols_),
                         index(bottom - 1, right - fixedCols_), {Qt::BackgroundRole});
}

void FlexGridModel::formatChanged(int col)
{
    // headerData takes the vertical header's alignment from column 0 even without a fixed column,
    // so a change to that column always refreshes it.
    if (col == 0 || col < fixedCols_)
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    if (col >= fixedCols_) {
        const int c = col - fixedCols_;
        emit headerDataChanged(Qt::Horizontal, c, c);
        if (rowCount() > 0)
            emit dataChanged(index(0, c), index(rowCount() - 1, c), {Qt::TextAlignmentRole});
    }
}

void FlexGridModel::announceCell(int row, int col)
{
    // The heading row goes to the horizontal header, the fixed column to the vertical one, and
    // other cells to dataChanged; the corner cell sends nothing.
    if (row == 0) {
        if (col >= fixedCols_)
            emit headerDataChanged(Qt::Horizontal, col - fixedCols_, col - fixedCols_);
    } else if (col < fixedCols_) {
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    } else {
        const QModelIndex i = index(row - 1, col - fixedCols_);
        emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
    }
}

void FlexGridModel::sortRows(int col, bool ascending)
{
    // Two data rows are needed to have anything to order; only data rows are keyed, and the
    // heading row goes back in front.
    if (col < 0 || col >= gridCols() || gridRows() < 3)
        return;
    const bool dates = format(col).date;
    std::vector<std::pair<SortKey, int>> keys;
    keys.reserve(cells_.size() - 1);
    for (int r = 1; r < gridRows(); ++r)
        keys.emplace_back(sortKey(cells_[size_t(r)][size_t(col)].text, dates), r);
    // Equal keys keep their order in both directions.
    std::stable_sort(keys.begin(), keys.end(), [ascending](const auto &a, const auto &b) {
        // Descending swaps the arguments, so blank cells come last.
        return ascending ? keyLess(a.first, b.first) : keyLess(b.first, a.first);
    });
    emit layoutAboutToBeChanged();
    std::vector<Row> sorted;
    sorted.reserve(cells_.size());
    sorted.push_back(std::move(cells_[0]));
    for (const auto &k : keys)
        sorted.push_back(std::move(cells_[size_t(k.second)]));
    cells_ = std::move(sorted);
    emit layoutChanged();
}

QByteArray FlexGridModel::tabDelimited(bool includeFixed) const
{
    QString out;
    // includeFixed adds the heading row and column 0; tabs join cells, CR LF ends each row, and
    // the whole text is encoded as code page 1252.
    const int firstRow = includeFixed ? 0 : 1;
    const int firstCol = includeFixed ? 0 : fixedCols_;
    for (int r = firstRow; r < gridRows(); ++r) {
        for (int c = firstCol; c < gridCols(); ++c) {
            if (c > firstCol)
                out += u'\t';
            out += oneLine(cells_[size_t(r)][size_t(c)].text);
        }
        out += QLatin1String("\r\n");
    }
    return Cp1252::encode(out);
}
