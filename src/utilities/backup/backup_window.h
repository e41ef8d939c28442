#pragma once

#include "shared/dialog_frame.h"
#include "utilities/backup/backup_disks.h"

#include <array>
#include <optional>

class DriveList;
class FolderList;
class Panel3D;
class ProgressBar;
class QAction;
class QLabel;
class QMenu;
class QPushButton;

// The backup window: serves the one request its opener handed over in BackupMode and
// BackupSetCode (the To Do List or one planner year, backed up or restored), lets the user
// choose a drive and folder other than the program folder, and runs the set routine. While a
// routine runs, nothing of the window takes a command (one command at a time).
class Backup1 : public DialogFrame, private BackupView {
    Q_OBJECT
public:
    static constexpr double DesignWidth = 7125;
    static constexpr double DesignHeight = 6285;

    // Builds the window and runs its Load.
    explicit Backup1(QWidget *parent = nullptr);

    // Handlers, public for tests.
    void DriveChange();
    void DirChange();
    void CheckTargetFolder();
    // The run button's, mOM's and mOR's one command.
    void RunCommand();
    void StartBackup();
    void StartRestore();
    void ExitCommand();

    // Window state.
    QString SetTitle;
    int PlannerYear = 0;
    // "/"-separated, ending in "/"; empty until the first command.
    QString TargetFolder;

    // True while a set routine runs.
    bool routineRunning() const { return running_; }

protected:
    void Activate() override;
    void Unload() override;
    void done(int result) override;

private:
    void buildControls();
    void Load();
    void place();
    void applyBackground();
    void showPath(const QString &path);
    // The run button and the request's menu item: on for a target other than the program
    // folder, until a restore has run.
    void showCommands();
    QAction *requestItem() const;

    // BackupView
    void setStatus(const QString &text) override;
    void setStatusVisible(bool visible) override;
    void setProgressMaximum(int maximum) override;
    void setProgressValue(int value) override;
    void setProgressVisible(bool visible) override;
    void setTargetFolder(const QString &folder) override;
    QString title() const override;
    bool yield() override;
    bool waitSeconds(int seconds) override;
    std::optional<int> ask(const QString &text, int style, const QString &title) override;
    bool askFolder(const QString &title, const QString &start, std::optional<QString> *folder) override;

    std::optional<BackupSet> set_;
    bool running_ = false;
    bool targetAllowed_ = false;
    bool restoreRan_ = false;
    bool fallingBack_ = false;

    QLabel *Image1 = nullptr;
    QLabel *Label6 = nullptr;
    Panel3D *SSPanel1 = nullptr;
    QLabel *Label1 = nullptr;
    std::array<QLabel *, 2> Label2{};
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    DriveList *Drive1 = nullptr;
    FolderList *Dir1 = nullptr;
    QPushButton *SSCommand2 = nullptr;
    QPushButton *SSCommand1 = nullptr;
    Panel3D *SSPanel2 = nullptr;
    ProgressBar *ProgressBar1 = nullptr;
    QMenu *mO = nullptr;
    QAction *mOM = nullptr;
    QAction *mOR = nullptr;
    QAction *mOE = nullptr;
};
