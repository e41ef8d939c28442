#pragma once
// The crossword board: the grid panel in the board frame and its 144 cells (a panel with the
// cell's number that draws its letter over it). It shows what the round holds (the level's columns,
// the puzzle's numbers and blocked cells, the letters typed), keeps the colours the window gives
// the cells, sizes the cells from the frame whenever the frame changes size, and reports clicks.

#include "activities/crossword/crossword_round.h"
#include "platform/widgets/panel3d.h"

#include <array>

class CrosswordCell;

class CrosswordBoard : public Panel3D {
    Q_OBJECT
public:
    static constexpr int CellCount = CrosswordRound::CellCount;
    static constexpr quint32 BlockedCellColor = 0x404040u;

    // Made inside `frame`, whose size the cells follow; `round` must outlive the board.
    CrosswordBoard(QWidget *frame, const CrosswordRound &round);

    Panel3D *cell(int i) const;
    // The letter cell i shows.
    QString shownLetter(int i) const;
    quint32 cellColor(int i) const;
    quint32 letterColor(int i) const;
    // Cells outside the board are left alone.
    void setCellColor(int i, quint32 color);
    void setLetterColor(int i, quint32 color);
    // Shows the round's letter of cell i.
    void showLetter(int i);

    // The board of the round's level: no numbers, every cell white with the round's letters,
    // Level 2's cells shown and enabled, placed in the frame.
    void layOut();
    // No numbers, every cell white, the round's letters (the round has emptied them).
    void clear();
    // The numbers and blocked cells of the round's puzzle.
    void number();
    // The colours of a check: marks of an earlier check go, then the check's own.
    void showCheck(const CrosswordRound::Check &result);
    // Sizes and places the cells (and the grid panel) from the frame's present size.
    void placeCells();

signals:
    void cellClicked(int cell);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const CrosswordRound &round_;
    std::array<CrosswordCell *, CellCount> cells_{};
    bool placed_ = false;
    QSize lastFrameSize_;
};
