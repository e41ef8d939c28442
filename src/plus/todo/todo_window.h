#pragma once
// The To Do List window: up to 500 to-do items with their to-do and actual dates in one grid,
// kept in "TODOActv.FIL", with its commands, its save questions and the hand-over of the list
// file to the backup window.

#include "plus/todo/todo_item_names.h"
#include "plus/todo/todo_rows.h"
#include "shared/activity_window.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <optional>

class DriveList;
class FileList;
class FlexGrid;
class FolderList;
class GridBackgroundSelector;
class MonthView;
class Panel3D;
class PrintPreviewPanel;
class QAction;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class SpellChecker;

// The window's variables that outlive a close: the next opening finds them as they were, except
// where Load, Exit or Unload resets them.
struct ToDoVariables {
    int GridChanged = 0;
    int ExitMark = 0;
    int ClickedColumn = 0;
    int ClickedRow = 0;
    int SelectedRow = 0;
    int NameMatch = 0;
    int QuoteTyped = 0;
    int OmitGridLines = 0;
    int PrintoutKind = 0;
    int WorksheetLineHeight = 0;
};

class ToDo1 : public ActivityWindow {
    Q_OBJECT
public:
    explicit ToDo1(QWidget *parent = nullptr);
    ~ToDo1() override;

    static ToDoVariables &vars();
    // The row `SelectedRow` holds when Delete Item from Grid or Insert New Row has just acted.
    static constexpr int NoRow = 999;

    FlexGrid *grid() const { return VSGd1; }
    MonthView *monthView() const { return MonthView1; }

    // The list file. A file that is there but cannot be read leaves the rows as they are, and
    // the window then never saves over it.
    void LoadToDoGrid();
    // Writes the list when it has changed. Failed: the file could not be written, or could not
    // be read when the list was loaded (the window has said so and the list stays marked as
    // changed); Gone: the window closed while it said so.
    enum class SaveOutcome { Saved, Failed, Gone };
    SaveOutcome SaveToDoGrid();
    // The save questions; the answer is in ScratchNumber (a Yes whose save failed reads as
    // Cancel after AskSaveGrid). False when the window closed meanwhile.
    bool AskSaveGrid();
    bool AskSaveGridOnUnload();

    // Commands.
    void ButtonClick(int index);
    // Backup and Restore ask about unsaved changes first; No keeps them marked.
    bool AskSaveBeforeHandOver();
    void BackupCommand();
    void RestoreCommand();
    void HideMonthView();
    void ShowToDoPopup(const QPoint &globalPos);

    // The grid's handlers and list commands.
    void CellClicked(int row, int col);
    void DayClicked(QDate date);
    void AfterEdit(int row, int col, const QString &oldText, const QString &newText);
    void EditKeyTyped();
    void BeforeSort(int col);
    void AfterSort(int col, int order);
    void ScrollTip(int row);
    void GridGotFocus();
    void ClearToDoGrid();
    void DeleteGridRow();
    void InsertGridRow();
    void ShowItemFirstNotice();

    // The remembered item names and the entry box.
    const ToDoItemNames &itemNames() const { return names_; }
    void LoadItemNames();
    // The names file and the list file that are there but could not be read, each said once
    // after they were loaded. False when the window went meanwhile.
    [[nodiscard]] bool ReportUnreadableFiles();
    // False when the window went while a failed write was reported.
    [[nodiscard]] bool RememberItemName(const QString &text);
    void AddEntryToGrid();
    void DeleteItemName();
    void NamePicked(const QString &name);

    // Printing.
    PrintPreviewPanel *previewPanel() const { return SSPanel80; }
    void PrintCommand();
    void WorksheetCommand();
    void BuildToDoPrintout();

    // The export panel and the clipboard copy.
    Panel3D *exportPanel() const { return SSPanel2; }
    void ShowExportPanel();
    void CloseExportPanel();
    void ExportDriveChange();
    void ExportFolderChange();
    // The drive list set back to the home folder's volume after a drive or folder that failed.
    void ExportDriveFallBack();
    void ExportFileClick(const QString &name);
    void ExportGrid();
    void CopyListToClipboard();

    // The spelling check of the items.
    void SpellCheckEntries();
    SpellChecker *checker() const { return VSSpell1; }

    // Colours.
    GridBackgroundSelector *backgroundSelector() const { return SSPanel4; }
    void GridTextColorCommand();

protected:
    void buildControls() override;
    QWidget *contentPanel() const override;
    PanelColorValues panelColorValues() const override;
    ColorRecords colorRecords() override;
    void afterLoad() override;
    void layOutOnActivate() override;
    void afterActivate() override;
    FrameValues frameValues() const override;
    bool askBeforeLeaving(ExitRoute route) override;
    void beforeUnload() override;
    bool escapeStep() override;
    void HelpCommand() override;
    bool filterEvent(QObject *watched, QEvent *event) override;

private:
    void buildBands();
    void buildPanels();
    void buildMenus();
    void SetUpGrid();
    void ConnectGrid();
    // The calendar beside the date column being filled, set to the cell's date when it holds one.
    void ShowMonthViewFor(int col);
    bool isListRow(int row) const { return row >= 1 && row <= ToDoList::RowCount; }
    // False when the window went while it yielded.
    [[nodiscard]] bool LoadWindowAgain();
    void SetColumnWidths();
    void ButtonFocus();
    void OptionsOpener();
    void EditOpener();
    void UtilitiesOpener();
    void DeleteKey();

