// Focus and keys of the crossword window, and the choice of a word from the lists or the board.
#include "activities/crossword/crossword_window_private.h"

#include "platform/colors.h"
#include "core/cp1252.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/panel3d.h"
#include "platform/services.h"
#include "core/vb.h"
#include "shared/hinfo1.h"
#include "shared/sound_routines.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <cmath>

// =============================================================================================
// Focus and keys

void Form25::focusTo(QWidget *w)
{
    // A null, hidden or disabled control is never focused, and focusing the control that already
    // has the focus does nothing.
    if (!w || !w->isVisible() || !w->isEnabled())
        return;
    const bool active = isActiveWindow();
    // In an inactive window hasFocus is false even for the remembered control, so the window's
    // focus widget is compared instead.
    const bool already = active ? w->hasFocus() : focusWidget() == w;
    if (already)
        return;
    // filterEvent sets focusSeen_ when a FocusIn arrives; if none arrived for this control,
    // gotFocus runs here instead, so its handling runs once either way.
    focusSeen_ = nullptr;
    w->setFocus(Qt::OtherFocusReason);
    // While the window is not the active one Qt only remembers the focus; the control's
    // focus handling still belongs to this move.
    if (focusSeen_ != w)
        gotFocus(w);
}

// Runs the per-control focus handling: captions for the information panel, list choice and the tab
// cycles of the option buttons.
void Form25::gotFocus(QWidget *w)
{
    if (w == List1) {
        listGotFocus(1);
    } else if (w == List2) {
        listGotFocus(2);
    } else if (w == Command1) {
        // The caption depends on whether the button still reads "&Start".
        setInfoCaption(Command1->text() == QLatin1String("&Start") ? QStringLiteral("Information Panel")
                                                                   : QStringLiteral("Next Puzzle Button"));
        // Focusing the start button after a reveal closes that puzzle.
        if (phase_ == Phase::Revealed) {
            round_.endPuzzle();
            setPhase(Phase::Idle);
        }
    } else if (w == Command2) {
        // Leaving the Down list for Exit clears its row and highlight; DownListIndex 1111 then
        // makes listGotFocus(1) start again from the first Across clue.
        if (ActiveList == 2 && DownListIndex >= 0 && DownListIndex <= 49) {
            deselectListRow(List2, DownListIndex);
            for (int i = 0; i <= round_.LastCellIndex; ++i)
                if (board_->cellColor(i) == kHighlight)
                    board_->setCellColor(i, kWhite);
            DownListIndex = 1111;
            WordDirection = 0;
            setWordHelpOffered(false);
        }
        setInfoCaption(QStringLiteral("Exit Button"));
    } else if (w == Command3) {
        setInfoCaption(QStringLiteral("Check Button"));
    } else if (w == Command4) {
        setInfoCaption(Command4->text() == QLatin1String("&Word Help Op") ? QStringLiteral("Word Help Option")
                                                                          : QStringLiteral("Word Help"));
    } else if (w == Command5) {
        AllTabStopsOff();
        for (QWidget *b : {static_cast<QWidget *>(Command5), static_cast<QWidget *>(Command6),
                           static_cast<QWidget *>(Command10), static_cast<QWidget *>(Command11)})
            setTabStop(b, true);
    } else if (w == Command7) {
        AllTabStopsOff();
        for (QWidget *b : {static_cast<QWidget *>(Command7), static_cast<QWidget *>(Command8),
                           static_cast<QWidget *>(Command9)})
            setTabStop(b, true);
    } else if (w == Command3D1) {
        // The entry box records the list position with a code no key delivers.
        ApplyEntryKey(-1);
    } else if (w == Option3D1[1]) {
        setInfoCaption(QStringLiteral("Puzzle Subjects"));
    } else if (w == Option3D2[0] || w == Option3D2[1]) {
        setInfoCaption(QStringLiteral("Puzzle Level"));
    }
}

