/*
 * Runs a multi-disk backup and restore of one BackupSet through a BackupMedium and a BackupView.
 * Backup reads the source units and prepares disk 1 with a new marker. It appends units to the
 * data file, trims a unit that did not fit, closes the full disk with a marker naming the next one
 * and switches disks. The last disk is closed and its data file compared with diskData_. Restore
 * checks disk 1, asks for each later disk in order, gathers every unit in memory and only then
 * saves the program's file in one call. Any dialog or yield can report the window gone, which ends
 * the routine with WindowGone; DiskNumber, dataSize_, diskData_, setStamp_ and medium_ carry state
 * between the steps.
 */
#include "utilities/backup/backup_disks.h"

#include "core/program_folder.h"
#include "platform/services.h"
#include "core/whole_file.h"
#include "shared/hinfo1.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kBackupDisk = QStringLiteral("Backup Disk");
const QString kRestoreFunction = QStringLiteral("Restore Function");
// With kCompletionStepMs these give 50 steps of 20 ms, about one second.
constexpr int kCompletionSteps = 50;
constexpr int kCompletionStepMs = 20;

QString diskFullText(int disk)
{
    // "\r" separates the lines of every message text in this file.
    return QStringLiteral("Disk is Full.\rPlease Insert Backup Disk #") + QString::number(disk)
        + QStringLiteral("\rCAUTION: Wait till Disk Drive light goes out and Be sure New Disk is inserted before Clicking OK");
}

const QString kNoRoomText = QStringLiteral(
    "Disk is either Full, or there is not enough room\rremaining for the requested backup files!\r"
    "Please Insert a New Blank Formatted\rBackup Disk and then Click on OK.\r"
    "CAUTION: Wait till Disk Drive light goes out and\rBe sure New Disk is inserted before Clicking OK");

const QString kDiskNotFoundText = QStringLiteral(
    "Unable to find Backup Disk or Location containing requested files!\r"
    "Please insert another backup Disk into selected Drive and Try again.");

QString stillInDriveText(int fullDisk)
{
    // For fullDisk 2 this reads "Backup Disk #2 is still in the drive" and asks for Backup Disk
    // #3.
    return QStringLiteral("Backup Disk #%1 is still in the drive.\rPlease insert Backup Disk #%2 and then Click on OK.")
        .arg(fullDisk)
        .arg(fullDisk + 1);
}

QString readBackText(int disk)
{
    return QStringLiteral("The backup on Backup Disk #%1 could not be read back correctly.\r"
                          "Please try again with another disk or location.")
        .arg(disk);
}

QString damagedText(int disk)
{
    return QStringLiteral("Backup Disk #%1 is incomplete or damaged.\r"
                          "Nothing has been restored; your files are unchanged.")
        .arg(disk);
}

// Where the folder chooser opens when the target has gone: as close to it as still exists.
QString nearestExistingFolder(const QString &folder)
{
    // cleanPath drops a trailing slash, so the first parent step really climbs one level.
    QString path = QDir::cleanPath(folder);
    // Climbs parent by parent until a folder exists or the root is reached, e.g. an unmounted
    // /media/usb/backup gives /media.
    while (!QFileInfo(path).isDir() && path != QDir::rootPath())
        path = QFileInfo(path).path();
    return path;
}

} // namespace

// The medium is opened at once; whether its folder exists is only checked later by ensureTarget.
BackupDisks::BackupDisks(BackupSet set, const QString &targetFolder, BackupView &view)
    : set_(std::move(set)), medium_(BackupMedium::open(targetFolder)), view_(view)
{
}

// ---------------------------------------------------------------- dialogs

bool BackupDisks::message(const QString &text, int style, const QString &title, int *answer)
{
    // False only when the window went away; `answer` is then left as the caller set it, which is
    // why callers start it at 0.
    const std::optional<int> a = view_.ask(text, style, title);
    if (!a)
        return false;
    if (answer)
        *answer = *a;
    return true;
}

