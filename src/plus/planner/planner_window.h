#pragma once
// The Daily Planner window: a calendar, fourteen timed entries for the day picked on it, the
// month's entries in a grid, copy and paste of days and the calendar's display options. The
// day's texts, the month list and the clipboard texts are the models beside this file; the
// window wires them to its controls and runs the handlers of the planner's commands.

#include "plus/planner/planner_day.h"
#include "shared/activity_window.h"

#include <QPointer>
#include <QSet>
#include <array>
#include <optional>

class FlexGrid;
class GridBackgroundSelector;
class MonthView;
class Panel3D;
class PrintPreviewPanel;
class QCheckBox;
class QRadioButton;
class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class SpellChecker;

class Zcalandar1 : public ActivityWindow {
    Q_OBJECT
public:
    // The characters an entry box takes.
    static constexpr int kEntryLimit = 45;

    explicit Zcalandar1(QWidget *parent = nullptr);
    ~Zcalandar1() override;

    // ---- The day page
    // Shows the calendar's day in the boxes (nothing, and the day commands off, when it cannot
    // be read). The handlers that yield say whether the window is still there; on false the
    // caller returns at once.
    [[nodiscard]] bool LoadDay();
    // Writes the boxes to the calendar's day.
    WriteResult SaveDay();
    void ClearEntryBoxes();
    void SaveCommand();
    void ClearCommand();
    // The calendar's selection changed to `date`.
    void DateChanged(QDate date);
    // A time chosen in the picker, by its index in the list.
    void TimePicked(int index);
    void ShowDateHeading();
    void LockEntryBoxes();
    void UnlockEntryBoxes();
    void DisableDayCommands();
    void EnableDayCommands();
    // The prompt before another day, the month or a backup: Yes writes the day that was shown;
    // either answer leaves the boxes empty and the day clean.
    [[nodiscard]] bool AskSaveBeforeNextAction();
    WriteResult SaveEntriesToLoadedDay();

    // ---- The month view, the Edit menu and the calendar's options
    void ViewMonthCommand();
    void CloseMonthView();
    void CopyDayCommand();
    void PasteDayCommand();
    void CopyCommand();
    void ShowCalendarOptions();
    void CloseCalendarOptions();
    // One of the four option groups chose `index` (by the user or from code).
    bool CalendarOptionChosen(int group, int index);
    [[nodiscard]] bool ApplyCalendarDisplay();

    // ---- Colours and the Utilities menu
    void TextColorCommand();
    void GridSelectorCommand();
    void BackupCommand();
    void RestoreCommand();
    quint32 textColor() const { return textColor_; }

    // ---- Spelling
    // Checks the day's entry boxes one after another; the dialog asks about each unknown word.
    void SpellCheckEntries();
    SpellChecker *checker() const { return VSSpell1; }

    // ---- Printing
    void PrintDayCommand();
    void PrintMonthCommand();
    void PrintMenuCommand();
    int printLayout() const { return PrintLayout; }
    PrintPreviewPanel *previewPanel() const { return SSPanel80; }
    GridBackgroundSelector *selector() const { return SSPanel7; }