void Form25::setTabStop(QWidget *w, bool on)
{
    // StrongFocus takes Tab and clicks, ClickFocus only clicks, so a control without a tab stop
    // stays clickable.
    if (w)
        w->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void Form25::AllTabStopsOff()
{
    for (QWidget *w : {static_cast<QWidget *>(Command1), static_cast<QWidget *>(Command2),
                       static_cast<QWidget *>(Command3), static_cast<QWidget *>(Command4),
                       static_cast<QWidget *>(Command5), static_cast<QWidget *>(Command6),
                       static_cast<QWidget *>(Command7), static_cast<QWidget *>(Command8),
                       static_cast<QWidget *>(Command9), static_cast<QWidget *>(Command10),
                       static_cast<QWidget *>(Command11), static_cast<QWidget *>(List1),
                       static_cast<QWidget *>(List2)})
        setTabStop(w, false);
}

void Form25::ClueTabStopsOn()
{
    for (QWidget *w : {static_cast<QWidget *>(List1), static_cast<QWidget *>(List2),
                       static_cast<QWidget *>(Command2), static_cast<QWidget *>(Command3)})
        setTabStop(w, true);
}

void Form25::ButtonTabStopsOn()
{
    for (QWidget *w : {static_cast<QWidget *>(Command1), static_cast<QWidget *>(Command2),
                       static_cast<QWidget *>(Command3), static_cast<QWidget *>(Command4)})
        setTabStop(w, true);
}

namespace {

// The 8-bit code of a typed key, as a key-press event of the original delivers it; 0 for keys
// that deliver none (arrows, function keys, Delete).
int keyCode(const QKeyEvent *e)
{
    // Control keys map to their ASCII codes; any other key gives its text's single byte when
    // Windows-1252 encoding yields exactly one, else 0.
    switch (e->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Escape: return 27;
    // Delete types no character (the key event still carries DEL as its text).
    case Qt::Key_Delete: return 0;
    default: break;
    }
    const QString text = e->text();
    if (text.size() != 1)
        return 0;
    const QByteArray b = Cp1252::encode(text);
    return b.size() == 1 ? int(quint8(b.at(0))) : 0;
}

} // namespace

// A visible, enabled Command1 takes Enter that no control used; otherwise the base window handles
// the key.
void Form25::keyPressEvent(QKeyEvent *e)
{
    // Enter reaches the window when no control took it: the default button takes it.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && Command1->isVisible() && Command1->isEnabled()) {
        Command1->click();
        return;
    }
    ActivityWindow::keyPressEvent(e);
}