    // What decides the commands on offer; handlers change it, then show the commands.
    // Save and Clear Grid: off once an activation found the first row empty, then the Save
    // button alone after a row is deleted, all four again after a change.
    enum class Saving { Off, SaveButton, On };
    enum class Preview { None, List, Worksheet };
    struct CommandState {
        // The entry box holds a text to add; the name in it was picked from the list.
        bool entryToAdd = false;
        bool namePicked = false;
        // An item cell is chosen: its row can be deleted.
        bool rowChosen = false;
        Saving saving = Saving::On;
        Preview preview = Preview::None;
        // What the menus found when they last opened: a cell in editing (Insert New Row), a
        // first item (Copy), any item (Backup and Export).
        bool insertOffered = true;
        bool copyOffered = true;
        bool anyItem = true;
    };
    void showCommands();
    CommandState commands_;
    std::optional<QByteArray> listFileBytes() const;

    // Controls, by their design names.
    Panel3D *Panel3D1 = nullptr;
    Panel3D *Panel3D2_0 = nullptr;
    Panel3D *Panel3D2_1 = nullptr;
    Panel3D *Panel3D2_2 = nullptr;
    Panel3D *Panel3D2_3 = nullptr;
    QPushButton *Command1[7] = {};
    QPushButton *Command6 = nullptr;
    QComboBox *Combo1 = nullptr;
    QLineEdit *Text1_0 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label7 = nullptr;
    FlexGrid *VSGd1 = nullptr;
    MonthView *MonthView1 = nullptr;
    Panel3D *SSPanel2 = nullptr;
    PrintPreviewPanel *SSPanel80 = nullptr;
    GridBackgroundSelector *SSPanel4 = nullptr;

    QAction *mOBC = nullptr;
    QAction *mOTC = nullptr;
    QAction *mODel = nullptr;
    QAction *mOCl = nullptr;
    QAction *mOIN = nullptr;
    QAction *mOW = nullptr;
    QAction *mOCopy = nullptr;
    QAction *mOPrt = nullptr;
    QAction *mOS = nullptr;
    QAction *mOSpell = nullptr;
    QAction *mOEx = nullptr;
    QMenu *mE1 = nullptr;
    QAction *mECopy = nullptr;
    QMenu *mU = nullptr;
    QAction *mUB = nullptr;
    QAction *mUR = nullptr;
    QAction *mUExcel = nullptr;
    QAction *mH = nullptr;
    bool popupInProgress_ = false;
    ToDoItemNames names_;
    // Why the list file could not be read at the last LoadToDoGrid; empty when it was read or
    // not there.
    QString listUnreadable_;
    void RefillNameList();
    void SetUpNameControls();
    void buildPreviewPanel();
    void buildExportPanel();
    QLabel *Label24 = nullptr;
    QLabel *Label100 = nullptr;
    QLabel *Label101 = nullptr;
    QLabel *Label102 = nullptr;
    DriveList *Drive1 = nullptr;
    FolderList *Dir1 = nullptr;
    FileList *File1 = nullptr;
    QLineEdit *Text3 = nullptr;
    QPushButton *SSCommand3 = nullptr;
    QPushButton *SSCommand4 = nullptr;
    bool exportFallingBack_ = false;
    QList<QPointer<QWidget>> exportCovered_;
    void ShutOutExportCovered(bool shut);
    void ChoosePrintFont(bool worksheet);
    QCheckBox *SSCheck80 = nullptr;
    QCheckBox *SSCheck81 = nullptr;
    // A names file that could not be written is reported; false when the window closed meanwhile.
    bool ReportNamesWrite(const WriteResult &result);
    // The entry box's and the name list's own handling of keys, clicks and the focus; true when
    // the event goes no further.
    bool NameControlsEvent(QObject *watched, QEvent *event);
    bool EntryKeyDown(const QKeyEvent *key);
    void IncrementalSearch();

    // The spelling check's state for the check in hand.
    struct SpellState {
        int SpellChangeCount = 0;
        int SpellItemChanged = 0;
        QString SpellOldText;
        int ChangeAllUsed = 0;
    };
    SpellChecker *VSSpell1 = nullptr;
    SpellState spell_;
    bool dictionaryErrorShown_ = false;
    void buildSpellChecker();
    void SpellWordFound();
    void SpellTextChanged();
    void SpellDialogClosed(bool cancelled);
    // The remembered names follow an item the check changed; false when the window closed.
    bool UpdateNamesAfterSpelling(const QString &item);
};