void BackupDisks::DiskNotFoundMessage()
{
    // The status is cleared only while the window is still there.
    if (message(kDiskNotFoundText, StyleOk | IconStop, QStringLiteral("Disk Error")))
        view_.setStatus(QString());
}

BackupDisks::TargetState BackupDisks::ensureTarget(int disk)
{
    // Repeats until a folder exists: a chosen folder that is also missing asks again, and each
    // choice replaces medium_ and is shown in the view.
    while (!medium_->exists()) {
        std::optional<QString> folder;
        const QString title = QStringLiteral("Where is Backup Disk #%1?").arg(disk);
        // askFolder false means the window is gone; true with no folder means Cancel.
        if (!view_.askFolder(title, nearestExistingFolder(medium_->folder()), &folder))
            return TargetState::WindowGone;
        if (!folder)
            return TargetState::Cancelled;
        medium_ = BackupMedium::open(*folder);
        view_.setTargetFolder(medium_->folder());
    }
    return TargetState::Ready;
}

std::optional<BackupMarkerFile> BackupDisks::readMarker() const
{
    // existingName lets a marker whose name differs only in case still be found; a missing or
    // unreadable marker gives nullopt, while decode itself accepts any bytes.
    const MediumRead read = medium_->read(medium_->existingName(set_.markerName()));
    if (read.status != MediumRead::Read)
        return std::nullopt;
    return BackupMarkerFile::decode(read.bytes);
}

bool BackupDisks::RunCompletionBar()
{
    // The bar runs 0 to 1000; each step adds 1000 / 50 = 20, reaching 1000 at step 50.
    view_.setProgressMaximum(1000);
    view_.setProgressVisible(true);
    if (!view_.yield())
        return false;
    // About a second in all, painted at every step.
    for (int step = 1; step <= kCompletionSteps; ++step) {
        view_.setProgressValue(step * 1000 / kCompletionSteps);
        // The window is given a chance to paint and to report its closing before each pause.
        if (!view_.yield())
            return false;
        Services::clock().sleepMs(kCompletionStepMs);
    }
    return true;
}

// ---------------------------------------------------------------- backup

BackupOutcome BackupDisks::unableToWrite(const QString &name, const QString &reason)
{
    // Failed is returned only after the user has acknowledged the message.
    if (!message(QStringLiteral("Unable to write to ") + medium_->path(name) + QLatin1Char('\r') + reason,
                 StyleOk | IconStop, kBackupDisk))
        return BackupOutcome::WindowGone;
    return BackupOutcome::Failed;
}

BackupOutcome BackupDisks::readBackFailed()
{
    if (!message(readBackText(DiskNumber), StyleOk | IconStop, kBackupDisk))
        return BackupOutcome::WindowGone;
    return BackupOutcome::Failed;
}

BackupDisks::Step BackupDisks::writeMarker(const BackupMarkerFile &marker, bool *full)
{
    const QString name = set_.markerName();
    const QByteArray bytes = marker.encode();
    // Written from offset 0 and then cut to its own length, so the tail of a longer older marker
    // does not survive.
    MediumResult r = medium_->write(name, 0, bytes);
    if (r)
        r = medium_->resize(name, bytes.size());
    if (!r) {
        // A marker that could not be written whole must not name a disk.
        if (const MediumResult removed = medium_->remove(name); !removed)
            return unableToWrite(name, removed.reason);
        // Full is absorbed only when the caller passes `full`; with nullptr a full medium is a
        // write failure.
        if (r.status == MediumResult::Full && full) {
            *full = true;
            return std::nullopt;
        }
        return unableToWrite(name, r.reason);
    }
    // The marker is re-read from the medium and compared record by record; any mismatch is
    // reported against DiskNumber.
    const auto back = readMarker();
    if (!back || !back->sameTexts(marker))
        return readBackFailed();
    return std::nullopt;
}

BackupDisks::Step BackupDisks::startDataFile(bool *full)
{
    // Resets the per-disk counters; resize opens the file read-write, which creates it if absent
    // and truncates it to 0 bytes.
    dataSize_ = 0;
    diskData_.clear();
    const MediumResult r = medium_->resize(set_.dataName(), 0);
    if (r)
        return std::nullopt;
    if (r.status == MediumResult::Full) {
        *full = true;
        return std::nullopt;
    }
    return unableToWrite(set_.dataName(), r.reason);
}

