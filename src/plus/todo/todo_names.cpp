// The remembered item names: the sorted name list under the entry box, kept in "TODONAME.FIL",
// and the entry box's way of putting an item into the list.
#include "plus/todo/todo_window.h"

#include "platform/colors.h"
#include "platform/flex_grid.h"
#include "shared/hinfo1.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

void ToDo1::LoadItemNames()
{
    names_.load();
    RefillNameList();
    Text1_0->clear();
}

void ToDo1::RefillNameList()
{
    Combo1->clear();
    QStringList entries = names_.listEntries();
    entries.sort(Qt::CaseInsensitive);
    Combo1->addItems(entries);
    Combo1->setCurrentIndex(-1);
    Combo1->clearEditText();
}

bool ToDo1::ReportNamesWrite(const WriteResult &result)
{
    RefillNameList();
    return survives([&] { HINFO1::ReportFailedSave(result, QStringLiteral("To Do List")); });
}

void ToDo1::RememberItemName(const QString &text)
{
    Command1[1]->setEnabled(false);
    Command1[2]->setEnabled(false);
    if (const std::optional<WriteResult> written = names_.remember(text)) {
        if (!ReportNamesWrite(*written))
            return;
        Text1_0->clear();
    }
}

void ToDo1::AddEntryToGrid()
{
    const QString text = Text1_0->text();
    if (text.trimmed().isEmpty())
        return;
    VSGd1->setCol(1);
    for (int r = 1; r <= ToDoList::RowCount; ++r) {
        VSGd1->setRow(r);
        if (!VSGd1->text().trimmed().isEmpty())
            continue;
        VSGd1->setText(ToDoList::withoutDoubleQuotes(text));
        vars().GridChanged = 1;
        RememberItemName(text);
        if (isClosing())
            return;
        Text1_0->clear();
        break;
    }
    VSGd1->setEditMode(FlexGrid::EditOff);
    Command1[0]->setFocus();
}

void ToDo1::DeleteItemName()
{
    const std::optional<WriteResult> written = names_.remove(Text1_0->text());
    if (!written)
        return;
    Text1_0->clear();
    if (!ReportNamesWrite(*written))
        return;
    Command1[1]->setEnabled(false);
    Command1[2]->setEnabled(false);
}

void ToDo1::NamePicked(const QString &name)
{
    if (name.isEmpty())
        return;
    if (VSGd1->editMode() == FlexGrid::EditOnTyping) {
        VSGd1->setText(name);
        VSGd1->setEditMode(FlexGrid::EditOff);
        Command1[0]->setFocus();
        vars().GridChanged = 1;
        return;
    }
    Text1_0->setText(name);
    SetBackColor(Text1_0, Colors::QBColor(14));
    Combo1->clearEditText();
    Command1[1]->setEnabled(true);
    Command1[2]->setEnabled(true);
}
