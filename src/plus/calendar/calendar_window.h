#pragma once
// The Calendar Maker window: a month view to pick the day, ten boxes for the day's lines, the
// month page in a preview on the right, and the commands that enter, save, print, size and
// import the lines. The month itself (lines, flags, file, page) is CalendarMonth and its
// operations; the window keeps the controls in step with it.

#include "plus/calendar/calendar_month.h"
#include "plus/calendar/month_page.h"
#include "plus/calendar/page_commands.h"
#include "shared/activity_window.h"

#include <array>

class ImportList;
class MonthView;
class Panel3D;
class PrintPreview;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Calendar : public ActivityWindow, private DayEntryBoxes {
    Q_OBJECT
public:
    explicit Calendar(QWidget *parent = nullptr);
    ~Calendar() override;

    const CalendarMonth &month() const { return month_; }
    PrintDocument &page() const;

    // The window's handlers, by the names they go by.
    void ChangeDay(QDate newDate);
    void TextChanged(int index, const QString &text);
    void AlignmentChosen(int index);
    // "&Enter Data on Calendar && Save"; false when the month could not be written.
    bool EnterDataAndSave();
    void SaveMonth();
    void ChooseDataFont();
    void ExitWithPrompt();
    void DeleteMonth();
    void ToggleZoom();
    void AutoSize();
    void PrintPage();
    void CopyPage();

    // The import from the Daily Planner: an item of the import list picked (0 to 3).
    void StartImport(int item);

protected:
    void buildControls() override;
    QWidget *contentPanel() const override;
    PanelColorValues panelColorValues() const override;
    void afterLoad() override;
    void layOutOnActivate() override;
    void afterActivate() override;
    FrameValues frameValues() const override;
    bool askBeforeLeaving(ExitRoute route) override;
    bool escapeStep() override;
    bool filterEvent(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildEntryColumn(ControlFactory &make);
    CalendarPreviewControls previewControls() const;
    // Runs a command of the user once no step of the window blocks: a click that arrives while
    // a month import lets the window repaint waits until the import has ended.
    void command(std::function<void()> step);
    void drawPage();
    // Says why the month's file could not be read, when it could not; false when the window
    // closed meanwhile.
    [[nodiscard]] bool ReportUnreadableFile();
    // When the month has unsaved changes, asks whether to save them first; false when the
    // action must be abandoned (Cancel, a failed save, or the window closed meanwhile). `gone`,
    // when given, tells the last apart: then nothing of the window may be touched.
    bool MonthMayGo(bool *gone = nullptr);
    // Enters the boxes and writes the month: `written` says whether the file was written; false
    // when the window closed meanwhile (then nothing of it may be touched).
    bool SaveEnteredData(bool &written);
    void clearBoxes();
    void EnterPressed(QWidget *focus);

    // The boxes as the month page reaches them.
    void setText(int index, const QString &text) override;
    void setTextColor(quint32 color) override;
    void setFont(const PrintFont &font) override;

    // The import (calendar_import.cpp).
    void RebuildImportList();
    // The lines of one planner day into the boxes (and, during a month import, into the day's
    // lines); whether the day had any.
    bool ImportPlannerDay(int day, bool withTimes, bool trim);
    // Every day of the month; stops at the first failed write (`written` false, the user has
    // been told). False when the window closed meanwhile.
    bool ImportPlannerMonth(bool withTimes, bool trim, bool &written);
    bool importFound_ = false;
    // The Exit button's way out asks about the month's changes; the others leave them unasked.
    bool exitAsksMonth_ = false;

    CalendarMonth month_;

    // Controls, by their design names.
    Panel3D *Panel3D1 = nullptr;
    MonthView *MonthView1 = nullptr;
    QLabel *Label3 = nullptr;
    std::array<QLineEdit *, CalendarMonth::LinesPerDay> Text1{};
    QPushButton *Command4 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *Command1 = nullptr;
    QGroupBox *SSFrame1 = nullptr;
    std::array<QRadioButton *, 2> SSOption1{};
    ImportList *Combo1 = nullptr;
    QPushButton *SSCommand1 = nullptr;
    QPushButton *SSCommand2 = nullptr;
    PrintPreview *vp = nullptr;
    QLineEdit *Text2 = nullptr;
    QLabel *Label1 = nullptr;

    QAction *mODel = nullptr;
    QAction *mOCopy = nullptr;
    QAction *mOprint = nullptr;
    QAction *mOE = nullptr;
    QAction *mH = nullptr;
};
