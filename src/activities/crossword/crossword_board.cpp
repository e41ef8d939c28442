/*
 * Builds and runs the crossword grid from a round it only reads. The constructor makes CellCount
 * CrosswordCell panels, hides those from index 104 on, and filters the frame's events. showLetter
 * copies round_.letter(i) into a cell. layOut and clear reset captions and colours and then show
 * the letters. number writes clue numbers and blocked colours from BoardPattern, and showCheck
 * recolours cells after a check. placeCells works out every cell's rectangle in twips from the
 * frame size and the round's column count, then fits the board panel around them; eventFilter runs
 * it again whenever the frame's size changes after the first placement.
 */
#include "activities/crossword/crossword_board.h"

#include "activities/crossword/crossword_look.h"
#include "platform/colors.h"
#include "core/vb.h"
#include "shared/control_factory.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace Look = CrosswordLook;

// A cell draws its own letter: a label per cell doubled the board's widgets, and the board is
// most of what opening the window costs.
class CrosswordCell : public Panel3D {
public:
    using Panel3D::Panel3D;

    // The text paintEvent draws over the panel; when it is empty only the panel is drawn.
    QString letter;
    quint32 letterColor = 0;
    // Set by placeCells in the cell's own pixels, like letterFont, and changed only when the new
    // value differs, so a cell repaints only on a real change.
    QRect letterRect;
    QFont letterFont;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The panel goes first so the letter is drawn over its bevel and its number caption.
        Panel3D::paintEvent(event);
        if (letter.isEmpty())
            return;
        QPainter p(this);
        p.setFont(letterFont);
        p.setPen(Colors::toQColor(letterColor));
        p.drawText(letterRect, Qt::AlignHCenter | Qt::AlignTop, letter);
    }
};

namespace {

// Edges summed in single precision, as the cells are laid out; their width and height are exact
// in double, so the factory finds the same edges again.
TwipsRect byEdges(float left, float top, float right, float bottom)
{
    // Width and height are taken in double from the two float edges, so the difference is exact.
    // For example, with left 541.15f and right 1067.3f the factory adds the width back and gets
    // the same right edge.
    return {left, top, double(right) - left, double(bottom) - top};
}

} // namespace

CrosswordBoard::CrosswordBoard(QWidget *frame, const CrosswordRound &round) : Panel3D(frame), round_(round)
{
    setObjectName(QStringLiteral("Panel3D7_0"));
    setBevelOuter(Panel3D::BevelNone);
    for (int i = 0; i < CellCount; ++i) {
        auto *cell = new CrosswordCell(this);
        cell->setObjectName(QStringLiteral("Panel3D14_%1").arg(i));
        cell->setBevelOuter(Panel3D::BevelInset);
        cell->setBevelWidth(1);
        cell->setBorderWidth(0);
        cell->setAlignment(Panel3D::LeftTop);
        cell->setForeColor(Look::kBlack);
        cell->setBackColor(Look::kWhite);
        cell->letterColor = Look::kLetterBlue;
        cells_[size_t(i)] = cell;
        // Level 2's last rows wait until a Level 2 board is laid out.
        if (i >= 104)
            cell->hide();
        // i is captured by value, so each cell reports its own index.
        connect(cell, &Panel3D::clicked, this, [this, i] { emit cellClicked(i); });
    }
    // Watching the frame is what lets eventFilter see its resizes.
    frame->installEventFilter(this);
}

Panel3D *CrosswordBoard::cell(int i) const
{
    return cells_[size_t(i)];
}

QString CrosswordBoard::shownLetter(int i) const
{
    return cells_[size_t(i)]->letter;
}

quint32 CrosswordBoard::cellColor(int i) const
{
    return cells_[size_t(i)]->backColor();
}

quint32 CrosswordBoard::letterColor(int i) const
{
    return cells_[size_t(i)]->letterColor;
}

void CrosswordBoard::setCellColor(int i, quint32 color)
{
    // Out-of-range indexes are ignored, so showCheck can pass its blankCells through unchecked.
    if (i < 0 || i >= CellCount)
        return;
    cells_[size_t(i)]->setBackColor(color);
}

void CrosswordBoard::setLetterColor(int i, quint32 color)
{
    if (i < 0 || i >= CellCount)
        return;
    CrosswordCell *cell = cells_[size_t(i)];
    // Repaints only when the colour actually changes.
    if (cell->letterColor != color) {
        cell->letterColor = color;
        cell->update();
    }
}

void CrosswordBoard::showLetter(int i)
{
    if (i < 0 || i >= CellCount)
        return;
    CrosswordCell *cell = cells_[size_t(i)];
    const QString letter = round_.letter(i);
    if (cell->letter != letter) {
        cell->letter = letter;
        cell->update();
    }
}

void CrosswordBoard::layOut()
{
    // PuzzleLevel is zero-based, so 1 means Level 2. Cells 104 and on are enabled only then.
    const bool level2 = round_.PuzzleLevel == 1;
    for (int i = 0; i < CellCount; ++i) {
        if (i > 103)
            cells_[size_t(i)]->setEnabled(level2);
        cells_[size_t(i)]->setCaption(QString());
        setCellColor(i, Look::kWhite);
        if (level2)
            cells_[size_t(i)]->show();
        showLetter(i);
    }
    // Placement comes after the reset, so it uses the captions, colours and letters just set.
    placeCells();
}

void CrosswordBoard::clear()
{
    for (int i = 0; i < CellCount; ++i) {
        cells_[size_t(i)]->setCaption(QString());
        setCellColor(i, Look::kWhite);
        showLetter(i);
    }
}

