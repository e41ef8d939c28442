/*
 * Builds a print document as display lists. PrintDocument keeps a print position in twips and a
 * current font. printLine, printField, drawLine and printTable add Text, Line and Fill items to
 * the last page, opening a page when none exists and starting a new one when a line or row would
 * pass the bottom margin. Measures come from a cached QFontMetricsF of the current font, built
 * through PrintFont::toQFont, which keeps each face for the run. A PrintTable's range setters
 * change cell styles before printTable lays the table out, and fitFontSizeToWidth steps a size a
 * point at a time against a width measure.
 */
#include "platform/printing/print_document.h"

#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/twips.h"

#include <QFontMetricsF>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// The clamp range shared by setFontSize and both fitFontSizeToWidth overloads.
constexpr double kMinFontSize = 1;
constexpr double kMaxFontSize = 400;

QStringList paragraphLines(const QString &text)
{
    // CR LF comes before CR in the alternation, so "a\r\nb" splits into two lines rather than
    // three with an empty one between. An empty text still yields one empty string, so callers
    // always see at least one paragraph.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

// The classic names resolve to installed faces before any font is made by them.
void registerSubstitutionsOnce()
{
    // A function-local static is initialised once, so the lambda runs only on the first call,
    // before any QFont is made by name.
    static const bool registered = [] {
        Fonts::registerSubstitutions();
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

QFont PrintFont::toPointFont() const
{
    registerSubstitutionsOnce();
    QFont f(name);
    // Point size, as widgets take it. Unlike toQFont this face is made fresh on every call and is
    // not cached.
    f.setPointSizeF(size);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikethrough);
    return f;
}

QFont PrintFont::toQFont() const
{
    registerSubstitutionsOnce();
    // Each face is made once and kept for the run: a face nobody holds is soon dropped by Qt's
    // font cache, and making it again asks the system's font matching anew, a quarter of every
    // Calendar Maker opening. The faces a run uses are few.
    static QHash<QString, QFont> made;
    // The key holds every field, so equal PrintFonts share one entry; for example, bold 12-point
    // Arial gives "Arial|12|1000".
    const QString key = QStringLiteral("%1|%2|%3%4%5%6")
                            .arg(name)
                            .arg(size)
                            .arg(int(bold))
                            .arg(int(italic))
                            .arg(int(underline))
                            .arg(int(strikethrough));
    auto it = made.constFind(key);
    if (it != made.cend())
        return *it;
    QFont f(name);
    // Points times Twips::kPerPoint, rounded, never below 1 pixel, so a size too small to round to
    // a whole pixel still gives a usable face.
    f.setPixelSize(qMax(1, qRound(size * Twips::kPerPoint)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikethrough);
    // Without hinting, glyph widths scale with size rather than snapping to device pixels, which
    // the shared measures depend on.
    f.setHintingPreference(QFont::PreferNoHinting);
    // insert returns an iterator to the stored copy, which is what the caller receives.
    return *made.insert(key, f);
}

// ---- PrintTable ----------------------------------------------------------------------------

PrintTable::PrintTable(const QList<double> &columnWidths, const QStringList &headTexts,
                       const QList<QStringList> &bodyRows, const PrintFont &font,
                       const QColor &textColor)
    : columnWidths_(columnWidths)
{
    texts_.append(headTexts);
    texts_.append(bodyRows);
    // Every row starts at zero height and stays so until setRowHeights names it.
    rowHeights_.fill(0, texts_.size());
    CellStyle initial;
    initial.font = font;
    initial.textColor = textColor;
    // One style per cell, flat and row by row (index row × columnCount + column), sized once here
    // from the column count at construction.
    styles_.fill(initial, texts_.size() * columnWidths_.size());
}

QString PrintTable::text(int row, int column) const
{
    // value() turns a missing row, or a body row shorter than the column count, into an empty
    // text.
    return texts_.value(row).value(column);
}

double PrintTable::width() const
{
    double w = 0;
    for (double c : columnWidths_)
        w += c;
    return w;
}

const PrintTable::CellStyle &PrintTable::style(int row, int column) const
{
    // Unlike text(), this does no clamping: row and column must be in range.
    return styles_.at(row * columnCount() + column);
}

void PrintTable::setColumnWidths(double twips)
{
    // Every column gets the same width; the number of columns does not change.
    columnWidths_.fill(twips);
}

void PrintTable::setRowHeights(const Range &rows, double twips)
{
    // A row2 of -1 reaches the last row, a larger row2 is clamped to it, and a negative row1
    // starts at 0. For example, {2,0,-1,-1} on 5 rows covers rows 2 to 4, and a range with row1
    // after the last row changes nothing.
    const int last = rows.row2 < 0 ? rowCount() - 1 : qMin(rows.row2, rowCount() - 1);
    for (int r = qMax(0, rows.row1); r <= last; ++r)
        rowHeights_[r] = twips;
}

void PrintTable::apply(const Range &cells, const std::function<void(CellStyle &)> &change)
{
    const int lastRow = cells.row2 < 0 ? rowCount() - 1 : qMin(cells.row2, rowCount() - 1);
    const int lastCol = cells.col2 < 0 ? columnCount() - 1 : qMin(cells.col2, columnCount() - 1);
    // Every style setter below goes through here, so each gets the same clamping of the rectangle.
    for (int r = qMax(0, cells.row1); r <= lastRow; ++r)
        for (int c = qMax(0, cells.col1); c <= lastCol; ++c)
            change(styles_[r * columnCount() + c]);
}

void PrintTable::setFont(const Range &cells, const PrintFont &font)
{
    apply(cells, [&](CellStyle &s) { s.font = font; });
}

void PrintTable::setBold(const Range &cells, bool bold)
{
    apply(cells, [&](CellStyle &s) { s.font.bold = bold; });
}

void PrintTable::setItalic(const Range &cells, bool italic)
{
    apply(cells, [&](CellStyle &s) { s.font.italic = italic; });
}

void PrintTable::setTextColor(const Range &cells, quint32 color)
{
    // The colour number is converted once, not once per cell.
    const QColor c = Colors::toQColor(color);
    apply(cells, [&](CellStyle &s) { s.textColor = c; });
}

void PrintTable::setBackground(const Range &cells, quint32 color)
{
    const QColor c = Colors::toQColor(color);
    apply(cells, [&](CellStyle &s) { s.background = c; });
}

void PrintTable::setAlignment(const Range &cells, CellAlignment alignment)
{
    apply(cells, [&](CellStyle &s) { s.alignment = alignment; });
}

// ---- PrintDocument -------------------------------------------------------------------------

struct PrintDocument::Metrics {
    // The font is copied so that metrics() can later tell whether the current font has changed.
    explicit Metrics(const PrintFont &f) : font(f), fm(f.toQFont()) {}
    PrintFont font;
    QFontMetricsF fm;
};

PrintDocument::PrintDocument(QObject *parent) : QObject(parent) {}

PrintDocument::~PrintDocument() = default;

const PrintDocument::Metrics &PrintDocument::metrics() const
{
    // Rebuilt lazily on the first measure after font_ differs. The font setters never touch the
    // cache themselves.
    if (!metrics_ || !(metrics_->font == font_))
        metrics_ = std::make_unique<Metrics>(font_);
    return *metrics_;
}

void PrintDocument::startDoc()
{
    pages_.clear();
    // Page 1 exists at once, so currentPage() is 1 before anything is printed.
    pages_.append(PrintPage{});
    x_ = layout_.marginLeft;
    y_ = layout_.marginTop;
    open_ = true;
}

void PrintDocument::endDoc()
{
    open_ = false;
    // Keeps the shown page within the new page count, emitting changed but not pageShownChanged.
    pageShown_ = qBound(1, pageShown_, qMax(1, pageCount()));
    emit changed();
}

void PrintDocument::clear()
{
    pages_.clear();
    open_ = false;
    pageShown_ = 1;
    emit changed();
}

void PrintDocument::newPage()
{
    pages_.append(PrintPage{});
    x_ = layout_.marginLeft;
    y_ = layout_.marginTop;
}

int PrintDocument::pageShown() const
{
    // Clamped on read as well, because pages can be cleared or added after setPageShown.
    return qBound(1, pageShown_, qMax(1, pageCount()));
}

void PrintDocument::setPageShown(int page)
{
    const int p = qBound(1, page, qMax(1, pageCount()));
    // No signal when the clamped page is unchanged, e.g. asking for page 9 of 3 while page 3 is
    // shown.
    if (p == pageShown_)
        return;
    pageShown_ = p;
    emit pageShownChanged(p);
}

const PrintPage &PrintDocument::page(int number) const
{
    // An out-of-range number gets a shared empty page rather than failing.
    static const PrintPage empty;
    if (number < 1 || number > pageCount())
        return empty;
    return pages_.at(number - 1);
}

PrintPage &PrintDocument::pageForOutput()
{
    // Output before a start opens the document where the position stands.
    if (pages_.isEmpty()) {
        pages_.append(PrintPage{});
        // The print position is left as it stands, unlike startDoc.
        open_ = true;
    }
    return pages_.last();
}

void PrintDocument::setLayout(const PageLayout &layout)
{
    layout_ = layout;
    emit changed();
}

void PrintDocument::setPaper(const QPageSize &paper)
{
    layout_.paper = paper;
    emit changed();
}

void PrintDocument::setOrientation(PageOrientation orientation)
{
    layout_.orientation = orientation;
    emit changed();
}

// Margin setters emit no changed signal, unlike the paper and orientation setters.
void PrintDocument::setMarginLeft(double twips) { layout_.marginLeft = twips; }
void PrintDocument::setMarginTop(double twips) { layout_.marginTop = twips; }
void PrintDocument::setMarginRight(double twips) { layout_.marginRight = twips; }
void PrintDocument::setMarginBottom(double twips) { layout_.marginBottom = twips; }

void PrintDocument::setMargins(double twips)
{
    layout_.marginLeft = layout_.marginTop = layout_.marginRight = layout_.marginBottom = twips;
}

void PrintDocument::setFont(const PrintFont &font) { font_ = font; }
void PrintDocument::setFontName(const QString &name) { font_.name = name; }
// Out-of-range sizes are pinned: 0 becomes 1 and 1000 becomes 400.
void PrintDocument::setFontSize(double points) { font_.size = qBound(kMinFontSize, points, kMaxFontSize); }
void PrintDocument::setFontBold(bool on) { font_.bold = on; }
void PrintDocument::setFontItalic(bool on) { font_.italic = on; }
void PrintDocument::setFontUnderline(bool on) { font_.underline = on; }
void PrintDocument::setFontStrikethrough(bool on) { font_.strikethrough = on; }
void PrintDocument::setTextColor(quint32 color) { textColor_ = Colors::toQColor(color); }
void PrintDocument::setLineColor(quint32 color) { lineColor_ = Colors::toQColor(color); }

double PrintDocument::textWidth(const QString &text) const
{
    double widest = 0;
    for (const QString &line : paragraphLines(text))
        widest = qMax(widest, metrics().fm.horizontalAdvance(line));
    return widest;
}

double PrintDocument::lineHeight() const
{
    return metrics().fm.lineSpacing();
}

double PrintDocument::ascent() const
{
    return metrics().fm.ascent();
}

double PrintDocument::textHeight(const QString &text) const
{
    // Room runs from the left margin to the right one; the current x plays no part.
    const double room = layout_.pageWidth() - layout_.marginRight - layout_.marginLeft;
    qsizetype lines = 0;
    for (const QString &paragraph : paragraphLines(text))
        lines += wrap(paragraph, room, room).size();
    return double(lines) * lineHeight();
}

QStringList PrintDocument::columnLines(const QString &text, double width) const
{
    QStringList lines;
    for (const QString &paragraph : paragraphLines(text))
        lines << wrap(paragraph, width, width);
    return lines;
}

QString PrintDocument::fittingStart(const QString &text, double width) const
{
    const QFontMetricsF &fm = metrics().fm;
    // The whole text fits, so no search is needed.
    if (fm.horizontalAdvance(text) <= width)
        return text;
    // Halving the range keeps a line of thousands of characters to a few measures.
    qsizetype fits = 0;
    qsizetype tooWide = text.size();
    // Invariant: left(fits) fits and left(tooWide) does not; the loop ends when they are adjacent.
    while (tooWide - fits > 1) {
        const qsizetype middle = (fits + tooWide) / 2;
        if (fm.horizontalAdvance(text.left(middle)) <= width)
            fits = middle;
        else
            tooWide = middle;
    }
    // Backs off one so that a surrogate pair is never split.
    if (fits > 0 && text.at(fits - 1).isHighSurrogate())
        --fits;
    return text.left(fits);
}

QStringList PrintDocument::wrap(const QString &text, double firstRoom, double fullRoom) const
{
    const QFontMetricsF &fm = metrics().fm;
    QStringList out;
    QString rest = text;
    double room = firstRoom;
    // Each turn takes at least one character, so the loop ends.
    while (true) {
        // The rest fits on this line, which ends the paragraph.
        if (fm.horizontalAdvance(rest) <= room) {
            out << rest;
            break;
        }
        // Blanks before the first word are no place to break: they would make a line of their own.
        qsizetype firstWord = 0;
        while (firstWord < rest.size() && rest.at(firstWord) == QLatin1Char(' '))
            ++firstWord;
        qsizetype cut = -1;
        // Tries blanks from the last backward and takes the first whose prefix fits, so the line
        // is as long as possible. Only blanks after the leading run count.
        for (qsizetype i = rest.lastIndexOf(QChar(' ')); i > firstWord; i = rest.lastIndexOf(QChar(' '), i - 1)) {
            if (fm.horizontalAdvance(rest.left(i)) <= room) {
                cut = i;
                break;
            }
        }
        // With "Hello world again" and room for "Hello world", the cut is the blank at 11: "Hello
        // world" is output and "again" remains.
        if (cut > 0) {
            out << rest.left(cut);
            // Drops the one blank at the break; any further blanks become leading blanks and are
            // handled below.
            rest = rest.mid(cut + 1);
            if (rest.isEmpty())
                break;
        } else if (room < fullRoom && out.isEmpty()
                   && fm.horizontalAdvance(rest.section(QChar(' '), 0, 0)) <= fullRoom) {
            // An indented start with no room for the first word: the word goes to the next line.
            out << QString();
        } else if (firstWord > 0) {
            // Blanks before a word that does not fit give way, as blanks do where a line breaks,
            // rather than split the word (" 2nd" prints "2nd").
            rest = rest.mid(firstWord);
            continue;
        } else {
            // A word wider than a whole line is cut where it reaches the margin, after at least
            // one character; after its last slash, hyphen or colon there, when it has one
            // ("Appointment/", "Parent-", "12:").
            const QString fits = fittingStart(rest, room);
            // At least one character is taken, so the loop advances even when room is zero or
            // negative.
            qsizetype n = qMax<qsizetype>(1, fits.size());
            for (qsizetype i = fits.size() - 1; i > 0; --i) {
                const QChar c = fits.at(i);
                if (c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char(':')) {
                    n = i + 1;
                    break;
                }
            }
            out << rest.left(n);
            rest = rest.mid(n);
            if (rest.isEmpty())
                break;
        }
        // Only the first line uses firstRoom; every later line gets the full width.
        room = fullRoom;
    }
    return out;
}

bool PrintDocument::needsBreak(double height) const
{
    constexpr double tolerance = 0.01;
    // A line starting at the top margin never breaks, so a line taller than the page is printed
    // rather than opening pages without end. The tolerance absorbs rounding in twips.
    return autoPageBreak_ && y_ > layout_.marginTop + tolerance
        && y_ + height > layout_.pageHeight() - layout_.marginBottom + tolerance;
}

void PrintDocument::emitText(double x, double top, const QString &text)
{
    PrintItem item;
    item.kind = PrintItem::Text;
    // Width as measured, height one line.
    item.box = QRectF(x, top, metrics().fm.horizontalAdvance(text), lineHeight());
    item.text = text;
    item.font = font_;
    item.ascent = ascent();
    item.color = textColor_;
    pageForOutput().items.append(item);
}

void PrintDocument::printLine(const QString &text)
{
    // Opens the document even when only empty lines are printed, which emit no item.
    pageForOutput();
    const double lh = lineHeight();
    double x = x_;
    const double right = layout_.pageWidth() - layout_.marginRight;
    for (const QString &paragraph : paragraphLines(text)) {
        // The first line's room starts from the current x; e.g. x 5000 and right edge 10800 give
        // 5800, and later lines get the full width between the margins.
        for (const QString &line : wrap(paragraph, right - x, right - layout_.marginLeft)) {
            if (needsBreak(lh))
                newPage();
            // An empty line adds no item but still moves down one line.
            if (!line.isEmpty())
                emitText(x, y_, line);
            y_ += lh;
            x = layout_.marginLeft;
        }
    }
    x_ = layout_.marginLeft;
}

void PrintDocument::printField(const QString &text)
{
    pageForOutput();
    // Kept before the break because newPage resets x_; the field keeps its column on the new page.
    const double x = x_;
    if (needsBreak(lineHeight()))
        newPage();
    if (!text.isEmpty())
        emitText(x, y_, text);
    // Only x advances; y stays, so the next field or line continues on the same line.
    x_ = x + metrics().fm.horizontalAdvance(text);
}

void PrintDocument::drawLine(double x1, double y1, double x2, double y2)
{
    PrintItem item;
    item.kind = PrintItem::Line;
    item.line = QLineF(x1, y1, x2, y2);
    item.color = lineColor_;
    // Coordinates are absolute twips, with no page break and no change to the print position.
    item.penWidth = kLinePen;
    pageForOutput().items.append(item);
}

PrintTable PrintDocument::newTable(const QList<double> &columnWidths, const QStringList &headTexts,
                                   const QList<QStringList> &bodyRows) const
{
    // The table copies the current font and text colour; later document font changes do not reach
    // it.
    return PrintTable(columnWidths, headTexts, bodyRows, font_, textColor_);
}

void PrintDocument::printTable(const PrintTable &table)
{
    pageForOutput();
    // With margins of 1440, page width 12240 and a table 6000 wide, left is 1440 + (12240 − 2880 −
    // 6000) / 2 = 3120.
    const double left = layout_.marginLeft
        + (layout_.pageWidth() - layout_.marginLeft - layout_.marginRight - table.width()) / 2;
    const double right = left + table.width();
    // Per page: fills under borders under texts.
    QList<PrintItem> fills, borders, texts;
    auto flush = [&] {
        // Flushing before newPage puts each row's items on the page where they were laid out.
        PrintPage &page = pageForOutput();
        page.items << fills << borders << texts;
        fills.clear();
        borders.clear();
        texts.clear();
    };
    auto border = [&](double x1, double y1, double x2, double y2) {
        PrintItem item;
        item.kind = PrintItem::Line;
        item.line = QLineF(x1, y1, x2, y2);
        // Borders are always black at kLinePen, whatever lineColor_ holds.
        item.color = Qt::black;
        item.penWidth = kLinePen;
        borders << item;
    };
    bool firstOnPage = true;
    for (int r = 0; r < table.rowCount(); ++r) {
        const double h = table.rowHeight(r);
        constexpr double tolerance = 0.01;
        // The same rule as needsBreak: a row starting at the top margin never breaks, however
        // tall.
        if (y_ > layout_.marginTop + tolerance
            && y_ + h > layout_.pageHeight() - layout_.marginBottom + tolerance) {
            flush();
            newPage();
            firstOnPage = true;
        }
        if (firstOnPage)
            border(left, y_, right, y_);
        firstOnPage = false;
        double x = left;
        for (int c = 0; c < table.columnCount(); ++c) {
            const double w = table.columnWidth(c);
            const PrintTable::CellStyle &s = table.style(r, c);
            const QRectF cell(x, y_, w, h);
            if (s.background.isValid()) {
                PrintItem fill;
                fill.kind = PrintItem::Fill;
                fill.box = cell;
                fill.color = s.background;
                fills << fill;
            }
            const QString t = table.text(r, c);
            if (!t.isEmpty()) {
                // Each cell is measured in its own style's font, not the document font.
                const QFontMetricsF fm(s.font.toQFont());
                PrintItem text;
                text.kind = PrintItem::Text;
                text.text = t;
                text.font = s.font;
                text.color = s.textColor;
                text.ascent = fm.ascent();
                const double tw = fm.horizontalAdvance(t);
                const double th = fm.lineSpacing();
                switch (s.alignment) {
                case CellAlignment::TopLeft:
                    text.box = QRectF(cell.left() + kCellPadding, cell.top() + kCellPadding, tw, th);
                    break;
                case CellAlignment::TopRight:
                    text.box = QRectF(cell.right() - kCellPadding - tw, cell.top() + kCellPadding, tw, th);
                    break;
                case CellAlignment::Centre:
                    // Centred both ways without padding: a 2000-wide cell holding a 800-wide text
                    // places it 600 in from the cell's left.
                    text.box = QRectF(cell.center().x() - tw / 2, cell.center().y() - th / 2, tw, th);
                    break;
                }
                texts << text;
            }
            // Left edge of each cell; the table's right edge follows the loop.
            border(x, y_, x, y_ + h);
            x += w;
        }
        border(right, y_, right, y_ + h);
        border(left, y_ + h, right, y_ + h);
        y_ += h;
    }
    flush();
    // y_ stays just under the table's last row, so following output continues below it.
    x_ = layout_.marginLeft;
}

// ---- Auto Size ------------------------------------------------------------------------------

int fitFontSizeToWidth(double startSize, double width, const std::function<double(double)> &widthAt)
{
    // Fractional start sizes keep their fraction while stepping; the result is floored at the end.
    double size = qBound(kMinFontSize, startSize, kMaxFontSize);
    double w = widthAt(size);
    if (w < width) {
        while (size + 1 <= kMaxFontSize) {
            const double next = widthAt(size + 1);
            // Equal widths at adjacent sizes mean further steps would not help, so the search
            // stops.
            if (next == w)
                break; // a face that no longer grows
            size += 1;
            w = next;
            if (w >= width)
                break;
        }
    }
    // Shrinks until the text fits or 1 point is reached. With width 1000 and widths 800, 870, 940
    // and 1010 at 12 to 15 points, growth stops at 15 (1010), and one step back gives 14.
    while (w > width && size - 1 >= kMinFontSize) {
        const double next = widthAt(size - 1);
        if (next == w)
            break;
        size -= 1;
        w = next;
    }
    return int(std::floor(size));
}

int fitFontSizeToWidth(const PrintFont &font, const QString &reference, double width)
{
    return fitFontSizeToWidth(font.size, width, [&](double size) {
        PrintFont f = font;
        f.size = size;
        // Each trial size goes through toQFont, so every face tried stays in its cache.
        return QFontMetricsF(f.toQFont()).horizontalAdvance(reference);
    });
}
