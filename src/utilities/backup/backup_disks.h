#pragma once
// The disk machinery of both backup sets: the first disk prepared, full disks switched,
// the last disk finished and read back; on a restore the disks checked and requested in
// order, everything read before the program's file is replaced in one step. The set says
// what differs (BackupSet); the window shows what happens (BackupView).

#include "utilities/backup/backup_medium.h"
#include "utilities/backup/backup_set.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// What the set routines show and ask of their window.
class BackupView {
public:
    virtual ~BackupView() = default;
    // The status line (SSPanel2).
    virtual void setStatus(const QString &text) = 0;
    virtual void setStatusVisible(bool visible) = 0;
    // The progress bar (ProgressBar1).
    virtual void setProgressMaximum(int maximum) = 0;
    virtual void setProgressValue(int value) = 0;
    virtual void setProgressVisible(bool visible) = 0;
    // The folder the disks are now read from or written to, after the user named another.
    virtual void setTargetFolder(const QString &folder) = 0;
    // The title the program folder's save failure is reported under.
    virtual QString title() const = 0;
    // Each of these reports whether the window is still there; when not, the routine stops.
    [[nodiscard]] virtual bool yield() = 0;
    [[nodiscard]] virtual bool waitSeconds(int seconds) = 0;
    // The window's message box: the answer, or none when the window went away meanwhile.
    [[nodiscard]] virtual std::optional<int> ask(const QString &text, int style, const QString &title) = 0;
    // The window's folder chooser, opened at `start`: the folder chosen, none on Cancel.
    [[nodiscard]] virtual bool askFolder(const QString &title, const QString &start,
                                         std::optional<QString> *folder) = 0;
};

enum class BackupOutcome { Complete, Terminated, NothingToBackUp, Failed, WindowGone };
enum class RestoreOutcome {
    Completed,    // the file replaced
    NotConfirmed, // any answer but Yes to the delete question: nothing touched
    DiskNotFound, // no first disk of the set, or its data file missing
    Cancelled,    // Cancel at a disk request: nothing touched
    NotCompleted, // a damaged disk or a failed save: nothing touched
    WindowGone,
};

class BackupDisks {
public:
    BackupDisks(BackupSet set, const QString &targetFolder, BackupView &view);

    // The whole backup of the set, from the source check to the last disk read back.
    BackupOutcome Backup();
    // The whole restore, from the first disk's check to the program's file replaced.
    RestoreOutcome Restore();
    // The bar run at the end of the To Do routines: to 1000 in about a second.
    bool RunCompletionBar();

    int DiskNumber = 0;

private:
    // A step's result: nothing to go on, or the outcome the routine ends with.
    using Step = std::optional<BackupOutcome>;
    enum class TargetState { Ready, Cancelled, WindowGone };

    Step PrepareFirstDisk();
    Step SwitchToNextDisk(int failedUnit);
    Step FinishLastDisk(int endUnit);
    BackupMarkerFile markerOf(int disk, int next, int endUnit) const;
    Step startDataFile(bool *full);
    // Written, then read back; `full` (when given) takes a medium without room instead of
    // failing.
    Step writeMarker(const BackupMarkerFile &marker, bool *full);
    bool fullDiskStillInDrive() const;
    // Removes the files of the folder that `picks` names; one that stays ends the backup.
    Step removeFiles(const std::function<bool(const QString &)> &picks);
    BackupOutcome unableToWrite(const QString &name, const QString &reason);
    BackupOutcome readBackFailed();

    std::optional<RestoreOutcome> CheckFirstDisk(BackupSet::DiskMarker *disk);
    std::optional<RestoreOutcome> RequestNextDisk(int expected, int startUnit, const QString &firstStamp,
                                                  BackupSet::DiskMarker *disk);
    RestoreOutcome damaged(int disk);
    // Cancelled or NotCompleted: the status says so, the bar goes, the pointer comes back.
    RestoreOutcome endRestore(RestoreOutcome outcome);

    // The target folder gone (a medium mounted elsewhere): the user is asked where it is.
    TargetState ensureTarget(int disk);
    std::optional<BackupMarkerFile> readMarker() const;
    bool message(const QString &text, int style, const QString &title, int *answer = nullptr);
    void DiskNotFoundMessage();

    BackupSet set_;
    std::unique_ptr<BackupMedium> medium_;
    BackupView &view_;
    qint64 dataSize_ = 0;     // bytes on the disk in the drive
    QByteArray diskData_;     // what this disk's data file must read back as
    QString setStamp_;        // this backup's, on each of its disks
};