// Numbers run across the cells up to LastCellIndex. A '1' in the pattern takes the next number and
// a '*' blocks the cell; past the pattern's end the char is null, so the cell is left alone.
// Pattern "1*01" numbers cell 0 as 1, blocks cell 1 and numbers cell 3 as 2.
void CrosswordBoard::number()
{
    int n = 0;
    for (int i = 0; i <= round_.LastCellIndex && i < CellCount; ++i) {
        const QChar ch = i < round_.BoardPattern.size() ? round_.BoardPattern.at(i) : QChar();
        if (ch == QLatin1Char('1'))
            cells_[size_t(i)]->setCaption(QString::number(++n));
        else if (ch == QLatin1Char('*'))
            setCellColor(i, BlockedCellColor);
    }
}

void CrosswordBoard::showCheck(const CrosswordRound::Check &result)
{
    // First the board is cleared of the last check: non-blocked cells go white and cells with
    // letters go back to blue. Then blank cells turn magenta, and each letter takes the colour its
    // check gives it; Unchanged keeps the blue just set.
    for (int i = 0; i <= round_.LastCellIndex && i < CellCount; ++i) {
        if (cellColor(i) != BlockedCellColor)
            setCellColor(i, Look::kWhite);
        if (!round_.letter(i).isEmpty())
            setLetterColor(i, Look::kLetterBlue);
    }
    for (int c : result.blankCells)
        setCellColor(c, Look::kLightMagenta);
    using Letter = CrosswordRound::Check::Letter;
    for (int i = 0; i < CellCount; ++i) {
        switch (result.letters[size_t(i)]) {
        case Letter::Blue:
            setLetterColor(i, Look::kLetterBlue);
            break;
        case Letter::Magenta:
            setLetterColor(i, Look::kLightMagenta);
            break;
        case Letter::Red:
            setLetterColor(i, Look::kLightRed);
            break;
        case Letter::Unchanged: break;
        }
    }
}

void CrosswordBoard::placeCells()
{
    QWidget *frame = parentWidget();
    // The frame is measured in twips, minus margins of 300 wide and 400 high. Each cell is the
    // remaining width divided by the columns and one eighth of the remaining height. A 4561-twip
    // frame gives h = 4161 / 8 = 520.125.
    const float frameW = float(ControlFactory::twipsOf(frame->width()));
    const float frameH = float(ControlFactory::twipsOf(frame->height()));
    const float aw = frameW - 300.0f;
    const float ah = frameH - 400.0f;
    const float w = aw / float(round_.BoardColumns);
    const float h = ah / 8.0f;
    float x = 0, y = 0, tw = 0, th = 0;
    int c = 0;
    const bool level1 = round_.PuzzleLevel == 0;
    // Fonts scale by the smaller of the two frame-to-design ratios, but never below half size.
    const double ratio = std::max(0.5, std::min(frameW / Look::kFrameDesignWidth, frameH / Look::kFrameDesignHeight));
    const QFont letterFont = Look::sansFont(8.25 * ratio, true);
    const QFont numberFont = Look::sansFont(6.75 * ratio, false);
    for (int i = 0; i < CellCount; ++i) {
        CrosswordCell *cell = cells_[size_t(i)];
        ControlFactory::placeByEdges(cell, byEdges(x, y, x + w, y + h));
        if (cell->font() != numberFont)
            cell->setFont(numberFont);
        // On Level 1 the letter box width follows the cell height (0.8h); on Level 2 it is half
        // the cell width.
        const float lw = level1 ? 0.8f * h : 0.5f * w;
        const QRect letterRect = ControlFactory::pixels({0.2f * w, 0.3f * h, lw, 0.8f * h});
        if (cell->letterRect != letterRect || cell->letterFont != letterFont) {
            cell->letterRect = letterRect;
            cell->letterFont = letterFont;
            cell->update();
        }
        // Neighbouring cells overlap by 15 twips, and positions are rounded to whole twips. At the
        // last column x returns to 0 and y moves down. Rows count toward th, except Level 1's rows
        // from cell 104 on, which stay hidden.
        if (c == round_.BoardColumns - 1) {
            c = 0;
            y = float(Vb::Round(double(y + h - 15.0f)));
            if (!level1 || i < 104)
                th += h - 15.0f;
            x = 0;
        } else {
            ++c;
            x = float(Vb::Round(double(x + w - 15.0f)));
            // tw gains one w - 15 for each cell before the first row's last one, plus cell
            // BoardColumns, the first cell of row two. With 13 columns that is 12 + 1 = 13 cell
            // widths.
            if (i < round_.BoardColumns + 1)
                tw += w - 15.0f;
        }
    }
    // The board panel is centred in the frame around the cells it holds.
    const float left = frameW / 2.0f - tw / 2.0f;
    const float top = frameH / 2.0f - th / 2.0f;
    ControlFactory::placeByEdges(this, byEdges(left, top, left + tw, top + th));
    // The size is recorded so eventFilter skips resize events that do not change it.
    lastFrameSize_ = frame->size();
    placed_ = true;
}

bool CrosswordBoard::eventFilter(QObject *watched, QEvent *event)
{
    // Nothing is placed before the first placeCells, and a frame of unchanged size is not placed
    // again.
    if (watched == parentWidget() && event->type() == QEvent::Resize && placed_
        && parentWidget()->size() != lastFrameSize_)
        placeCells();
    return Panel3D::eventFilter(watched, event);
}