    // What the boxes show, row by row.
    DayBoxes boxes() const;
    void setBoxes(const DayBoxes &boxes);
    int entriesChanged() const { return EntriesChanged; }
    int loadedYear() const { return LoadedYear; }
    int loadedKey() const { return LoadedKey; }
    int timeBoxIndex() const { return TimeBoxIndex; }
    struct CalendarOptions {
        int months = 0;
        int weekNumbers = 0;
        int firstDay = 0;
        int showToday = 0;
    };
    CalendarOptions calendarOptions() const
    {
        return {MonthsOption, WeekNumbersOption, FirstDayOption, ShowTodayOption};
    }

protected:
    void buildControls() override;
    QWidget *contentPanel() const override;
    PanelColorValues panelColorValues() const override;
    ColorRecords colorRecords() override;
    void afterLoad() override;
    void layOutOnActivate() override;
    void afterActivate() override;
    bool askBeforeLeaving(ExitRoute route) override;
    bool escapeStep() override;
    bool filterEvent(QObject *watched, QEvent *event) override;

private:
    // The boxes', buttons' and other controls' face; only the window's own 12-point font is bold.
    static QFont controlFont();
    void buildDayPage();
    void buildMonthPanel();
    void buildOptionsPanel();
    void buildMenus();
    void OptionsMenuAboutToShow();
    void UtilitiesMenuAboutToShow();
    void buildSelector();
    void buildPreviewPanel();
    void buildSpellChecker();
    // The checker's events, for the box in hand (ScratchNumber).
    void SpellWordFound(int start, int length);
    void SpellTextChanged();
    void SpellDialogClosed(bool cancelled);
    void BuildPrintout();
    void SetUpPrintFont(int size);
    void ColumnOptionChosen(int index);
    void GridLinesOptionChosen();
    void setTextColor(quint32 color);
    // The planner's own Load steps, at Load and again after a restore.
    [[nodiscard]] bool LoadPlanner();
    [[nodiscard]] bool loadPlannerSteps();
    // The exit question with these buttons; Yes saves the day. The answer (a Yes whose write
    // failed as Cancel), none when the window closed meanwhile.
    std::optional<int> askSaveOnExit(int buttons);
    bool AskSaveEntries();
    // False only when the window closed during the question.
    bool AskSaveEntriesOnUnload();
    void ReadCalendarSettings();
    [[nodiscard]] bool SelectCalendarOptions();
    void EnterPressed(QWidget *focus);
    // Box events, by the box and its row.
    void BoxGotFocus(QLineEdit *box, int row, bool timeBox);
    void BoxLostFocus(bool timeBox);
    // The time picker stands only beside the time box that has the focus, or while it has it.
    void HidePickerAwayFromFocus();
    void MarkChanged();
    void setBoxText(QLineEdit *box, const QString &text, int limit);
    // The row of a time box (`timeBox` true) or an entry box, or -1.
    int rowOf(QObject *box, bool *timeBox) const;
    bool MonthViewShown() const;
    // A year file that is there but could not be read, said once per file and opening: every
    // day of the year reads the same file. False when the window closed during the message.
    [[nodiscard]] bool ReportUnreadableYear(int year, const QString &reason);
    // What decides the commands on offer; handlers change it, then show the commands.
    struct CommandState {
        // The day commands (View Month, Save, the copies): off while the day could not be read
        // and nothing has been typed since.
        bool dayCommands = true;
        // Clear follows the day as stored, and comes on with any change.
        bool clearable = true;
        // The Edit menu's Copy goes with the day commands, and the calendar options give it back.
        bool copyOffered = true;
        bool monthShown = false;
        // The month view holds the day's Save and Clear items until the day changes or it closes.
        bool dayItemsHeld = false;
        bool optionsShown = false;
        bool previewShown = false;
        // A copied day holds an entry to paste.
        bool pasteReady = false;
        // The year file held something when the Utilities menu last opened.
        bool backupOffered = true;
    };
    void showCommands();
    // While a panel covers part of the day page, the keyboard cannot reach what lies under it.
    void coverDayPage(QWidget *panel);
    void uncoverDayPage();

    // Window variables.
    int EntriesChanged = 0;
    int DayYear = 0;
    int DayKey = 0;
    int LoadedYear = 0;
    int LoadedKey = 0;
    QDate LoadedDate;
    int TimeBoxIndex = 0;
    int ExitStarted = 0;
    int MonthsOption = 0;
    int WeekNumbersOption = 0;
    int FirstDayOption = 0;
    int ShowTodayOption = 0;
    int PrintLayout = 0;
    int MonthGridLinesOff = 0;
    int PlannerSpellChangeCount = 0;
    int PlannerChangeAllUsed = 0;
    bool dictionaryErrorShown_ = false;
    QSet<int> unreadableYearsShown_;
    DayBoxes Copied;
    CommandState commands_;
    bool activatedOnce_ = false;
    quint32 textColor_ = 0x80000008u; // the system's window text, as designed
    QList<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> covered_;

    // Controls, by their design names.
    Panel3D *Panel3D1 = nullptr;
    Panel3D *SSPanel1 = nullptr;
    MonthView *MonthView1 = nullptr;
    QLabel *Label3 = nullptr;
    Panel3D *SSPanel4 = nullptr;
    Panel3D *SSPanel5 = nullptr;
    std::array<QLabel *, 2> Label1{};
    std::array<QLineEdit *, DayBoxes::Rows> Text1{};
    std::array<QLineEdit *, DayBoxes::Rows> Text2{};
    QLineEdit *Text3 = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *Combo1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command7 = nullptr;
    QPushButton *Command8 = nullptr;
    Panel3D *SSPanel3 = nullptr;
    FlexGrid *VSGd1 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *Command6 = nullptr;
    Panel3D *SSPanel6 = nullptr;
    std::array<QButtonGroup *, 4> optionGroups_{}; // SSOption2, SSOption3, SSOption4, SSOption5
    QPushButton *Command14 = nullptr;
    GridBackgroundSelector *SSPanel7 = nullptr;
    QTimer *Timer1 = nullptr;
    SpellChecker *VSSpell1 = nullptr;
    PrintPreviewPanel *SSPanel80 = nullptr;
    std::array<QRadioButton *, 2> Option83{};
    QCheckBox *Check83 = nullptr;

    QAction *mOGrid = nullptr;
    QAction *mOTC = nullptr;
    QAction *mOV = nullptr;
    QAction *mOClr = nullptr;
    QAction *mOCopy = nullptr;
    QAction *mOP = nullptr;
    QAction *mOS = nullptr;
    QAction *mOSpell = nullptr;
    QAction *mOCal = nullptr;
    QAction *mOE = nullptr;
    QMenu *mE1 = nullptr;
    QAction *mECopy = nullptr;
    QAction *mECopyDay = nullptr;
    QAction *mEPaste = nullptr;
    QMenu *mU = nullptr;
    QAction *mUB = nullptr;
    QAction *mUR = nullptr;
    QAction *mH = nullptr;
};
