#pragma once
// A print document: pages of a display list in twips, built by the print windows line by line and
// replayed onto the preview, the printer, a PDF file or an image.
//
// Everything is measured at 1440 dpi without hinting: a font of S points is drawn with a pixel
// size of S x 20 twips, so the measure, the preview, the PDF and the image agree. Layout rules:
// - A new document starts at the left and top margins of page 1.
// - printLine() prints at the print position; a text wider than the room to the right margin
//   wraps at blanks, its further lines at the left margin; a word wider than a whole line is cut
//   at the margin, after its last slash, hyphen or colon there when it has one. Blanks before a
//   word that does not fit are dropped, as at a break. CR, LF or CR LF start a new line.
//   Afterwards x is the left margin and y one line lower. An empty text only moves down.
// - A line whose bottom would pass the bottom margin begins a new page first (y at the top
//   margin), unless it starts at or above the top margin or the automatic page break is off.
// - printField() is a line that never wraps; the position stays on the line, after the text.
// - printTable() centres a table between the margins at the print position; a row that does
//   not fit begins a new page.

#include "platform/print_setup.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QStringList>
#include <functional>
#include <memory>

class QImage;
class QPainter;

struct PrintFont {
    QString name = QStringLiteral("Times New Roman");
    double size = 12; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    // The face to draw and measure with: pixel size in twips, no hinting.
    QFont toQFont() const;
    // The same face in points, as controls and the font dialog take it.
    QFont toPointFont() const;
    bool operator==(const PrintFont &) const = default;
};

// One thing drawn on a page. Coordinates are twips from the paper's top left corner.
struct PrintItem {
    enum Kind { Text, Line, Fill };
    Kind kind = Text;
    QRectF box;          // Text: left, top, measured width, line height. Fill: the area filled.
    QLineF line;         // Line: its two ends.
    QString text;        // Text only.
    PrintFont font;      // Text only.
    double ascent = 0;   // Text: from the top of the box to the baseline.
    QColor color;        // Text colour, line colour or fill colour.
    double penWidth = 0; // Line: width in twips.
};

struct PrintPage {
    QList<PrintItem> items;
};

enum class CellAlignment { TopLeft, TopRight, Centre };

// A table laid out by PrintDocument::printTable(). Row 0 is the head row, rows 1.. the body.
// Formatting applies to a rectangle of cells; a later setting wins for the cells it names.
class PrintTable {
public:
    struct CellStyle {
        PrintFont font;
        QColor textColor = Qt::black;
        QColor background; // invalid: none
        CellAlignment alignment = CellAlignment::TopLeft;
    };
    // A rectangle of cells, first and last row and column inclusive; -1 as a last means "to the end".
    struct Range {
        int row1 = 0, col1 = 0, row2 = -1, col2 = -1;
        static Range all() { return {}; }
        static Range row(int r) { return {r, 0, r, -1}; }
        static Range column(int c) { return {0, c, -1, c}; }
        static Range cell(int r, int c) { return {r, c, r, c}; }
    };

    // Cells start in the given font and text colour, top left, without background.
    PrintTable(const QList<double> &columnWidths, const QStringList &headTexts,
               const QList<QStringList> &bodyRows, const PrintFont &font = {},
               const QColor &textColor = Qt::black);

    int rowCount() const { return int(rowHeights_.size()); }
    int columnCount() const { return int(columnWidths_.size()); }
    QString text(int row, int column) const;
    double columnWidth(int column) const { return columnWidths_.value(column); }
    double rowHeight(int row) const { return rowHeights_.value(row); }
    double width() const;
    const CellStyle &style(int row, int column) const;

    void setColumnWidths(double twips);
    void setRowHeights(const Range &rows, double twips);
    void setFont(const Range &cells, const PrintFont &font);
    void setBold(const Range &cells, bool bold);
    void setItalic(const Range &cells, bool italic);
    // Colours are colour numbers (blue-green-red, palette or system colours).
    void setTextColor(const Range &cells, quint32 color);
    void setBackground(const Range &cells, quint32 color);
    void setAlignment(const Range &cells, CellAlignment alignment);

private:
    void apply(const Range &cells, const std::function<void(CellStyle &)> &change);

    QList<double> columnWidths_;
    QList<double> rowHeights_;
    QList<QStringList> texts_; // row 0 is the head
    QList<CellStyle> styles_;  // row by row
};

class PrintDocument : public QObject {
    Q_OBJECT
public:
    static constexpr double kTwipsPerInch = 1440;
    static constexpr double kCellPadding = 60;  // texts stand this far inside their cells
    static constexpr double kLinePen = 15;      // drawn lines and cell borders

    explicit PrintDocument(QObject *parent = nullptr);
    ~PrintDocument() override;