BackupDisks::Step BackupDisks::removeFiles(const std::function<bool(const QString &)> &picks)
{
    // Stops at the first failed removal; files removed before it stay removed.
    for (const QString &name : medium_->files())
        if (picks(name))
            if (const MediumResult r = medium_->remove(name); !r)
                return unableToWrite(name, r.reason);
    return std::nullopt;
}

BackupMarkerFile BackupDisks::markerOf(int disk, int next, int endUnit) const
{
    // setStamp_ must already be set by Backup, or the disks would carry an empty stamp.
    return set_.marker(disk, next, endUnit, setStamp_);
}

// A disk of an older backup with the same number is not the one just filled.
bool BackupDisks::fullDiskStillInDrive() const
{
    const auto marker = readMarker();
    // Set name, previous disk number and this backup's stamp must all match; a disk of an older
    // backup with the same number differs in its stamp.
    return marker && marker->record(1).trimmed() == set_.setName() && MarkerNumber(marker->record(2)) == DiskNumber - 1
           && marker->record(BackupMarkerFile::SetStampRecord) == setStamp_;
}

// Loops until disk 1 takes its marker; each full medium asks for a new disk and re-checks the
// target before trying again.
BackupDisks::Step BackupDisks::PrepareFirstDisk()
{
    for (;;) {
        HINFO1::ShowBusyPointer();
        view_.setStatusVisible(true);
        if (!view_.yield())
            return BackupOutcome::WindowGone;
        // The set's old marker goes first, and only it: another set's marker in the folder
        // stays. Its old data goes once the new marker is there.
        if (Step end = removeFiles([this](const QString &name) { return set_.isMarker(name); }))
            return end;
        bool full = false;
        // Disk 1 is marked with next and end unit 0; the real values are written when the disk is
        // closed.
        if (Step end = writeMarker(markerOf(1, 0, 0), &full))
            return end;
        if (!full)
            return std::nullopt;
        // The busy pointer from the loop's start is replaced before the dialog and set again on
        // the next try.
        HINFO1::ShowDefaultPointer();
        int answer = 0;
        if (!message(kNoRoomText, StyleOkCancel | IconInformation, kBackupDisk, &answer))
            return BackupOutcome::WindowGone;
        if (answer != AnswerOk)
            return BackupOutcome::Terminated;
        if (const TargetState t = ensureTarget(DiskNumber); t != TargetState::Ready)
            return t == TargetState::Cancelled ? BackupOutcome::Terminated : BackupOutcome::WindowGone;
    }
}

