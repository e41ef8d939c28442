// The spelling check of the To Do items: every item cell from row 1 to 500 through the checker,
// corrections written back with the remembered names following them, and a Change All carried
// to the items below.
#include "plus/todo/todo_spell.h"

#include "platform/grid/flex_grid.h"
#include "platform/services.h"
#include "core/vb.h"
#include "plus/todo/todo_window.h"
#include "shared/change_all_replay.h"
#include "shared/hinfo1.h"
#include "shared/window_spelling.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kItemLimit = 25;
constexpr int kItemColumn = 1;
// The row in hand after a Cancel: the loop ends once the row in hand is done.
constexpr int kEndOfCheck = ToDoList::RowCount + 1;

int RowInHand()
{
    return int(HINFO1::ScratchNumber);
}

} // namespace

bool ReplayChangeAllOverRows(FlexGrid &grid, int firstRow, const QList<ChangeAllPair> &pairs)
{
    const ChangeAllReplay replay(pairs);
    bool changed = false;
    for (int row = std::max(firstRow, 1); row <= ToDoList::RowCount; ++row) {
        const QString before = grid.textAt(row, kItemColumn);
        if (Vb::Trim(before).isEmpty())
            continue;
        const QString after = replay.apply(before).left(kItemLimit);
        if (after == before)
            continue;
        grid.setTextAt(row, kItemColumn, after);
        changed = true;
    }
    return changed;
}

void ToDo1::buildSpellChecker()
{
    VSSpell1 = WindowSpelling::makeChecker(this);
    connect(VSSpell1, &SpellChecker::wordFound, this, &ToDo1::SpellWordFound);
    connect(VSSpell1, &SpellChecker::dialogAction, this, [this](int action) {
        if (action == SpellChangeAll)
            spell_.ChangeAllUsed = 1;
    });
    connect(VSSpell1, &SpellChecker::textChanged, this, &ToDo1::SpellTextChanged);
    connect(VSSpell1, &SpellChecker::dialogClosed, this, &ToDo1::SpellDialogClosed);
    connect(Command6, &QPushButton::clicked, this, &ToDo1::SpellCheckEntries);
    connect(mOSpell, &QAction::triggered, this, &ToDo1::SpellCheckEntries);
}

void ToDo1::SpellCheckEntries()
{
    if (!WindowSpelling::noticeMissingDictionary(*this, *VSSpell1, dictionaryErrorShown_))
        return;
    spell_ = {};
    // The row in hand shows marked, as the planner's box in hand shows its word; after the check
    // the mark goes back where it was, on the row the row commands act on.
    const int markedRow = VSGd1->markedRow();
    const int markedCol = VSGd1->markedCol();
    const auto takeRow = [this](int row) {
        VSGd1->setRow(row);
        VSGd1->setCol(kItemColumn);
        VSGd1->markCell(row, kItemColumn);
    };
    for (HINFO1::ScratchNumber = 1; RowInHand() <= ToDoList::RowCount; HINFO1::ScratchNumber = RowInHand() + 1) {
        const int row = RowInHand();
        spell_.SpellItemChanged = 0;
        takeRow(row);
        spell_.SpellOldText = VSGd1->text();
        if (!WindowSpelling::check(*this, *VSSpell1, spell_.SpellOldText))
            return;
        takeRow(row);
        if (VSGd1->text().size() > kItemLimit)
            VSGd1->setText(VSGd1->text().left(kItemLimit));
        if (spell_.SpellItemChanged == 99 && !UpdateNamesAfterSpelling(VSGd1->text()))
            return;
        VSGd1->setEditMode(FlexGrid::EditOff);
    }
    HINFO1::ScratchNumber = 0;
    VSGd1->setEditMode(FlexGrid::EditOnTypingOrClick);
    VSGd1->markCell(markedRow, markedCol);
    (void)WindowSpelling::showEndMessage(*this, spell_.SpellChangeCount);
}

void ToDo1::SpellWordFound()
{
    VSGd1->setEditMode(FlexGrid::EditOnTyping);
    // The item asked about stays in view beside the dialog.
    if (isListRow(RowInHand())) {
        VSGd1->showCell(RowInHand(), kItemColumn);
        VSSpell1->setKeepClear(VSGd1->cellScreenRect(RowInHand(), kItemColumn));
    }
    ++spell_.SpellChangeCount;
}

void ToDo1::SpellTextChanged()
{
    const int row = RowInHand();
    if (VSSpell1->changeCount() <= 0 || !isListRow(row))
        return;
    VSGd1->setTextAt(row, kItemColumn, VSSpell1->text());
    spell_.SpellItemChanged = 99;
    ++spell_.SpellChangeCount;
    vars().GridChanged = 1;
}

void ToDo1::SpellDialogClosed(bool cancelled)
{
    const int inHand = RowInHand();
    if (isListRow(inHand)) {
        if (spell_.ChangeAllUsed == 1) {
            if (ReplayChangeAllOverRows(*VSGd1, inHand + 1, VSSpell1->pairs()))
                vars().GridChanged = 1;
            spell_.ChangeAllUsed = 0;
        }
        if (cancelled)
            HINFO1::ScratchNumber = kEndOfCheck;
    }
    VSSpell1->setClosing(true);
}

bool ToDo1::UpdateNamesAfterSpelling(const QString &item)
{
    // The list shown, without the item's old name, becomes the names held, in the order shown.
    QStringList entries;
    for (int i = 0; i < Combo1->count(); ++i)
        entries << Combo1->itemText(i);
    const QString oldKey = Vb::RTrim(spell_.SpellOldText).toUpper();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (Vb::RTrim(entries.at(i)).toUpper() == oldKey) {
            entries.removeAt(i);
            break;
        }
    }
    names_.hold(entries);
    if (names_.isKnown(item)) {
        RefillNameList();
        return true;
    }
    if (!ReportNamesWrite(names_.add(item)))
        return false;
    Text1_0->clear();
    vars().GridChanged = 1;
    return true;
}
