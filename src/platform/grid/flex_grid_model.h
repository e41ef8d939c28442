#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

// The cells behind a FlexGrid, in the grid's numbering: row 0 is the heading row and, with one
// fixed column, column 0 the fixed column. To the view, the heading row is the horizontal header
// and the fixed column the vertical header, so model row r is grid row r + 1 and model column c
// grid column c + fixedCols().
class FlexGridModel : public QAbstractTableModel {
public:
    struct ColumnFormat {
        Qt::Alignment cells = Qt::AlignLeft;
        Qt::Alignment heading = Qt::AlignLeft;
        bool date = false;
        int maxLength = 0;
    };

    explicit FlexGridModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    int gridRows() const { return int(cells_.size()); }
    int gridCols() const { return int(formats_.size()); }
    int fixedCols() const { return fixedCols_; }
    void setGridRows(int count);
    void setGridCols(int count);
    void setFixedCols(int count);
    void insertGridRow(int row);
    void removeGridRow(int row);
    void moveGridRow(int from, int to);

    bool contains(int row, int col) const;
    QString text(int row, int col) const;
    void setText(int row, int col, const QString &text);
    // -1 for none.
    qint64 backColor(int row, int col) const;
    void setBackColor(int row1, int col1, int row2, int col2, qint64 color);

    ColumnFormat &format(int col) { return formats_[size_t(col)]; }
    const ColumnFormat &format(int col) const { return formats_[size_t(col)]; }
    // After a format change: the view shows it again.
    void formatChanged(int col);

    void sortRows(int col, bool ascending);
    QByteArray tabDelimited(bool includeFixed) const;

private:
    struct Cell {
        QString text;
        qint64 back = -1;
    };
    using Row = std::vector<Cell>;

    Row emptyRow() const { return Row(formats_.size()); }
    void announceCell(int row, int col);

    std::vector<Row> cells_;
    std::vector<ColumnFormat> formats_;
    int fixedCols_ = 0;
};