BackupDisks::Step BackupDisks::SwitchToNextDisk(int failedUnit)
{
    // failedUnit is the 0-based index of the unit that did not fit, so endUnit is its 1-based
    // number: five units written, index 5 failed, endUnit 6.
    const int endUnit = failedUnit + 1;
    // The data is synced before the marker naming the next disk is written, and that marker is
    // synced before DiskNumber moves on.
    if (const MediumResult r = medium_->sync(set_.dataName()); !r)
        return unableToWrite(set_.dataName(), r.reason);
    // nullptr: a full medium while closing a disk is reported as a write failure.
    if (Step end = writeMarker(markerOf(DiskNumber, DiskNumber + 1, endUnit), nullptr))
        return end;
    if (const MediumResult r = medium_->sync(set_.markerName()); !r)
        return unableToWrite(set_.markerName(), r.reason);
    ++DiskNumber;
    for (;;) {
        // Waits two seconds before asking for the next disk.
        if (!view_.waitSeconds(2) || !view_.yield())
            return BackupOutcome::WindowGone;
        int answer = 0;
        if (!message(diskFullText(DiskNumber), StyleOkCancel | IconInformation, kBackupDisk, &answer))
            return BackupOutcome::WindowGone;
        if (answer != AnswerOk)
            return BackupOutcome::Terminated;
        // Repeats until the disk in the drive is not the one just closed; each try re-checks the
        // target folder.
        for (;;) {
            if (const TargetState t = ensureTarget(DiskNumber); t != TargetState::Ready)
                return t == TargetState::Cancelled ? BackupOutcome::Terminated : BackupOutcome::WindowGone;
            if (!fullDiskStillInDrive())
                break;
            if (!message(stillInDriveText(DiskNumber - 1), StyleOkCancel | IconInformation, kBackupDisk, &answer))
                return BackupOutcome::WindowGone;
            if (answer != AnswerOk)
                return BackupOutcome::Terminated;
        }
        view_.setStatus(QStringLiteral("Deleting Old Files"));
        // Only the files the set recognises through these two predicates are removed; other files
        // on the disk stay.
        const auto oldFile = [this](const QString &name) { return set_.isOldMarker(name) || set_.isOldData(name); };
        if (Step end = removeFiles(oldFile))
            return end;
        // A disk that cannot take even its marker or an empty data file is full too: the
        // same number is asked for again.
        bool full = false;
        // The new disk is marked before its data file is created, with next 0 until it is closed.
        if (Step end = writeMarker(markerOf(DiskNumber, 0, endUnit), &full))
            return end;
        // DiskNumber is unchanged, so the same number is asked for again.
        if (full)
            continue;
        view_.setStatus(set_.writingStatus(DiskNumber));
        if (Step end = startDataFile(&full))
            return end;
        if (!full)
            return std::nullopt;
        // A disk that took the marker but not the empty data file loses that marker before the
        // same number is asked for again.
        if (const MediumResult r = medium_->remove(set_.markerName()); !r)
            return unableToWrite(set_.markerName(), r.reason);
    }
}

BackupDisks::Step BackupDisks::FinishLastDisk(int endUnit)
{
    // diskData_ holds only this disk's units, since startDataFile cleared it when the disk was
    // begun.
    if (const MediumResult r = medium_->sync(set_.dataName()); !r)
        return unableToWrite(set_.dataName(), r.reason);
    // Next equals this disk's number on the last disk.
    if (Step end = writeMarker(markerOf(DiskNumber, DiskNumber, endUnit), nullptr))
        return end;
    // The whole data file is read back and must equal exactly what was written to this disk.
    const MediumRead data = medium_->read(set_.dataName());
    if (data.status != MediumRead::Read || data.bytes != diskData_)
        return readBackFailed();
    if (const MediumResult r = medium_->sync(set_.markerName()); !r)
        return unableToWrite(set_.markerName(), r.reason);
    return std::nullopt;
}

