// The remembered item names: the sorted name list under the entry box, kept in "TODONAME.FIL",
// and the entry box's way of putting an item into the list.
#include "plus/todo/todo_window.h"

#include "platform/colors.h"
#include "platform/grid/flex_grid.h"
#include "platform/widgets/eight_bit_input.h"
#include "shared/hinfo1.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

bool isPlainKey(const QKeyEvent *key)
{
    return !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool isEnter(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

void ToDo1::SetUpNameControls()
{
    EightBitInput::apply(Text1_0, EightBitInput::NoDoubleQuote);
    // The list keeps the focus and hands keys and composed text to its text box directly.
    EightBitInput::apply(Combo1->lineEdit(), EightBitInput::NoDoubleQuote);
    EightBitInput::applyToTyping(Combo1, EightBitInput::NoDoubleQuote);
    // The list follows the entry box's typing itself; a completer of its own would pick names.
    Combo1->setCompleter(nullptr);
    // A list whose text names an item would choose that item whenever its text box loses the
    // focus, as it does when the list drops down; only a pick chooses a name here.
    disconnect(Combo1->lineEdit(), &QLineEdit::editingFinished, Combo1, nullptr);
    // The list's drop-down is a window of its own; its showing is the list dropped down.
    Combo1->view()->window()->installEventFilter(this);
    Combo1->lineEdit()->installEventFilter(this);
}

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
    return reportFailedSave(result, QStringLiteral("To Do List"));
}

bool ToDo1::RememberItemName(const QString &text)
{
    commands_.namePicked = false;
    commands_.entryToAdd = false;
    showCommands();
    if (const std::optional<WriteResult> written = names_.remember(text)) {
        if (!ReportNamesWrite(*written))
            return false;
        Text1_0->clear();
    }
    return true;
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
        VSGd1->setText(text);
        vars().GridChanged = 1;
        if (!RememberItemName(text))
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
    commands_.namePicked = false;
    commands_.entryToAdd = false;
    showCommands();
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
    commands_.namePicked = true;
    commands_.entryToAdd = true;
    showCommands();
}

// ---------------------------------------------------------------------------------------------
// The entry box and the name list

bool ToDo1::NameControlsEvent(QObject *watched, QEvent *event)
{
    QLineEdit *listEdit = Combo1->lineEdit();
    const QEvent::Type type = event->type();
    if (watched == Text1_0) {
        switch (type) {
        case QEvent::KeyPress:
            return EntryKeyDown(static_cast<QKeyEvent *>(event));
        case QEvent::KeyRelease:
            IncrementalSearch();
            return false;
        case QEvent::MouseButtonRelease:
            // A click into the box ends the choice of a grid cell.
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
                VSGd1->setEditMode(FlexGrid::EditOff);
                VSGd1->setCol(1);
            }
            return false;
        case QEvent::MouseButtonDblClick:
            // The add may report a failed write, during which the window can go.
            if (!Text1_0->text().trimmed().isEmpty() && !survives([this] { ButtonClick(2); }))
                return true;
            return false;
        case QEvent::FocusIn:
            HideMonthView();
            SetBackColor(Text1_0, Colors::QBColor(14));
            return false;
        default:
            return false;
        }
    }
    if (watched == Combo1->view()->window() && type == QEvent::Show) {
        HideMonthView();
        commands_.namePicked = false;
        showCommands();
        return false;
    }
    if ((watched == Combo1 || watched == listEdit) && type == QEvent::FocusIn) {
        // A pick from the list never goes into a date cell.
        if (VSGd1->col() > 1) {
            VSGd1->setEditMode(FlexGrid::EditOff);
            VSGd1->setCol(1);
        }
        commands_.namePicked = false;
        showCommands();
        return false;
    }
    if ((watched == Combo1 || watched == listEdit) && type == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (EightBitInput::refuses(key, EightBitInput::NoDoubleQuote))
            return true;
        if (isEnter(key)) {
            Text1_0->setText(Combo1->currentText());
            (void)RememberItemName(Text1_0->text());
            return true;
        }
    }
    return false;
}

bool ToDo1::EntryKeyDown(const QKeyEvent *key)
{
    // The key is refused whole: neither the text nor the caret moves.
    if (EightBitInput::refuses(key, EightBitInput::NoDoubleQuote))
        return true;
    if (isPlainKey(key) && commands_.rowChosen) {
        // The row question may outlive the window; the key is then taken, touching nothing.
        if (!survives([this, key] {
                if (key->key() == Qt::Key_Delete)
                    DeleteGridRow();
                else if (key->key() == Qt::Key_Insert)
                    InsertGridRow();
            }))
            return true;
    }
    if (isEnter(key)) {
        const QString text = Text1_0->text();
        if (VSGd1->editMode() == FlexGrid::EditOnTyping && !text.isEmpty()) {
            VSGd1->setText(QStringLiteral("  ") + text);
            vars().GridChanged = 1;
            (void)RememberItemName(text);
        }
        // Enter puts no character into the box.
        return true;
    }
    Combo1->setEditText(Text1_0->text());
    return false;
}

void ToDo1::IncrementalSearch()
{
    QString search = Text1_0->text().toUpper();
    search.remove(QRegularExpression(QStringLiteral("^ +")));
    if (search.isEmpty())
        return;
    for (int i = 0; i < Combo1->count(); ++i) {
        const QString entry = Combo1->itemText(i);
        if (entry.size() >= search.size() && entry.left(search.size()).toUpper() == search) {
            Combo1->setEditText(entry);
            return;
        }
    }
}
