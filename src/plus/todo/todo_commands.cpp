// The To Do window's commands around the list: the list file, the save questions and the ways
// out, the backup hand-over, the menu openers, the buttons and the keys the window sees first.
#include "plus/todo/todo_window.h"

#include "platform/grid/flex_grid.h"
#include "platform/grid/grid_background_selector.h"
#include "platform/widgets/month_view.h"
#include "core/program_folder.h"
#include "core/regular_file.h"
#include "platform/services.h"
#include "plus/todo/todo_grid_rows.h"
#include "plus/todo/todo_list_file.h"
#include "shared/hinfo1.h"
#include "shared/print_preview_panel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

const QString kTitle = QStringLiteral("To Do List");
const QString kSaveQuestion = QStringLiteral("Save changes made to To Do Grid before exiting?");
// The list file is at most 1500 texts of a grid cell; anything far larger is not ours to compare.
constexpr qint64 kListFileCap = 64 * 1024 * 1024;

// The answer a save question left in ScratchNumber.
int answer()
{
    return int(HINFO1::ScratchNumber);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The list file

void ToDo1::LoadToDoGrid()
{
    VSGd1->setRows(ToDoList::RowCount + 1);
    VSGd1->setRow(0);
    const QString headings[] = {QStringLiteral("To Do Item"), QStringLiteral("To Do Date"), QStringLiteral("Actual Date")};
    for (int c = 1; c <= ToDoList::ColumnCount; ++c) {
        VSGd1->setTextAt(0, c, headings[c - 1]);
        VSGd1->setHeadingAlignment(c, Qt::AlignHCenter);
        if (c > 1)
            VSGd1->setColumnAlignment(c, Qt::AlignHCenter);
    }
    // A missing file leaves the rows as they are.
    if (const std::optional<ToDoRows> rows = ToDoListFile::load(&listUnreadable_))
        ToDoGridRows::write(*VSGd1, *rows);
}

bool ToDo1::ReportUnreadableFiles()
{
    const std::pair<QString, QString> unreadable[] = {{ToDoItemNames::FileName, names_.unreadable()},
                                                      {ToDoListFile::FileName, listUnreadable_}};
    for (const auto &file : unreadable)
        if (!file.second.isEmpty() && !reportFileFailure(file.first, QStringLiteral("read"), file.second, kTitle))
            return false;
    return true;
}

ToDo1::SaveOutcome ToDo1::SaveToDoGrid()
{
    ToDoVariables &v = vars();
    if (v.GridChanged == 0)
        return SaveOutcome::Saved;
    HINFO1::ShowBusyPointer();
    // A list the window could not read is never replaced by the rows it shows instead.
    WriteResult result{WriteResult::Failed, ToDoListFile::FileName, listUnreadable_};
    if (listUnreadable_.isEmpty())
        result = ToDoListFile::save(ToDoGridRows::read(*VSGd1));
    HINFO1::ShowDefaultPointer();
    if (result.failed())
        return reportFailedSave(result, kTitle) ? SaveOutcome::Failed : SaveOutcome::Gone;
    v.GridChanged = 0;
    return SaveOutcome::Saved;
}

bool ToDo1::AskSaveGrid()
{
    HINFO1::ScratchNumber = 0;
    const std::optional<int> answer = ask(kSaveQuestion, StyleYesNoCancel | IconQuestion, kTitle);
    if (!answer)
        return false;
    HINFO1::ScratchNumber = *answer;
    if (*answer == AnswerNo) {
        vars().GridChanged = 0;
    } else if (*answer == AnswerYes) {
        // A Yes whose save failed acts as Cancel: the caller keeps the window and its changes.
        switch (SaveToDoGrid()) {
        case SaveOutcome::Gone:
            return false;
        case SaveOutcome::Failed:
            HINFO1::ScratchNumber = AnswerCancel;
            break;
        case SaveOutcome::Saved:
            break;
        }
    }
    return true;
}

bool ToDo1::AskSaveGridOnUnload()
{
    HINFO1::ScratchNumber = 0;
    const std::optional<int> answer = ask(kSaveQuestion, StyleYesNo | IconQuestion, kTitle);
    if (!answer)
        return false;
    HINFO1::ScratchNumber = *answer;
    if (*answer != AnswerYes)
        return true;
    // A failed save has been reported; the close goes on.
    return SaveToDoGrid() != SaveOutcome::Gone;
}

std::optional<QByteArray> ToDo1::listFileBytes() const
{
    const QString path = ProgramFolder::findInFolder(ProgramFolder::programDir(), ToDoListFile::FileName);
    if (path.isEmpty())
        return std::nullopt;
    // An unreadable file counts as changed by every hand-over: it is read again either way.
    return RegularFile::read(path, kListFileCap).value_or(QByteArray("\0unreadable", 11));
}

// ---------------------------------------------------------------------------------------------
// The ways out

bool ToDo1::askBeforeLeaving(ExitRoute route)
{
    ToDoVariables &v = vars();
    // The close box cannot be refused: its question offers Yes and No only.
    if (route == ExitRoute::CloseBox)
        return v.GridChanged != 1 || AskSaveGridOnUnload();
    if (v.GridChanged == 1) {
        if (!AskSaveGrid() || answer() == AnswerCancel)
            return false;
        v.GridChanged = 0;
    }
    if (popupInProgress_)
        v.ExitMark = 9;
    return true;
}

void ToDo1::beforeUnload()
{
    ToDoVariables &v = vars();
    HINFO1::ScratchNumber = 0;
    names_.clear();
    v.NameMatch = 0;
    v.QuoteTyped = 0;
}

// ---------------------------------------------------------------------------------------------
// Backup and restore

bool ToDo1::AskSaveBeforeHandOver()
{
    ToDoVariables &v = vars();
    if (v.GridChanged != 1)
        return true;
    if (!AskSaveGrid())
        return false;
    if (answer() == AnswerCancel) {
        HINFO1::ScratchNumber = 0;
        return false;
    }
    // No: the backup copies the list as last saved, and the changes are still offered at Exit.
    if (answer() == AnswerNo)
        v.GridChanged = 1;
    return true;
}

void ToDo1::BackupCommand()
{
    if (!AskSaveBeforeHandOver())
        return;
    HINFO1::ScratchNumber = 0;
    if (!HandOverToBackup(0, 30))
        return;
    HINFO1::ShowDefaultPointer();
}

void ToDo1::RestoreCommand()
{
    if (!AskSaveBeforeHandOver())
        return;
    const std::optional<QByteArray> before = listFileBytes();
    if (!HandOverToBackup(99, 31))
        return;
    // Only a list file that the backup window changed replaces what the grid shows.
    if (listFileBytes() != before) {
        if (!LoadWindowAgain() || !yieldEvents())
            return;
        LoadToDoGrid();
    }
    HINFO1::ShowDefaultPointer();
}

// ---------------------------------------------------------------------------------------------
// Buttons, menus and keys

void ToDo1::ButtonClick(int index)
{
    HideMonthView();
    switch (index) {
    case 0:
        ExitCommand();
        break;
    case 1:
        DeleteItemName();
        break;
    case 2:
        AddEntryToGrid();
        break;
    case 3:
        DeleteGridRow();
        break;
    case 4:
        PrintCommand();
        break;
    case 5:
        (void)SaveToDoGrid();
        break;
    case 6:
        ClearToDoGrid();
        break;
    default:
        break;
    }
}

void ToDo1::ButtonFocus()
{
    ToDoVariables &v = vars();
    SetBackColor(Text1_0, BackColor(Text2));
    if (v.GridChanged == 1 && commands_.saving != Saving::On) {
        commands_.saving = Saving::On;
        showCommands();
    }
    if (v.SelectedRow == NoRow) {
        v.SelectedRow = 0;
        VSGd1->setEditMode(FlexGrid::EditOff);
    }
}

void ToDo1::HideMonthView()
{
    MonthView1->hide();
}

void ToDo1::HelpCommand()
{
    HideMonthView();
    ActivityWindow::HelpCommand();
}

void ToDo1::ShowToDoPopup(const QPoint &globalPos)
{
    mO->popup(globalPos);
}

void ToDo1::OptionsOpener()
{
    const bool fromBar = menuBar()->activeAction() == mO->menuAction();
    if (!fromBar) {
        // The pop-up: nothing while the print preview shows; else Copy while the list has a
        // first item.
        if (SSPanel80->isVisible()) {
            QMetaObject::invokeMethod(mO, &QMenu::close, Qt::QueuedConnection);
            return;
        }
        VSGd1->setRow(1);
        VSGd1->setCol(1);
        mOCopy->setVisible(!VSGd1->text().isEmpty());
        popupInProgress_ = true;
    } else {
        mOCopy->setVisible(false);
    }
    HideMonthView();
    commands_.insertOffered = VSGd1->editMode() != FlexGrid::EditOff;
    showCommands();
}

void ToDo1::EditOpener()
{
    HideMonthView();
    VSGd1->setRow(1);
    VSGd1->setCol(1);
    commands_.copyOffered = !VSGd1->text().isEmpty();
    showCommands();
}

void ToDo1::UtilitiesOpener()
{
    VSGd1->setCol(1);
    VSGd1->setRow(1);
    bool anyItem = false;
    for (int r = 1; r <= ToDoList::RowCount && !anyItem; ++r)
        anyItem = !VSGd1->textAt(r, 1).trimmed().isEmpty();
    commands_.anyItem = anyItem;
    showCommands();
    HINFO1::ScratchNumber = 0;
}

void ToDo1::DeleteKey()
{
    ToDoVariables &v = vars();
    if (VSGd1->editMode() != FlexGrid::EditOnTyping || v.ClickedColumn <= 0)
        return;
    // An open cell editor goes without its text, which would otherwise be written back over the
    // emptied cell as the focus leaves it.
    VSGd1->cancelEdit();
    VSGd1->setTextAt(v.ClickedRow, v.ClickedColumn, QString());
    VSGd1->setRow(v.ClickedRow);
    VSGd1->setCol(1);
    v.ClickedColumn = 0;
    v.GridChanged = 1;
    HideMonthView();
    VSGd1->setEditMode(FlexGrid::EditOff);
    if (Command1[0]->isEnabled())
        Command1[0]->setFocus();
}

bool ToDo1::escapeStep()
{
    // The export panel can open over the print preview, and closes first whatever else is open.
    if (SSPanel2->isVisible()) {
        CloseExportPanel();
        return true;
    }
    // Then the preview, which the frame closes.
    if (SSPanel80->isVisible())
        return false;
    if (SSPanel4->isVisible()) {
        SSPanel4->cancel();
        return true;
    }
    // Otherwise the Exit button's click, which hides the calendar first.
    return false;
}

bool ToDo1::filterEvent(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && watched->property("todoButton").toBool())
        ButtonFocus();
    // Each key once, at the control that has the focus; the window's Delete does not keep the
    // key from that control.
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Delete && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            DeleteKey();
    }
    if (NameControlsEvent(watched, event))
        return true;
    return ActivityWindow::filterEvent(watched, event);
}
