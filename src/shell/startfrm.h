#pragma once

#include "shared/program_window.h"


class MainToolbar;
class Panel3D;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

// The main window: starts the program and is the hub from which every window opens.
class Startfrm : public ProgramWindow {
    Q_OBJECT
public:
    explicit Startfrm(QWidget *parent = nullptr);
    ~Startfrm() override;

    // Start-up: folders, settings, display mode, splash, sounds, today's appointment.
    void StartupSequence();

    // Commands of the menus and the toolbar.
    void BackgroundColorCommand();
    void PanelColorCommand();
    void FullScreenDisplay();
    void SmallerScreenDisplay();
    void CustomizeToolbar();
    void RemoveToolbar();
    void RestoreToolbar();
    void ProgramOverview();
    void ShowAbout();
    void OpenWebSite();
    void ExitCommand();
    void FamilyNamesEntry();
    void SoundInformation();
    // Opens the window of a toolbar button (the commands of the Activities and Zivu menus).
    void OpenWindowOfButton(int index);
    void ToolbarClick(int index);

    // Appointment notice.
    void CheckTodaysAppointment();
    void ViewAppointment();
    void CloseAppointment();
    void ClockTick();

    MainToolbar *toolbar() const { return Toolbar1; }
    QAction *menuItem(const QString &name) const;
    QMenu *optionsMenu() const { return mO; }
    QWidget *noticePanel() const;
    int loadedMark() const { return LoadedMark; }

    // Design colour of the hidden controls: the system default for backgrounds and panels.
    static quint32 defaultBackgroundColor();

protected:
    void Activate() override;
    void HelpKeyPressed() override { ProgramOverview(); }
    void changeEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ChangeDisplay(const QString &chosenItem, const QString &otherItem, const QString &setting);
    void buildMenus();
    void buildToolbar();
    void buildNotice();
    void CheckScreenSize();
    void LoadBackgroundAndToolbar();
    void GotFocus();
    void showToolbarFromLayout();
    void applyBackground();
    void storeMainSize();
    void placeNotice();
    void updateDisplayTicks();
    // Buttons 2 to 20, and any window button after them.
    void setButtonsButMainMenu(bool enabled);
    void SaveBackgroundSetting();
    void runModalWindow(const QString &name);
    void displayModeResize();
    bool otherWindowVisible() const;

    MainToolbar *Toolbar1 = nullptr;
    QWidget *central_ = nullptr;
    QMenu *mO = nullptr;
    QMenu *mOP = nullptr;
    QHash<QString, QAction *> items_;

    // Appointment notice panel SSPanel2 and its controls.
    Panel3D *SSPanel2 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QTimer *Timer2 = nullptr;

    // Colour of the hidden panel SSPanel1: the panel colour chosen in this run.
    quint32 SSPanel1Color = 0;
    int UsesDefaultColor = 0;
    int LoadedMark = 0;
    int NoticePending = 0;
    int AppointmentChecked = 0;
    int TodayKey = 0;
    bool inStartup_ = false;
    bool inDisplayChange_ = false;
};
