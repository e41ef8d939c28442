#pragma once
// What tells the two backup sets apart: the To Do List's file copied item by item, and one
// Daily Planner year file copied record by record. The disk machinery is one for both and
// asks the set for its names, texts, units and checks.

#include "utilities/backup/backup_marker.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class BackupSet {
public:
    enum Kind { ToDoList, PlannerYear };
    static constexpr int YearRecords = 431;
    // The year file's last record, which ends it.
    static constexpr int LastEndRecord = YearRecords + 1;
    static constexpr int YearRecordLength = 900;

    static BackupSet toDoList();
    static BackupSet plannerYear(int year);

    Kind kind() const { return kind_; }
    int year() const { return year_; }

    // "ToDo" or "DPlan", record 1 of every marker.
    QString setName() const;
    // "DiskInfo.Tbk", or "Disk2013.Bbk" for 2013.
    QString markerName() const;
    // "ToDoActv.Tb1", or " 2013.Bb1".
    QString dataName() const;
    // "To Do Files", or "2013 Daily Planner File": what captions and texts call the set.
    QString setTitle() const;
    // The set in the backup's delete question: "To Do", or " 2013 Daily Planner".
    QString setWord() const;
    // "Making To Do Backup Disk #" + n, or "Making Daily Planner Backup Disk #" + n.
    QString writingStatus(int disk) const;
    QString restoringStatus() const;
    // The restore's delete question.
    QString restoreQuestion() const;

    // The set's own marker (names without regard to case): all that disk 1 loses before its
    // marker is written.
    bool isMarker(const QString &fileName) const;
    // Files a new disk after a switch loses before it is written: every ".Tbk" or every ".Tb1"
    // file, or this year's marker or data file (names without regard to case). Disk 1 loses
    // the old data files too.
    bool isOldMarker(const QString &fileName) const;
    bool isOldData(const QString &fileName) const;

    // The progress bar's maximum during the copy; 0 when the set shows none there.
    int copyProgressMaximum() const { return kind_ == PlannerYear ? YearRecords : 0; }
    // The most the program's file may hold: a restore of more would write a file the program
    // refuses to read.
    qint64 liveFileCap() const;
    // The To Do routines end with the completion bar.
    bool runsCompletionBar() const { return kind_ == ToDoList; }

    // The marker of a disk: `next` is 0 while the disk is being written; `endUnit`, the first
    // unit not on the disk (a year record, or an item counted from the list's first), goes in
    // record 4, 0 leaves it out; the planner set's markers carry the year beside it. Every disk
    // of one backup carries its `setStamp`.
    BackupMarkerFile marker(int disk, int next, int endUnit, const QString &setStamp) const;
    // A backup's set stamp: when it began, to the second.
    static QString setStampOf(const QDateTime &start);

    // What a restore learnt from a disk's marker.
    struct DiskMarker {
        int disk = 0;
        int next = 0;
        int endUnit = 0; // 0: a To Do disk written before its markers counted its items
        QString setStamp; // empty on disks written before backups stamped them
        bool last() const { return next == disk; }
    };
    enum class MarkerFit { OtherDisk, Damaged, Fits };
    // Whether the marker names disk `expected` of this set, and whether what it says holds
    // together: the next disk this one or one more; an end unit from `startUnit` (the first
    // unit this disk should hold) on, in the planner set this set's year and the end 432 on
    // the last disk; after disk 1 (`firstStamp` given), disk 1's set stamp, so that no disk of
    // another backup is taken in.
    MarkerFit checkMarker(const BackupMarkerFile &marker, int expected, int startUnit,
                          const std::optional<QString> &firstStamp, DiskMarker *out) const;

    // The program folder's file: "ToDoActv.Fil" (matched without regard to case) or " 2013.Cal".
    QString sourceName() const;
    // The units a backup copies, in order: each item of the list trimmed, as a quoted line, or
    // the year's 431 records of 900 bytes, those past the file's end as bytes of 0. Nothing
    // when the file is missing or cannot be read; `unreadable` then says why, or stays empty
    // when it is missing.
    std::optional<QList<QByteArray>> readSource(QString *unreadable = nullptr) const;

    // The units of one disk's data file, nothing when the data ends inside a unit or does not
    // hold the `count` units its marker promises (-1: no promise): a disk cut short or added to.
    // A To Do disk holds whole item lines only, each a quoted text and CR LF as every backup
    // writes them, and exactly `count` of them; a year disk whole records only, at least `count`
    // (any beyond are not the set's).
    std::optional<QList<QByteArray>> unitsOnDisk(const QByteArray &data, int count) const;
    // Where the restored file is written in the program folder: the file's existing spelling,
    // or "TODOActv.FIL" / " 2013.Cal".
    QString restorePath() const;

    // One item as a line of the set's files: quoted, a double quote inside turned into an
    // apostrophe so that the file reads back aligned, CR LF.
    static QByteArray itemLine(const QString &item);

private:
    BackupSet(Kind kind, int year) : kind_(kind), year_(year) {}

    Kind kind_;
    int year_;
};