BackupOutcome BackupDisks::Backup()
{
    // The source first: without it nothing in the target is touched.
    QString unreadable;
    // No source with a reason set is an unreadable list (Failed); no source with no reason is
    // nothing to back up.
    const auto source = set_.readSource(&unreadable);
    if (!source && !unreadable.isEmpty()) {
        // A list that is there but cannot be read is not "nothing to back up".
        const QString name = QFileInfo(ProgramFolder::findForRead(set_.sourceName())).fileName();
        if (!message(FileFailureText(name, QStringLiteral("read"), unreadable), StyleOk | IconStop, kBackupDisk))
            return BackupOutcome::WindowGone;
        return BackupOutcome::Failed;
    }
    if (!source) {
        if (!message(QStringLiteral("No ") + set_.setTitle() + QStringLiteral(" found to back up."),
                     StyleOk | IconInformation, kBackupDisk))
            return BackupOutcome::WindowGone;
        return BackupOutcome::NothingToBackUp;
    }
    const QList<QByteArray> &units = *source;
    // Taken once, so every disk of this backup carries the same stamp.
    setStamp_ = BackupSet::setStampOf(Services::clock().now());
    const int progress = set_.copyProgressMaximum();
    // The bar's maximum is the set's figure; its value is later the count of units written.
    if (progress > 0)
        view_.setProgressMaximum(progress);
    // Reset so each Backup starts at disk 1.
    DiskNumber = 1;
    if (Step end = PrepareFirstDisk())
        return *end;
    if (progress > 0)
        view_.setProgressVisible(true);
    // The set's old data goes only after disk 1 carries the new marker.
    if (Step end = removeFiles([this](const QString &name) { return set_.isOldData(name); }))
        return *end;
    if (set_.kind() == BackupSet::PlannerYear)
        view_.setStatus(set_.writingStatus(DiskNumber));
    // If disk 1 cannot take even an empty data file, `full` sends the loop straight to
    // SwitchToNextDisk with i = 0.
    bool full = false;
    if (Step end = startDataFile(&full))
        return *end;
    // i advances only when a unit was written whole; a unit that did not fit is tried again on the
    // next disk.
    for (int i = 0; i < units.size();) {
        if (!full) {
            const QByteArray &unit = units[i];
            const MediumResult written = medium_->write(set_.dataName(), dataSize_, unit);
            if (written) {
                dataSize_ += unit.size();
                diskData_ += unit;
                ++i;
                if (progress > 0)
                    view_.setProgressValue(i);
                continue;
            }
            // No part of a unit stays on a disk that could not take all of it.
            const MediumResult back = medium_->resize(set_.dataName(), dataSize_);
            if (written.status != MediumResult::Full)
                return unableToWrite(set_.dataName(), written.reason);
            if (!back)
                return unableToWrite(set_.dataName(), back.reason);
        }
        // On return the new disk has an empty data file and dataSize_ is 0.
        if (Step end = SwitchToNextDisk(i))
            return *end;
        full = false;
    }
    // A year's 431 records end at 432, a list's items after its last.
    if (Step end = FinishLastDisk(int(units.size()) + 1))
        return *end;
    // Only sets that ask for it show the completion bar after the last disk.
    if (set_.runsCompletionBar()) {
        view_.setStatus(set_.writingStatus(DiskNumber));
        if (!RunCompletionBar())
            return BackupOutcome::WindowGone;
    }
    if (!view_.yield())
        return BackupOutcome::WindowGone;
    // The bar is hidden only on a completed backup.
    view_.setProgressVisible(false);
    return BackupOutcome::Complete;
}

// ---------------------------------------------------------------- restore

RestoreOutcome BackupDisks::endRestore(RestoreOutcome outcome)
{
    // Every outcome other than Cancelled is shown as not completed.
    view_.setStatus(outcome == RestoreOutcome::Cancelled ? QStringLiteral("Restore Cancelled - Files Unchanged")
                                                         : QStringLiteral("Restore Not Completed"));
    view_.setStatusVisible(true);
    HINFO1::ShowDefaultPointer();
    view_.setProgressVisible(false);
    return outcome;
}

RestoreOutcome BackupDisks::damaged(int disk)
{
    // A window gone skips endRestore, since there is nothing left to update.
    if (!message(damagedText(disk), StyleOk | IconStop, kRestoreFunction))
        return RestoreOutcome::WindowGone;
    return endRestore(RestoreOutcome::NotCompleted);
}

std::optional<RestoreOutcome> BackupDisks::CheckFirstDisk(BackupSet::DiskMarker *disk)
{
    const auto marker = readMarker();
    // A missing or unreadable marker counts as another disk; disk 1 is checked with start unit 1
    // and no stamp to match, and `disk` receives its marker.
    const BackupSet::MarkerFit fit =
        marker ? set_.checkMarker(*marker, 1, 1, std::nullopt, disk) : BackupSet::MarkerFit::OtherDisk;
    if (fit == BackupSet::MarkerFit::Damaged)
        return damaged(1);
    if (fit == BackupSet::MarkerFit::OtherDisk) {
        DiskNotFoundMessage();
        return RestoreOutcome::DiskNotFound;
    }
    return std::nullopt;
}

