#pragma once
// Texts that keep to their columns and titles that keep between the margins, at any print font:
// a printout's rows, headings and titles wrap where their room ends instead of running into a
// neighbour, over a rule or off the paper. No text starts or ends closer than a quarter inch
// to the paper's edge, and printouts that break their own pages carry their rows to new pages
// under the page's title and headings.

#include "platform/printing/print_document.h"

#include <functional>
#include <optional>

// The least distance of a printed text from the paper's edges: a quarter inch. A column that
// would start nearer moves right just enough, one whose words would end nearer wraps them
// before it; its rules stay where they are.
inline constexpr double kPaperEdgeClearance = 360;

// The part of the paper a printout's texts keep to: a quarter inch inside its edges, or up to
// the margin on a side where the user made that smaller (Auto Size, the preview's margins).
QRectF textArea(const PrintDocument &doc);

// A text kept to its column, from `left` to `right` (and to the textArea): it wraps there, a
// word wider than the column breaking inside it. Each line starts at `left` or, with a `centre`, is centred on it as
// far as the column lets it. The cells of a row with the same `entry` belong to one entry (a
// time and its appointment); a row is one entry unless its cells say otherwise.
struct ColumnCell {
    QString text;
    double left = 0;
    double right = 0;
    std::optional<double> centre;
    int entry = 0;
};

// A cell between two rules, its text kept clear of both.
ColumnCell cellBetweenRules(const QString &text, double leftRule, double rightRule,
                            std::optional<double> centre = std::nullopt);

// The lines of the row's tallest cell; at least one.
qsizetype columnRowLines(const PrintDocument &doc, const QList<ColumnCell> &cells);

// Prints the cells side by side from the print position's y, line by line. With the automatic
// page break on, a row that does not fit where it is moves to a new page whole, and one taller
// than a page breaks between its lines. Afterwards x is at the left margin and y under the
// tallest cell.
void printColumnRow(PrintDocument &doc, const QList<ColumnCell> &cells);

// A title centred on the middle of the page, kept between its left and right margins: a wider
// one wraps there, each line centred.
ColumnCell titleCell(const PrintDocument &doc, const QString &text);
void printTitle(PrintDocument &doc, const QString &text);

// Prints a page's title and headings from the print position, with `size` standing for the
// print font's size S (the title at S + 2 and so on).
using PageHeader = std::function<void(PrintDocument &doc, double size)>;

// The share of a page's room that its title and headings may take at most, so that at any print
// font a page has room for rows.
inline constexpr double kPageHeaderShare = 1.0 / 3;

// The size the header prints at: S, or where the title and headings at S would take more than
// kPageHeaderShare of the room from `top` down to `bottom`, the largest size a point at a time
// down from S (never below one point) at which they do not. The header is tried on a page of
// the document's paper.
double pageHeaderSize(const PrintDocument &doc, const PageHeader &header, double top, double bottom);

// The lines of the document's font that every page of PagedRows holds under its header at the
// least, the header taking no more than its share: a cell of at most that many lines never has
// to be split between pages. At least one.
qsizetype linesUnderAnyHeader(const PrintDocument &doc);

// The rows of a printout that breaks its own pages, each page under its title and headings.
// The first row opens the first page with the header; a row that does not fit where it is
// (starting above the bottom reserve, ending above the bottom margin) moves whole to a new page
// under the header. One that does not fit even there is split between its lines: each page
// takes the lines it has room for (at least one, so the printout always ends) and the rest goes
// on under the next page's header, beside the cells of the same entry that already ended (its
// time), printed again.
// The header takes at most kPageHeaderShare of the page between the top and bottom margins
// (pageHeaderSize), so every page has room for rows. The document's automatic page break is off
// while the rows print.
class PagedRows {
public:
    struct Options {
        // How far above the bottom margin a row must start: 0, or twice the width of "P" in the
        // rows' font.
        bool letterReserve = false;
        // Rows start on whole twips, never above where the row before ended.
        bool wholeTwipTops = false;
    };
    // The rows print in the document's font of the moment (S).
    PagedRows(PrintDocument &doc, PageHeader header, Options options);
    PagedRows(PrintDocument &doc, PageHeader header) : PagedRows(doc, std::move(header), Options()) {}
    ~PagedRows();
    PagedRows(const PagedRows &) = delete;
    PagedRows &operator=(const PagedRows &) = delete;

    void print(const QList<ColumnCell> &cells);

private:
    void openPage();
    double bottom() const;
    bool fitsHere(qsizetype lines) const;
    qsizetype linesWithRoom() const;
    void alignTop();

    PrintDocument &doc_;
    PageHeader header_;
    Options options_;
    PrintFont rowFont_;
    bool autoBreak_;
    std::optional<double> headerSize_;
    bool pageOpen_ = false;
    bool rowsOnPage_ = false;
};