    // Document and pages ------------------------------------------------------------------
    // Discards what the document held and opens page 1, the position at the top left margins.
    void startDoc();
    // Finishes the document; a preview showing it repaints.
    void endDoc();
    // Discards every page.
    void clear();
    void newPage();
    bool isOpen() const { return open_; }
    int pageCount() const { return int(pages_.size()); }
    // The page being built, counted from 1 (0 before anything is built).
    int currentPage() const { return int(pages_.size()); }
    // The page a preview shows, counted from 1; kept within the pages there are.
    int pageShown() const;
    void setPageShown(int page);
    const PrintPage &page(int number) const; // counted from 1
    const QList<PrintPage> &pages() const { return pages_; }

    // Paper -------------------------------------------------------------------------------
    const PageLayout &layout() const { return layout_; }
    void setLayout(const PageLayout &layout);
    void setPaper(const QPageSize &paper);
    void setOrientation(PageOrientation orientation);
    PageOrientation orientation() const { return layout_.orientation; }
    double pageWidth() const { return layout_.pageWidth(); }
    double pageHeight() const { return layout_.pageHeight(); }
    double marginLeft() const { return layout_.marginLeft; }
    double marginTop() const { return layout_.marginTop; }
    double marginRight() const { return layout_.marginRight; }
    double marginBottom() const { return layout_.marginBottom; }
    void setMarginLeft(double twips);
    void setMarginTop(double twips);
    void setMarginRight(double twips);
    void setMarginBottom(double twips);
    void setMargins(double twips); // all four

    // Font and colours of what follows --------------------------------------------------------
    const PrintFont &font() const { return font_; }
    void setFont(const PrintFont &font);
    void setFontName(const QString &name);
    void setFontSize(double points);
    void setFontBold(bool on);
    void setFontItalic(bool on);
    void setFontUnderline(bool on);
    void setFontStrikethrough(bool on);
    // Colour numbers (blue-green-red, palette or system colours).
    void setTextColor(quint32 color);
    void setLineColor(quint32 color);
    QColor textColor() const { return textColor_; }
    QColor lineColor() const { return lineColor_; }

    // Print position --------------------------------------------------------------------------
    double currentX() const { return x_; }
    double currentY() const { return y_; }
    void setCurrentX(double twips) { x_ = twips; }
    void setCurrentY(double twips) { y_ = twips; }

    // Measures in the current font -------------------------------------------------------------
    double textWidth(const QString &text) const; // the widest of its lines
    // Height of the text printed as one paragraph from the left margin (lines at CR or LF,
    // wrapped at the right margin): what printLine() moves down, page breaks aside.
    double textHeight(const QString &text) const;
    // The lines the text takes in a column `width` wide: lines at CR or LF, each wrapped as a
    // printed line wraps at the right margin. Always at least one line.
    QStringList columnLines(const QString &text, double width) const;
    // The longest beginning of the text no wider than `width`: a line cut where its cell ends.
    // Empty when not even the first character fits.
    QString fittingStart(const QString &text, double width) const;
    double lineHeight() const;
    double ascent() const;

    // Output ----------------------------------------------------------------------------------
    void printLine(const QString &text);
    void printField(const QString &text);
    void drawLine(double x1, double y1, double x2, double y2);
    // A table in the current font and text colour, to be formatted and then printed.
    PrintTable newTable(const QList<double> &columnWidths, const QStringList &headTexts,
                        const QList<QStringList> &bodyRows) const;
    void printTable(const PrintTable &table);

    bool autoPageBreak() const { return autoPageBreak_; }
    void setAutoPageBreak(bool on) { autoPageBreak_ = on; }

    // Replay ----------------------------------------------------------------------------------
    // Paints page `number` (from 1) onto a painter whose units are twips from the paper's corner.
    void paintPage(QPainter &painter, int number) const;
    // The page on white at the given resolution.
    QImage pageImage(int number, double dpi) const;
    // Every page into a PDF of the document's paper and orientation. False and the reason when
    // the file cannot be written.
    bool writePdf(const QString &path, QString *error = nullptr) const;

signals:
    // The document ended, was cleared or its paper changed.
    void changed();
    void pageShownChanged(int page);

private:
    struct Metrics;
    const Metrics &metrics() const;
    PrintPage &pageForOutput();
    void emitText(double x, double top, const QString &text);
    // Splits a paragraph into the lines it prints as: `firstRoom` wide for the first, `fullRoom`
    // for the others.
    QStringList wrap(const QString &text, double firstRoom, double fullRoom) const;
    bool needsBreak(double height) const;

    QList<PrintPage> pages_;
    PageLayout layout_;
    PrintFont font_;
    QColor textColor_ = Qt::black;
    QColor lineColor_ = Qt::black;
    double x_ = 1440;
    double y_ = 1440;
    int pageShown_ = 1;
    bool open_ = false;
    bool autoPageBreak_ = true;
    mutable std::unique_ptr<Metrics> metrics_;
};

// The largest whole-point size, stepping a point at a time from `startSize`, at which the
// reference text is no wider than `width`. Sizes stay within 1 to 400 points; the search ends
// when the width stops changing.
int fitFontSizeToWidth(const PrintFont &font, const QString &reference, double width);
// The same over any measure: `widthAt(size)` is the reference's width at a size in points.
int fitFontSizeToWidth(double startSize, double width, const std::function<double(double)> &widthAt);