bool Form25::filterEvent(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Every focus event is still passed to the base filter after this handling.
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        auto *fe = static_cast<QFocusEvent *>(event);
        const Qt::FocusReason reason = fe->reason();
        // A focus that comes back with the window (after a message box, another program, a
        // pop-up menu) is not a move inside the window.
        const bool windowMove = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
            || reason == Qt::MenuBarFocusReason;
        auto *w = qobject_cast<QWidget *>(watched);
        if (type == QEvent::FocusIn && w) {
            // Recorded for every FocusIn, window moves included, so focusTo knows the focus really
            // arrived.
            focusSeen_ = w;
            if (!windowMove)
                gotFocus(w);
        } else if (type == QEvent::FocusOut && w == Command1 && !windowMove) {
            // Command1 losing the focus within the window takes the result panels down.
            SetResultPanelsVisible(false);
        }
        return ActivityWindow::filterEvent(watched, event);
    }

    // Clue lists: a press while no puzzle is in use only warns; keys go to the entry.
    for (int which : {1, 2}) {
        QListWidget *list = which == 1 ? List1 : List2;
        if (!list)
            continue;
        if (watched == list->viewport() && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
            listPressChanged_ = false;
            auto *me = static_cast<QMouseEvent *>(event);
            // With no puzzle a left press is swallowed, so the list's row never changes.
            if (me->button() == Qt::LeftButton && round_.RoundPhase == CrosswordRound::Phase::NoPuzzle) {
                // The press gave the list the focus first, and its focus handling has warned
                // already; a list that kept the focus warns here.
                if (list->hasFocus())
                    ShowNotStartedWarning();
                return true;
            }
        }
        if (watched == list && type == QEvent::KeyPress) {
            auto *ke = static_cast<QKeyEvent *>(event);
            const int key = ke->key();
            // Escape is left to go on to the window.
            if (key == Qt::Key_Escape)
                return false;
            if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown
                || key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_Left || key == Qt::Key_Right) {
                // Without a puzzle the navigation keys are swallowed and the list stays put.
                if (round_.RoundPhase == CrosswordRound::Phase::NoPuzzle)
                    return true;
                return false; // the list moves its selection itself, which chooses the clue
            }
            if (key == Qt::Key_Tab && ke->modifiers() == Qt::NoModifier) {
                // Tab is a key of the Across list only while no control takes Tab.
                if (which == 1 && !(List2->focusPolicy() & Qt::TabFocus)) {
                    listKeyPress(1, 9);
                    return true;
                }
                return false;
            }
            if (key == Qt::Key_Backtab)
                return false;
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Command1->isVisible() && Command1->isEnabled()) {
                Command1->click();
                return true;
            }
            // Every other key is swallowed, so the list's own letter search never runs; keys with
            // a code go to the entry.
            const int code = keyCode(ke);
            if (code > 0)
                listKeyPress(which, code);
            return true;
        }
    }

    // The entry box: typed keys build the entry; Space never presses it.
    if (watched == Command3D1 && (type == QEvent::KeyPress || type == QEvent::KeyRelease)) {
        auto *ke = static_cast<QKeyEvent *>(event);
        const int key = ke->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape)
            return false;
        // Releases are swallowed after Tab, Backtab and Escape have passed, so no other release
        // reaches the box.
        if (type == QEvent::KeyRelease)
            return true;
        // Up and Down move the list only with Shift alone; plain arrows are swallowed.
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            if (ke->modifiers() == Qt::ShiftModifier)
                entryBoxShiftArrow(key);
            return true;
        }
        const int code = keyCode(ke);
        // Enter presses the entry box as a click does.
        if (code > 0 && survives([&] { ApplyEntryKey(code); }) && code == 13 && Command3D1->isVisible())
            entryBoxClick();
        return true;
    }

    return ActivityWindow::filterEvent(watched, event);
}

// =============================================================================================
// Word choice

QListWidget *Form25::currentWordList() const
{
    // Any direction other than 1, including 0 for no word, gives the Down list.
    return WordDirection == 1 ? List1 : List2;
}

void Form25::selectListRow(QListWidget *list, int row)
{
    if (row < 0 || row >= list->count())
        return;
    // If setting the current row left the item unselected, it is selected with the list's signals
    // blocked, so no selection handler runs for it.
    list->setCurrentRow(row);
    if (QListWidgetItem *it = list->item(row); it && !it->isSelected()) {
        const QSignalBlocker block(list);
        it->setSelected(true);
    }
}

void Form25::deselectListRow(QListWidget *list, int row)
{
    // Only the current row is cleared; the whole selection is dropped silently.
    if (row < 0 || row >= list->count() || list->currentRow() != row)
        return;
    const QSignalBlocker block(list);
    list->selectionModel()->clear();
}

void Form25::ClearClueSelections()
{
    // An empty Across list means no clues are loaded, so neither list is touched.
    if (List1->count() == 0)
        return;
    for (QListWidget *list : {List1, List2}) {
        const QSignalBlocker block(list);
        list->selectionModel()->clear();
    }
}