std::optional<RestoreOutcome> BackupDisks::RequestNextDisk(int expected, int startUnit, const QString &firstStamp,
                                                           BackupSet::DiskMarker *disk)
{
    for (;;) {
        if (!view_.yield())
            return RestoreOutcome::WindowGone;
        int answer = 0;
        if (!message(QStringLiteral("Please insert Backup Disk #") + QString::number(expected),
                     StyleOkCancel | IconInformation, kRestoreFunction, &answer))
            return RestoreOutcome::WindowGone;
        if (answer != AnswerOk)
            return endRestore(RestoreOutcome::Cancelled);
        if (const TargetState t = ensureTarget(expected); t != TargetState::Ready)
            return t == TargetState::Cancelled ? endRestore(RestoreOutcome::Cancelled)
                                               : RestoreOutcome::WindowGone;
        const auto marker = readMarker();
        // An unreadable marker asks for the same disk again, as does a disk of another set or
        // backup.
        if (!marker)
            continue;
        switch (set_.checkMarker(*marker, expected, startUnit, firstStamp, disk)) {
        case BackupSet::MarkerFit::OtherDisk:
            continue;
        case BackupSet::MarkerFit::Damaged:
            return damaged(expected);
        case BackupSet::MarkerFit::Fits:
            return std::nullopt;
        }
    }
}

RestoreOutcome BackupDisks::Restore()
{
    if (!view_.yield())
        return RestoreOutcome::WindowGone;
    BackupSet::DiskMarker disk;
    if (auto ended = CheckFirstDisk(&disk))
        return *ended;
    // Each later disk must carry disk 1's stamp.
    const QString firstStamp = disk.setStamp;
    const int progress = set_.copyProgressMaximum();
    if (progress > 0)
        view_.setProgressMaximum(progress);
    int answer = 0;
    // The second button is the default; only Yes goes on.
    if (!message(set_.restoreQuestion(), StyleYesNoCancel | IconQuestion | DefaultSecond,
                 QStringLiteral("Delete Files"), &answer))
        return RestoreOutcome::WindowGone;
    if (answer != AnswerYes)
        return RestoreOutcome::NotConfirmed;

    HINFO1::ShowBusyPointer();
    // Every disk is read and checked before the program's file is touched.
    QList<QByteArray> units;
    qint64 bytes = 0;
    for (;;) {
        // On disk 1 a missing data file is "disk not found"; on later disks it fails unitsOnDisk
        // below and is reported as damaged.
        const MediumRead data = medium_->read(medium_->existingName(set_.dataName()));
        if (disk.disk == 1) {
            if (data.status == MediumRead::Missing) {
                DiskNotFoundMessage();
                HINFO1::ShowDefaultPointer();
                return RestoreOutcome::DiskNotFound;
            }
            view_.setStatus(set_.restoringStatus());
            view_.setStatusVisible(true);
            if (!view_.yield())
                return RestoreOutcome::WindowGone;
            if (progress > 0)
                view_.setProgressVisible(true);
        }
        // The units before this disk's were on the disks before it.
        const int startUnit = int(units.size()) + 1;
        const int count = disk.endUnit > 0 ? disk.endUnit - startUnit : -1;
        const auto onDisk = data.status == MediumRead::Read ? set_.unitsOnDisk(data.bytes, count) : std::nullopt;
        if (!onDisk)
            return damaged(disk.disk);
        for (const QByteArray &unit : *onDisk)
            bytes += unit.size();
        // The byte total runs across all disks, and the disk that pushes it over the set's cap is
        // reported as damaged.
        if (bytes > set_.liveFileCap())
            return damaged(disk.disk);
        units += *onDisk;
        if (progress > 0)
            view_.setProgressValue(int(units.size()));
        if (disk.last())
            break;
        // The next disk must start at the unit after those already gathered.
        if (auto ended = RequestNextDisk(disk.next, int(units.size()) + 1, firstStamp, &disk))
            return *ended;
    }

    const QString path = set_.restorePath();
    QString reason;
    // The units are joined and written in one call; a failed save is reported under the window's
    // title.
    if (!SaveWholeFile(path, units.join(), &reason)) {
        if (!message(FileNotSavedText(QFileInfo(path).fileName(), reason), StyleOk | IconStop, view_.title()))
            return RestoreOutcome::WindowGone;
        return endRestore(RestoreOutcome::NotCompleted);
    }
    return RestoreOutcome::Completed;
}