void Form25::chooseSelectedClue(int which)
{
    QListWidget *list = which == 1 ? List1 : List2;
    HideCheckResults();
    if (!Command3D1->isVisible())
        Command3D1->show();
    Command3D1->setText(QString());
    const int row = list->currentRow();
    const QString text = (row >= 0 && list->item(row) && list->item(row)->isSelected()) ? list->item(row)->text()
                                                                                        : QString();
    // A row without a leading number, or no selected row, clears both captions and chooses
    // nothing.
    if (Vb::Val(text) <= 0) {
        setInfoCaption(QString());
        Label9->setText(QString());
        return;
    }
    round_.clearEntry();
    QString trimmed = text;
    while (trimmed.startsWith(QLatin1Char(' ')))
        trimmed.remove(0, 1);
    // A row such as "12 - Big cat" shows "12 - Across"; a one-digit number keeps the blank that
    // follows it in the two characters.
    setInfoCaption(trimmed.left(2) + (which == 1 ? QStringLiteral(" - Across") : QStringLiteral(" - Down")));
    const int dash = text.indexOf(QLatin1Char('-'));
    // Text after the dash and its following blank becomes the clue; with "12 - Big cat" the dash
    // is at 3 and the clue is "Big cat".
    const QString clueLine = QStringLiteral(" ") + text.mid(dash + 2) + QStringLiteral(":") + QString(30, QLatin1Char(' '));
    Label9->setText(clueLine);
    Label5->setText(clueLine);
    // Sized to its caption, trailing blanks included. The entry box stands 30 blanks after the
    // clue, less 1770 twips; the look-alike face has narrower blanks than the original's, so a
    // blank is measured at a third of the font's height at least, keeping the box clear of the clue.
    {
        const QFontMetricsF fm(Label5->font());
        const double blank = std::max(fm.horizontalAdvance(QLatin1Char(' ')), fm.height() / 3.0);
        Label5->resize(int(std::lround(fm.horizontalAdvance(clueLine.trimmed()) + 31 * blank)), Label5->height());
    }
    // A label 5000 twips wide puts the entry box at 5000 + 100 − 1770 = 3330 twips.
    const int left = int(ControlFactory::twipsOf(Label5->width()) + 100 - 1770);
    // Row 0 is word 1; the index is capped at 20 Across and 30 Down.
    const int k = row + 1;
    const PuzzleWord &entry = which == 1 ? round_.Puzzle.AcrossWords[std::min(k, 20)] : round_.Puzzle.DownWords[std::min(k, 30)];
    QString word = entry.Word;
    while (word.startsWith(QLatin1Char(' ')))
        word.remove(0, 1);
    // Across takes 190 twips a letter, Down 200; three Across letters give 570, below 600, so 700
    // is used, while four give 760. Display mode 0 adds 300.
    int width = int(word.length()) * (which == 1 ? 190 : 200);
    if (width < 600)
        width = 700;
    if (HINFO1::DisplayMode == 0)
        width += 300;
    const TwipsRect shown = ControlFactory::shown(Command3D1);
    controls().placeShown(Command3D1, {double(left), shown.top, double(width), shown.height});
    Command3D1->show();
    Command3D1->raise();
    WordIndex = std::min(k, which == 1 ? 20 : 30);
    if (which == 1)
        AcrossListIndex = row;
    else
        DownListIndex = row;
    round_.chooseWord(entry.Word);
    WordDirection = which;
    HighlightWord();
    ActiveList = which;
}

// Focus on either list deselects the other list's row and, with no puzzle, only warns.
void Form25::listGotFocus(int which)
{
    if (which == 1) {
        ActiveList = 1;
        deselectListRow(List2, DownListIndex);
        if (round_.RoundPhase == CrosswordRound::Phase::NoPuzzle) {
            ShowNotStartedWarning();
            return;
        }
        chooseSelectedClue(1);
        // 1111 was set when Exit took the focus from the Down list; the first Across clue is
        // selected and Return is queued.
        if (DownListIndex == 1111) {
            selectListRow(List1, 0);
            AcrossListIndex = 0;
            DownListIndex = 0;
            queueKey(Qt::Key_Return);
        }
        WordDirection = 1;
        AllTabStopsOff();
    } else {
        ActiveList = 2;
        deselectListRow(List1, AcrossListIndex);
        if (round_.RoundPhase == CrosswordRound::Phase::NoPuzzle) {
            ShowNotStartedWarning();
            return;
        }
        chooseSelectedClue(2);
        // 99 is set when Tab or PlaceEntry moves from the end of the Across list to the Down list,
        // so its first clue is selected.
        if (SelectFirstDownClue == 99) {
            SelectFirstDownClue = 0;
            selectListRow(List2, 0);
        }
        WordDirection = 2;
        // The Down list keeps its tab stops on, while the Across list turns all of them off, which
        // decides who handles Tab in filterEvent.
        ClueTabStopsOn();
    }
    if (round_.WordHelpsLeft > 0)
        setWordHelpOffered(true);
}

void Form25::listKeyPress(int which, int code)
{
    // Tab from the Across list moves to the Down list and its first clue.
    if (which == 1 && code == 9) {
        ClueTabStopsOn();
        SelectFirstDownClue = 99;
        focusTo(List2);
        return;
    }
    // Any other code is kept in the round, and the focus moves to the entry box.
    round_.holdKey(code);
    FocusEntryBox();
}

void Form25::boardClick(int i)
{
    if (round_.RoundPhase == CrosswordRound::Phase::NoPuzzle) {
        ShowNotStartedWarning();
        return;
    }
    // Only cells whose caption reads as a number of 1 or more start a word.
    if (Vb::Val(board_->cell(i)->caption()) >= 1)
        PickWordAtCell(i);
}

void Form25::PickWordAtCell(int cell)
{
    HideCheckResults();
    WordDirection = 0;
    if (!Command3D1->isVisible())
        Command3D1->show();
    Command3D1->setText(QString());
    round_.clearEntry();
    const int n = int(Vb::Val(board_->cell(cell)->caption()));
    // Index 0 is never searched; the search stops at the "End" label and gives 0 when no word has
    // the number.
    auto find = [n](const auto &list) {
        for (int k = 1; k < int(list.size()); ++k) {
            if (list[k].NumberLabel == QLatin1String("End"))
                break;
            if (int(Vb::Val(list[k].NumberLabel)) == n)
                return k;
        }
        return 0;
    };
    const int across = find(round_.Puzzle.AcrossWords);
    const int down = find(round_.Puzzle.DownWords);
    // Clicking a cell that starts both words: the counter becomes 8 and Across is chosen (counter
    // 9); the same cell again keeps 9 and chooses Down (10, then 0); a third click resets to 8 and
    // Across again.
    if (n != LastClickedNumber || CellChoiceCounter != 9) {
        LastClickedNumber = n;
        if (across)
            CellChoiceCounter = 7;
        if (down)
            CellChoiceCounter += 1;
    }
    if (across && CellChoiceCounter < 9) {
        WordIndex = across;
        WordDirection = 1;
        if (CellChoiceCounter == 8)
            CellChoiceCounter = 9;
    } else if (down) {
        WordIndex = down;
        WordDirection = 2;
        if (CellChoiceCounter == 9)
            CellChoiceCounter = 10;
    }
    if (CellChoiceCounter == 10)
        CellChoiceCounter = 0;
    // Neither list has a word with this number.
    if (WordDirection == 0)
        return; // no word of either list has this number
    QListWidget *list = WordDirection == 1 ? List1 : List2;
    round_.chooseWord(WordDirection == 1 ? round_.Puzzle.AcrossWords[WordIndex].Word
                                         : round_.Puzzle.DownWords[WordIndex].Word);
    // List rows are one below the word index.
    selectListRow(list, WordIndex - 1);
    HighlightWord();
    focusTo(list);
}

void Form25::HighlightWord()
{
    // The previous highlight is painted white first, from the stored start, limit and direction.
    if (HighlightDirection == 1) {
        for (int i = HighlightStart; i <= HighlightStart + HighlightLimit; ++i)
            board_->setCellColor(i, kWhite);
    } else if (HighlightDirection == 2) {
        for (int i = HighlightStart; i <= HighlightLimit && i < CellCount; i += round_.BoardColumns)
            board_->setCellColor(i, kWhite);
    }
    if (WordIndex < 0)
        return;
    if (WordDirection == 1) {
        if (WordIndex > 20)
            return;
        const PuzzleWord &w = round_.Puzzle.AcrossWords[WordIndex];
        const int s = int(Vb::Val(w.StartCell));
        const int m = wordLength(w);
        HighlightStart = s;
        // Across stores the length less one, so start 5 and length 3 cover cells 5 to 7.
        HighlightLimit = m - 1;
        HighlightDirection = 1;
        for (int i = s; i <= s + m - 1; ++i)
            board_->setCellColor(i, kHighlight);
    } else {
        if (WordIndex > 30)
            return;
        const PuzzleWord &w = round_.Puzzle.DownWords[WordIndex];
        const int s = int(Vb::Val(w.StartCell));
        const int m = wordLength(w);
        HighlightStart = s;
        // Down stores the last cell: start 5, length 3, 15 columns gives 35, covering cells 5, 20
        // and 35.
        HighlightLimit = s + round_.BoardColumns * (m - 1);
        HighlightDirection = 2;
        // The stored values are kept even for a zero-length word, which paints nothing.
        if (m == 0)
            return;
        for (int i = s; i <= HighlightLimit && i < CellCount; i += round_.BoardColumns)
            board_->setCellColor(i, kHighlight);
    }
}

void Form25::PlaceEntry()
{
    // The caption's doubled ampersands are read back as single ones.
    const QString text = Command3D1->text().replace(QLatin1String("&&"), QLatin1String("&"));
    // Direction 0 is treated as Down.
    const int direction = WordDirection == 1 ? 1 : 2;
    const int maxIndex = direction == 1 ? 20 : 30;
    if (WordIndex >= 0 && WordIndex <= maxIndex) {
        const PuzzleWord &w = direction == 1 ? round_.Puzzle.AcrossWords[WordIndex] : round_.Puzzle.DownWords[WordIndex];
        const int m = wordLength(w);
        for (int j = 0; j < m; ++j) {
            const int c = round_.wordCell(w, j, direction);
            board_->setLetterColor(c, kLetterBlue);
            // Positions past the entry's end get an empty letter, so a short entry clears the rest
            // of the word.
            setCellLetter(c, text.mid(j, 1));
            if (ActiveList == 3)
                board_->setCellColor(c, kWhite);
        }
    }
    // The list moves on; the focus it then takes may warn, during which the window may close.
    const auto moveOn = [this, direction] {
        QListWidget *list = direction == 1 ? List1 : List2;
        const int next = list->currentRow() + 1;
        // The next row is chosen; past the Across end the Down list starts at its first clue, past
        // the Down end the Across list at row 0.
        if (next < list->count()) {
            selectListRow(list, next);
            focusTo(list);
        } else if (direction == 1) {
            SelectFirstDownClue = 99;
            focusTo(List2);
        } else {
            selectListRow(List1, 0);
            focusTo(List1);
        }
    };
    // During a reveal the list does not move; the entry is cleared either way unless the window
    // closed.
    if (RevealMark != 98 && !survives(moveOn))
        return;
    round_.clearEntry();
    Command3D1->setText(QString());
}

void Form25::ShowNotStartedWarning()
{
    Services::sound().beep();
    // A false return means the window closed; nothing more is done.
    if (!ask(QStringLiteral("Please click appropriate\rButton to begin the Activity."), IconWarning,
             QStringLiteral("Cross Word Activity")))
        return;
    round_.endPuzzle();
    // Focus goes to the first available start control; selections are cleared only when Command7
    // or Command5 takes it, not when it falls to Command1.
    if (Command7->isVisible()) {
        focusTo(Command7);
    } else if (Command5->isVisible() && Command5->isEnabled()) {
        focusTo(Command5);
    } else {
        if (Command1->isEnabled())
            focusTo(Command1);
        return;
    }
    ClearClueSelections();
}

