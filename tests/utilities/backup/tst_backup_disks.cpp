// The backup disks of both sets: markers, data files and spanning on backup; checking,
// requesting and reading disks on restore, with the program's file replaced only at the end;
// the faults a medium can show, injected by the test drive and, for a full medium, by the
// system through the QFile medium.
#include "backup_drive.h"
#include "fakes.h"
#include "core/program_folder.h"
#include "core/regular_file.h"
#include "utilities/backup/backup_disks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

const QString kDiskFull = QStringLiteral("Disk is Full.\rPlease Insert Backup Disk #%1\rCAUTION: Wait till Disk Drive "
                                         "light goes out and Be sure New Disk is inserted before Clicking OK");
const QString kNotFound = QStringLiteral("Unable to find Backup Disk or Location containing requested files!\r"
                                         "Please insert another backup Disk into selected Drive and Try again.");
const QString kDamaged = QStringLiteral("Backup Disk #%1 is incomplete or damaged.\r"
                                        "Nothing has been restored; your files are unchanged.");
constexpr int kYear = 2013;
constexpr int kRecord = 900;
constexpr int kMarkerBytes = 201; // records 1 to 7 of 30 bytes, the last holding the set stamp
const QString kSetStamp = QStringLiteral("2026-03-14 10:30:00"); // the fake clock's start

struct RecordingView : BackupView {
    QStringList statuses;
    QString status;
    bool statusVisible = false;
    int maximum = 0;
    int value = 0;
    bool progressVisible = false;
    QStringList targets;

    void setStatus(const QString &text) override
    {
        status = text;
        statuses << text;
    }
    void setStatusVisible(bool visible) override { statusVisible = visible; }
    void setProgressMaximum(int m) override { maximum = m; }
    void setProgressValue(int v) override { value = v; }
    void setProgressVisible(bool visible) override { progressVisible = visible; }
    void setTargetFolder(const QString &folder) override { targets << folder; }
    QString title() const override { return QStringLiteral("Restore Window"); }
    bool yield() override { return true; }
    bool waitSeconds(int) override { return true; }
    std::optional<int> ask(const QString &text, int style, const QString &title) override
    {
        return Services::dialogs().messageBox(text, style, title);
    }
    bool askFolder(const QString &title, const QString &start, std::optional<QString> *folder) override
    {
        *folder = Services::dialogs().chooseFolder(title, start);
        return true;
    }
};

// 500 rows of item, to-do date and actual date, as the To Do List writes them.
QStringList toDoItems()
{
    QStringList items;
    for (int row = 1; row <= 500; ++row) {
        items << (row % 7 == 0 ? QString() : QStringLiteral("  Task %1, call back  ").arg(row));
        items << (row % 3 == 0 ? QString() : QStringLiteral("Saturday - Mar 14, 26"));
        items << QString();
    }
    return items;
}

QByteArray lines(const QStringList &items, bool trimmed)
{
    QByteArray out;
    for (const QString &item : items)
        out += '"' + (trimmed ? item.trimmed() : item).toLatin1() + "\"\r\n";
    return out;
}

// `records` whole records, each telling its number, then `extra` bytes of a record cut short.
QByteArray yearFile(int records, int extra = 0)
{
    QByteArray out;
    for (int r = 1; r <= records; ++r) {
        QByteArray record = QByteArray("Record ") + QByteArray::number(r);
        record.append(kRecord - record.size(), char('a' + r % 26));
        out += record;
    }
    return out + QByteArray(extra, 'x');
}

QByteArray record(const QByteArray &file, int n)
{
    return file.mid(qsizetype(n - 1) * kRecord, kRecord);
}

// Records 1 to 6; the set stamp after them is checked on its own.
QStringList markerRecords(const std::optional<QByteArray> &bytes)
{
    if (!bytes)
        return {QStringLiteral("<missing>")};
    const BackupMarkerFile m = BackupMarkerFile::decode(*bytes);
    QStringList out;
    for (int n = 1; n < BackupMarkerFile::SetStampRecord; ++n)
        out << m.record(n);
    return out;
}

// What makes a disk foreign to the backup of disk 1.
enum Foreign { WordChanged, ShorterList, DayChanged, OtherYearOnDisk2, OtherYearOnDisk1 };

struct Fixture {
    TestEnvironment env;
    TestDrive drive;
    RecordingView view;
    BackupSet toDo = BackupSet::toDoList();
    BackupSet year = BackupSet::plannerYear(kYear);

    QString program(const QString &name) const { return env.programFile(name); }
    QByteArray live(const QString &name) const { return readFile(program(name)); }

    BackupOutcome backup(const BackupSet &set)
    {
        BackupDisks disks(set, drive.target(), view);
        return disks.Backup();
    }
    RestoreOutcome restore(const BackupSet &set, int firstDisk = 1)
    {
        drive.insert(firstDisk);
        BackupDisks disks(set, drive.target(), view);
        return disks.Restore();
    }
    void expectDiskFull(int disk, std::function<void()> whileShown = {}, int answer = AnswerOk)
    {
        if (!whileShown)
            whileShown = [this, disk] { drive.insert(disk); };
        env.dialogs->expectMessage(kDiskFull.arg(disk), QStringLiteral("Backup Disk"), 65, answer, whileShown);
    }
    void expectQuestion(const BackupSet &set, int answer = AnswerYes)
    {
        env.dialogs->expectMessage(set.restoreQuestion(), QStringLiteral("Delete Files"), 291, answer);
    }
    void expectRequest(int disk, std::function<void()> whileShown = {}, int answer = AnswerOk)
    {
        if (!whileShown)
            whileShown = [this, disk] { drive.insert(disk); };
        env.dialogs->expectMessage(QStringLiteral("Please insert Backup Disk #%1").arg(disk),
                                   QStringLiteral("Restore Function"), 65, answer, whileShown);
    }
    void expectDamaged(int disk)
    {
        env.dialogs->expectMessage(kDamaged.arg(disk), QStringLiteral("Restore Function"), 16);
    }
    // A backup of 2013 whose disk 1 fills while writing record 200 (part of it fits).
    void backUpYearOverTwoDisks(const QByteArray &yearBytes = yearFile(431))
    {
        writeFile(program(QStringLiteral(" 2013.Cal")), yearBytes);
        drive.setCapacity(1, kMarkerBytes + 199 * kRecord + 500);
        expectDiskFull(2);
        QCOMPARE(backup(year), BackupOutcome::Complete);
    }
    // A To Do backup whose disk 1 fills inside item 100 (of `items` whose first 99 are those of
    // toDoItems()).
    void backUpListOverTwoDisks(const QStringList &items = toDoItems())
    {
        writeFile(program(QStringLiteral("TODOActv.FIL")), lines(items, false));
        drive.setCapacity(1, kMarkerBytes + lines(toDoItems().mid(0, 99), true).size() + 3);
        expectDiskFull(2);
        QCOMPARE(backup(toDo), BackupOutcome::Complete);
    }
};

} // namespace

class TestBackupDisks : public QObject {
    Q_OBJECT
private slots:
    void toDoListOnOneDisk()
    {
        Fixture f;
        const QStringList items = toDoItems();
        writeFile(f.program(QStringLiteral("ToDoActv.fil")), lines(items, false));
        f.drive.put(1, QStringLiteral("Old.Tb1"), "old");
        f.drive.put(1, QStringLiteral("DISKINFO.TBK"), "old marker");
        f.drive.put(1, QStringLiteral("Other.tbk"), "another old marker");
        f.drive.put(1, QStringLiteral("Notes.txt"), "not the set's");
        QCOMPARE(f.backup(f.toDo), BackupOutcome::Complete);

        const QByteArray data = *f.drive.file(1, QStringLiteral("ToDoActv.Tb1"));
        QCOMPARE(data.count("\r\n"), 1500);
        QCOMPARE(data, lines(items, true));
        QVERIFY(data.contains("\"Task 1, call back\"\r\n"));
        QVERIFY(data.startsWith("\"Task 1, call back\"\r\n\"Saturday - Mar 14, 26\"\r\n\"\"\r\n"));
        // Disk 1 loses the set's own marker and old data, not another ".Tbk".
        QCOMPARE(f.drive.files(1), (QStringList{"DiskInfo.Tbk", "Notes.txt", "Other.tbk", "ToDoActv.Tb1"}));
        // Record 4: the first item not on the disk, here the one after the list's 1500.
        QCOMPARE(markerRecords(f.drive.file(1, QStringLiteral("DiskInfo.Tbk"))),
                 (QStringList{"ToDo", "1", "1", " 1501", "", "T1"}));
        QCOMPARE(f.view.status, QStringLiteral("Making To Do Backup Disk #1"));
        QCOMPARE(f.view.value, 1000); // the completion bar ran
        QVERIFY(!f.view.progressVisible);

        // The restore writes exactly those items, one quoted item a line, under the file's spelling.
        writeFile(f.program(QStringLiteral("ToDoActv.fil")), "\"something else\"\r\n");
        f.expectQuestion(f.toDo);
        QCOMPARE(f.restore(f.toDo), RestoreOutcome::Completed);
        QCOMPARE(QDir(f.env.programDir()).entryList({QStringLiteral("*.fil")}, QDir::Files),
                 QStringList{QStringLiteral("ToDoActv.fil")});
        QCOMPARE(f.live(QStringLiteral("ToDoActv.fil")), lines(items, true));
        QCOMPARE(f.view.status, QStringLiteral("Restoring To Do Files"));
    }

    void toDoRestoreWithoutAListWritesTheListsSpelling()
    {
        Fixture f;
        f.drive.put(1, QStringLiteral("DiskInfo.Tbk"), f.toDo.marker(1, 1, 0, {}).encode());
        f.drive.put(1, QStringLiteral("ToDoActv.Tb1"), "\"a\"\r\n\"\"\r\n");
        f.expectQuestion(f.toDo);
        QCOMPARE(f.restore(f.toDo), RestoreOutcome::Completed);
        QCOMPARE(f.live(QStringLiteral("TODOActv.FIL")), QByteArray("\"a\"\r\n\"\"\r\n"));
    }

    void plannerYearOnOneDisk_data()
    {
        QTest::addColumn<QByteArray>("original");
        QTest::newRow("431 whole records") << yearFile(431);
        QTest::newRow("250 records and part of one") << yearFile(250, 123);
        QTest::newRow("empty") << QByteArray();
    }
    void plannerYearOnOneDisk()
    {
        QFETCH(QByteArray, original);
        Fixture f;
        writeFile(f.program(QStringLiteral(" 2013.Cal")), original);
        f.drive.put(1, QStringLiteral(" 2013.Bb1"), QByteArray(500000, 'z')); // an older, longer set
        QCOMPARE(f.backup(f.year), BackupOutcome::Complete);

        const QByteArray data = *f.drive.file(1, QStringLiteral(" 2013.Bb1"));
        QCOMPARE(data.size(), 387900);
        const QByteArray padded = original.leftJustified(387900, '\0');
        QCOMPARE(data, padded);
        QCOMPARE(markerRecords(f.drive.file(1, QStringLiteral("Disk2013.Bbk"))),
                 (QStringList{"DPlan", "1", "1", " 432", " 2013", "T1"}));
        QCOMPARE(f.view.maximum, 431);
        QCOMPARE(f.view.value, 431);
        QCOMPARE(f.view.statuses, QStringList{QStringLiteral("Making Daily Planner Backup Disk #1")});

        writeFile(f.program(QStringLiteral(" 2013.Cal")), "changed since");
        f.expectQuestion(f.year);
        QCOMPARE(f.restore(f.year), RestoreOutcome::Completed);
        QCOMPARE(f.live(QStringLiteral(" 2013.Cal")), padded);
    }

    void markersOverThreeDisks()
    {
        Fixture f;
        const QByteArray original = yearFile(431);
        writeFile(f.program(QStringLiteral(" 2013.Cal")), original);
        f.drive.setCapacity(1, kMarkerBytes + 199 * kRecord);
        f.drive.setCapacity(2, kMarkerBytes + 150 * kRecord + 899);
        f.expectDiskFull(2);
        f.expectDiskFull(3);
        QCOMPARE(f.backup(f.year), BackupOutcome::Complete);

        const QString marker = QStringLiteral("Disk2013.Bbk"), data = QStringLiteral(" 2013.Bb1");
        QCOMPARE(markerRecords(f.drive.file(1, marker)), (QStringList{"DPlan", "1", "2", " 200", " 2013", "T1"}));
        QCOMPARE(markerRecords(f.drive.file(2, marker)), (QStringList{"DPlan", "2", "3", " 350", " 2013", "T1"}));
        QCOMPARE(markerRecords(f.drive.file(3, marker)), (QStringList{"DPlan", "3", "3", " 432", " 2013", "T1"}));
        // Each disk carries the backup's start after those records, in a record of its own.
        for (int disk = 1; disk <= 3; ++disk)
            QCOMPARE(f.drive.file(disk, marker)->mid(6 * 30), QByteArray("\x13\x00", 2) + kSetStamp.toLatin1());
        QCOMPARE(f.drive.file(1, data)->size(), 199 * kRecord);
        QCOMPARE(f.drive.file(2, data)->size(), 150 * kRecord);
        QCOMPARE(record(*f.drive.file(2, data), 1), record(original, 200));
        QCOMPARE(record(*f.drive.file(3, data), 1), record(original, 350));
        QCOMPARE(f.view.status, QStringLiteral("Making Daily Planner Backup Disk #3"));

        // The restore asks for each disk in turn; the live file stays as it was until the end.
        const QByteArray before = "the year as it was";
        writeFile(f.program(QStringLiteral(" 2013.Cal")), before);
        f.expectQuestion(f.year);
        for (int disk : {2, 3})
            f.expectRequest(disk, [&f, before, disk] {
                QCOMPARE(f.live(QStringLiteral(" 2013.Cal")), before);
                f.drive.insert(disk);
            });
        QCOMPARE(f.restore(f.year), RestoreOutcome::Completed);
        QCOMPARE(f.live(QStringLiteral(" 2013.Cal")), original);
        QCOMPARE(f.view.value, 431);
    }

    void faults_data()
    {
        QTest::addColumn<int>("row");
        const char *names[] = {"planner disk 1 fills at record 200",
                               "To Do disk fills inside an item",
                               "no list file",
                               "a write refused for another reason",
                               "Cancel at the disk request",
                               "disk 2 shorter than its marker promises",
                               "a read error during a restore",
                               "the program folder refuses the commit",
                               "To Do disk 2 cut to 999 bytes",
                               "planner disk 2 ending inside a record",
                               "an old file on disk 2 that stays",
                               "a list over its size limit",
                               "disks holding more than a list may",
                               "To Do disk 2 cut at an item's end",
                               "an extra item on To Do disk 1",
                               "To Do markers without their count"};
        for (int i = 0; i < int(std::size(names)); ++i)
            QTest::newRow(names[i]) << i;
    }
    // Each case ends with the live file checked: restored whole, or byte-identical to before.
    void faults()
    {
        QFETCH(int, row);
        Fixture f;
        const QString yearName = QStringLiteral(" 2013.Cal"), listName = QStringLiteral("TODOActv.FIL");
        QString liveName = yearName;
        QByteArray expected = "the live file as it was";
        const auto setLive = [&](const QString &name) {
            liveName = name;
            writeFile(f.program(name), expected);
        };
        switch (row) {
        case 0: {
            f.backUpYearOverTwoDisks();
            const QByteArray original = f.live(yearName);
            QCOMPARE(markerRecords(f.drive.file(1, QStringLiteral("Disk2013.Bbk"))),
                     (QStringList{"DPlan", "1", "2", " 200", " 2013", "T1"}));
            QCOMPARE(*f.drive.file(1, QStringLiteral(" 2013.Bb1")), original.left(199 * kRecord));
            QCOMPARE(record(*f.drive.file(2, QStringLiteral(" 2013.Bb1")), 1), record(original, 200));
            setLive(yearName);
            f.expectQuestion(f.year);
            f.expectRequest(2, [&] {
                QCOMPARE(f.live(yearName), expected);
                f.drive.insert(2);
            });
            QCOMPARE(f.restore(f.year), RestoreOutcome::Completed);
            expected = original;
            break;
        }
        case 1:
        case 15: {
            // Unlike disk 1, a new disk after a switch loses every ".Tbk"; an older backup's disk 1
            // there is not the full disk still in the drive.
            f.drive.put(2, QStringLiteral("Other.Tbk"), "dropped");
            f.drive.put(2, QStringLiteral("DiskInfo.Tbk"), f.toDo.marker(1, 1, 5, QStringLiteral("2026-03-13 18:02:41")).encode());
            f.backUpListOverTwoDisks();
            QVERIFY(!f.drive.file(2, QStringLiteral("Other.Tbk")));
            QCOMPARE(*f.drive.file(1, QStringLiteral("ToDoActv.Tb1")), lines(toDoItems().mid(0, 99), true));
            QCOMPARE(*f.drive.file(2, QStringLiteral("ToDoActv.Tb1")), lines(toDoItems().mid(99), true));
            QCOMPARE(markerRecords(f.drive.file(1, QStringLiteral("DiskInfo.Tbk"))),
                     (QStringList{"ToDo", "1", "2", " 100", "", "T1"}));
            QCOMPARE(markerRecords(f.drive.file(2, QStringLiteral("DiskInfo.Tbk"))),
                     (QStringList{"ToDo", "2", "2", " 1501", "", "T1"}));
            // Disks written before the markers counted their items (or carried a set stamp)
            // restore as they always did.
            for (int disk = 1; row == 15 && disk <= 2; ++disk) {
                const BackupMarkerFile counted = BackupMarkerFile::decode(*f.drive.file(disk, QStringLiteral("DiskInfo.Tbk")));
                BackupMarkerFile old;
                for (int n : {1, 2, 3, 6})
                    old.setRecord(n, counted.record(n));
                f.drive.put(disk, QStringLiteral("DiskInfo.Tbk"), old.encode());
            }
            setLive(listName);
            f.expectQuestion(f.toDo);
            f.expectRequest(2);
            QCOMPARE(f.restore(f.toDo), RestoreOutcome::Completed);
            expected = lines(toDoItems(), true);
            break;
        }
        case 2: {
            f.drive.put(1, QStringLiteral("DiskInfo.Tbk"), "old marker");
            f.drive.put(1, QStringLiteral("ToDoActv.Tb1"), "old data");
            const auto before = f.drive.contents(1);
            f.env.dialogs->expectMessage(QStringLiteral("No To Do Files found to back up."),
                                         QStringLiteral("Backup Disk"), 64);
            QCOMPARE(f.backup(f.toDo), BackupOutcome::NothingToBackUp);
            QCOMPARE(f.drive.contents(1), before);
            liveName = listName;
            expected = "<missing>";
            break;
        }
        case 3: {
            // Disk 2 takes its marker but refuses its data file: the backup stops there, with
            // that disk's marker still saying it is being written, and a restore refuses it.
            writeFile(f.program(yearName), yearFile(431));
            f.drive.setCapacity(1, kMarkerBytes + 199 * kRecord);
            f.drive.refuseWrites(2, QStringLiteral("Read-only file system"), QStringLiteral(" 2013.Bb1"));
            f.expectDiskFull(2);
            f.env.dialogs->expectMessage(
                QStringLiteral("Unable to write to %1 2013.Bb1\rRead-only file system").arg(f.drive.target()),
                QStringLiteral("Backup Disk"), 16);
            QCOMPARE(f.backup(f.year), BackupOutcome::Failed);
            QCOMPARE(markerRecords(f.drive.file(2, QStringLiteral("Disk2013.Bbk"))),
                     (QStringList{"DPlan", "2", "0", " 200", " 2013", "T1"}));
            setLive(yearName);
            f.expectQuestion(f.year);
            f.expectRequest(2);
            f.expectDamaged(2);
            QCOMPARE(f.restore(f.year), RestoreOutcome::NotCompleted);
            break;
        }
        case 4: {
            f.backUpListOverTwoDisks();
            setLive(listName);
            f.expectQuestion(f.toDo);
            f.expectRequest(2, {}, AnswerCancel);
            QCOMPARE(f.restore(f.toDo), RestoreOutcome::Cancelled);
            QCOMPARE(f.view.status, QStringLiteral("Restore Cancelled - Files Unchanged"));
            QVERIFY(!f.view.progressVisible);
            QCOMPARE(f.env.cursor->current(), PointerShape::Default);
            break;
        }
        case 5: {
            f.backUpYearOverTwoDisks();
            QByteArray cut = *f.drive.file(2, QStringLiteral(" 2013.Bb1"));
            cut.chop(1);
            f.drive.put(2, QStringLiteral(" 2013.Bb1"), cut);
            setLive(yearName);
            f.expectQuestion(f.year);
            f.expectRequest(2);
            f.expectDamaged(2);
            QCOMPARE(f.restore(f.year), RestoreOutcome::NotCompleted);
            QCOMPARE(f.view.status, QStringLiteral("Restore Not Completed"));
            break;
        }
        case 6: {
            f.backUpListOverTwoDisks();
            setLive(listName);
            f.drive.failReadAt(2, QStringLiteral("ToDoActv.Tb1"), 4000);
            f.expectQuestion(f.toDo);
            f.expectRequest(2);
            f.expectDamaged(2);
            QCOMPARE(f.restore(f.toDo), RestoreOutcome::NotCompleted);
            break;
        }
        case 7: {
            f.backUpYearOverTwoDisks();
            setLive(yearName);
            f.expectQuestion(f.year);
            f.expectRequest(2);
            f.env.dialogs->expectMessage(QStringLiteral("The file  2013.Cal could not be saved.\r") + NoRoomBeyond::reason(),
                                         QStringLiteral("Restore Window"), 16);
            const NoRoomBeyond limit(1000);
            QCOMPARE(f.restore(f.year), RestoreOutcome::NotCompleted);
            QCOMPARE(f.view.status, QStringLiteral("Restore Not Completed"));
            break;
        }
        case 8:
        case 9: {
            // What the disk holds past its last whole item or record is part of one cut short.
            const bool list = row == 8;
            list ? f.backUpListOverTwoDisks() : f.backUpYearOverTwoDisks();
            const QString data = list ? QStringLiteral("ToDoActv.Tb1") : QStringLiteral(" 2013.Bb1");
            QByteArray cut = *f.drive.file(2, data);
            if (list)
                cut.truncate(999);
            else
                cut += record(cut, 1).left(450);
            f.drive.put(2, data, cut);
            setLive(list ? listName : yearName);
            f.expectQuestion(list ? f.toDo : f.year);
            f.expectRequest(2);
            f.expectDamaged(2);
            QCOMPARE(f.restore(list ? f.toDo : f.year), RestoreOutcome::NotCompleted);
            QCOMPARE(f.view.status, QStringLiteral("Restore Not Completed"));
            break;
        }
        case 10: {
            f.drive.put(2, QStringLiteral("Old.Tb1"), "old data");
            f.drive.refuseWrites(2, QStringLiteral("Operation not permitted"), QStringLiteral("Old.Tb1"));
            writeFile(f.program(listName), lines(toDoItems(), false));
            f.drive.setCapacity(1, kMarkerBytes + lines(toDoItems().mid(0, 99), true).size());
            f.expectDiskFull(2);
            f.env.dialogs->expectMessage(
                QStringLiteral("Unable to write to %1Old.Tb1\rOperation not permitted").arg(f.drive.target()),
                QStringLiteral("Backup Disk"), 16);
            QCOMPARE(f.backup(f.toDo), BackupOutcome::Failed);
            QVERIFY(!f.drive.file(2, QStringLiteral("ToDoActv.Tb1")));
            liveName = listName;
            expected = lines(toDoItems(), false);
            break;
        }
        case 11: {
            // A list there but unreadable is a failure, not "nothing to back up".
            f.drive.put(1, QStringLiteral("DiskInfo.Tbk"), "old marker");
            const auto before = f.drive.contents(1);
            expected = QByteArray(FileLimits::UserText + 1, 'x');
            writeFile(f.program(listName), expected);
            liveName = listName;
            f.env.dialogs->expectMessage(QStringLiteral("The file TODOActv.FIL could not be read.\r"
                                                        "The file is larger than 4194304 bytes."),
                                         QStringLiteral("Backup Disk"), 16);
            QCOMPARE(f.backup(f.toDo), BackupOutcome::Failed);
            QCOMPARE(f.drive.contents(1), before);
            break;
        }
        case 12: {
            // Whole items, each disk within the limit, but together more than the window would
            // read back: the list is kept as it was.
            f.backUpListOverTwoDisks();
            QByteArray big = *f.drive.file(2, QStringLiteral("ToDoActv.Tb1"));
            const QByteArray item = "\"" + QByteArray(1000, 'y') + "\"\r\n";
            while (big.size() + item.size() <= FileLimits::UserText)
                big += item;
            f.drive.put(2, QStringLiteral("ToDoActv.Tb1"), big);
            setLive(listName);
            f.expectQuestion(f.toDo);
            f.expectRequest(2);
            f.expectDamaged(2);
            QCOMPARE(f.restore(f.toDo), RestoreOutcome::NotCompleted);
            break;
        }
        case 13:
        case 14: {
            // Whole lines, but not as many as the marker counts: the three last lines gone, or
            // one added before disk 2 is even asked for.
            f.backUpListOverTwoDisks();
            const int disk = row == 13 ? 2 : 1;
            QByteArray data = *f.drive.file(disk, QStringLiteral("ToDoActv.Tb1"));
            if (row == 13)
                data.chop(lines(toDoItems().mid(1497), true).size());
            else
                data += "\"Task 501\"\r\n";
            f.drive.put(disk, QStringLiteral("ToDoActv.Tb1"), data);
            setLive(listName);
            f.expectQuestion(f.toDo);
            if (disk == 2)
                f.expectRequest(2);
            f.expectDamaged(disk);
            QCOMPARE(f.restore(f.toDo), RestoreOutcome::NotCompleted);
            QCOMPARE(f.view.status, QStringLiteral("Restore Not Completed"));
            break;
        }
        }
        QCOMPARE(f.live(liveName), expected);
    }

    void firstDisk_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("outcome");
        QTest::newRow("no room, Cancel") << 0 << int(AnswerCancel) << int(BackupOutcome::Terminated);
        QTest::newRow("no room, OK and a disk with room") << 0 << int(AnswerOk) << int(BackupOutcome::Complete);
        QTest::newRow("room for part of the marker, Cancel") << 100 << int(AnswerCancel) << int(BackupOutcome::Terminated);
        QTest::newRow("write refused") << -1 << 0 << int(BackupOutcome::Failed);
    }
    void firstDisk()
    {
        QFETCH(int, capacity);
        QFETCH(int, answer);
        QFETCH(int, outcome);
        Fixture f;
        writeFile(f.program(QStringLiteral("TODOActv.FIL")), lines({QStringLiteral("one")}, false));
        if (capacity >= 0) {
            f.drive.setCapacity(1, capacity);
            f.env.dialogs->expectMessage(
                QStringLiteral("Disk is either Full, or there is not enough room\rremaining for the requested backup files!\r"
                               "Please Insert a New Blank Formatted\rBackup Disk and then Click on OK.\r"
                               "CAUTION: Wait till Disk Drive light goes out and\rBe sure New Disk is inserted before Clicking OK"),
                QStringLiteral("Backup Disk"), 65, answer, [&f] { f.drive.insert(2); });
        } else {
            f.drive.refuseWrites(1);
            f.env.dialogs->expectMessage(
                QStringLiteral("Unable to write to %1DiskInfo.Tbk\rPermission denied").arg(f.drive.target()),
                QStringLiteral("Backup Disk"), 16);
        }
        QCOMPARE(int(f.backup(f.toDo)), outcome);
        QCOMPARE(f.drive.files(1), QStringList());
        if (outcome == int(BackupOutcome::Complete))
            QCOMPARE(markerRecords(f.drive.file(2, QStringLiteral("DiskInfo.Tbk"))),
                     (QStringList{"ToDo", "1", "1", " 2", "", "T1"}));
        else
            QCOMPARE(f.drive.files(2), QStringList());
    }

    void fullDiskLeftInTheDrive()
    {
        Fixture f;
        writeFile(f.program(QStringLiteral("TODOActv.FIL")), lines(toDoItems(), false));
        f.drive.setCapacity(1, kMarkerBytes + lines(toDoItems().mid(0, 99), true).size());
        f.expectDiskFull(2, [] {});
        f.env.dialogs->expectMessage(
            QStringLiteral("Backup Disk #1 is still in the drive.\rPlease insert Backup Disk #2 and then Click on OK."),
            QStringLiteral("Backup Disk"), 65, AnswerOk, [&f] {
                QCOMPARE(*f.drive.file(1, QStringLiteral("ToDoActv.Tb1")), lines(toDoItems().mid(0, 99), true));
                f.drive.insert(2);
            });
        QCOMPARE(f.backup(f.toDo), BackupOutcome::Complete);
        QCOMPARE(*f.drive.file(1, QStringLiteral("ToDoActv.Tb1")), lines(toDoItems().mid(0, 99), true));
        QCOMPARE(markerRecords(f.drive.file(1, QStringLiteral("DiskInfo.Tbk"))), (QStringList{"ToDo", "1", "2", " 100", "", "T1"}));
        QCOMPARE(markerRecords(f.drive.file(2, QStringLiteral("DiskInfo.Tbk"))), (QStringList{"ToDo", "2", "2", " 1501", "", "T1"}));
    }

    void targetGoneAfterOk()
    {
        Fixture f;
        QTemporaryDir elsewhere;
        writeFile(f.program(QStringLiteral(" 2013.Cal")), yearFile(431));
        f.drive.setCapacity(1, kMarkerBytes + 99 * kRecord);
        f.expectDiskFull(2, [&f] { f.drive.vanish(); });
        f.env.dialogs->expectFolder(elsewhere.path());
        QCOMPARE(f.backup(f.year), BackupOutcome::Complete);
        QCOMPARE(f.env.dialogs->folderTitles, QStringList{QStringLiteral("Where is Backup Disk #2?")});
        // The chooser opens beside where the disk was, not somewhere unrelated.
        QCOMPARE(f.env.dialogs->folderStarts, QStringList{QFileInfo(QDir::cleanPath(f.drive.target())).path()});
        QCOMPARE(f.view.targets, QStringList{elsewhere.path() + QLatin1Char('/')});
        QCOMPARE(markerRecords(readFile(elsewhere.filePath(QStringLiteral("Disk2013.Bbk")))),
                 (QStringList{"DPlan", "2", "2", " 432", " 2013", "T1"}));
        QCOMPARE(readFile(elsewhere.filePath(QStringLiteral(" 2013.Bb1"))).size(), 332 * kRecord);
    }

    void restoreChecksEachDisk()
    {
        Fixture f;
        f.backUpListOverTwoDisks();
        f.drive.put(3, QStringLiteral("DiskInfo.Tbk"), f.toDo.marker(3, 3, 0, {}).encode());
        f.drive.put(3, QStringLiteral("ToDoActv.Tb1"), "\"disk three\"\r\n");
        const QMap<QString, QByteArray> disks[] = {f.drive.contents(1), f.drive.contents(2), f.drive.contents(3)};
        const QString listName = QStringLiteral("TODOActv.FIL");
        writeFile(f.program(listName), "\"live\"\r\n");

        // Disk 2 offered first.
        f.env.dialogs->expectMessage(kNotFound, QStringLiteral("Disk Error"), 16);
        QCOMPARE(f.restore(f.toDo, 2), RestoreOutcome::DiskNotFound);
        QCOMPARE(f.view.status, QString());

        // A wrong disk is asked for again by the same number; a set name with blanks around fits.
        BackupMarkerFile first = BackupMarkerFile::decode(disks[0].value(QStringLiteral("DiskInfo.Tbk")));
        first.setRecord(1, QStringLiteral(" ToDo "));
        f.drive.put(1, QStringLiteral("DiskInfo.Tbk"), first.encode());
        f.expectQuestion(f.toDo);
        f.expectRequest(2, [&f] { f.drive.insert(3); });
        f.expectRequest(2);
        QCOMPARE(f.restore(f.toDo), RestoreOutcome::Completed);
        QCOMPARE(f.live(listName), lines(toDoItems(), true));

        // No answer but Yes touches nothing.
        writeFile(f.program(listName), "\"live\"\r\n");
        f.expectQuestion(f.toDo, AnswerNo);
        QCOMPARE(f.restore(f.toDo), RestoreOutcome::NotConfirmed);
        QCOMPARE(f.live(listName), QByteArray("\"live\"\r\n"));

        // A disk 1 without its data file.
        f.drive.put(1, QStringLiteral("DiskInfo.Tbk"), disks[0].value(QStringLiteral("DiskInfo.Tbk")));
        QFile::remove(f.drive.target() + QStringLiteral("ToDoActv.Tb1"));
        f.expectQuestion(f.toDo);
        f.env.dialogs->expectMessage(kNotFound, QStringLiteral("Disk Error"), 16);
        QCOMPARE(f.restore(f.toDo), RestoreOutcome::DiskNotFound);
        QCOMPARE(f.live(listName), QByteArray("\"live\"\r\n"));

        // No restore attempt left anything new on any disk.
        f.drive.put(1, QStringLiteral("ToDoActv.Tb1"), disks[0].value(QStringLiteral("ToDoActv.Tb1")));
        for (int disk = 1; disk <= 3; ++disk)
            QCOMPARE(f.drive.contents(disk), disks[disk - 1]);
    }

    void markerChecks_data()
    {
        QTest::addColumn<bool>("list");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<int>("fit");
        using Fit = BackupSet::MarkerFit;
        QTest::newRow("To Do disk counting its items") << true << QStringList{"ToDo", "1", "2", " 100", "", "T1"} << int(Fit::Fits);
        QTest::newRow("To Do disk without a count") << true << QStringList{"ToDo", "1", "1", "", "", "T1"} << int(Fit::Fits);
        QTest::newRow("To Do count no number") << true << QStringList{"ToDo", "1", "1", " many", "", "T1"} << int(Fit::Damaged);
        QTest::newRow("To Do count before the first item") << true << QStringList{"ToDo", "1", "1", " 0", "", "T1"} << int(Fit::Damaged);
        QTest::newRow("To Do count past any list") << true << QStringList{"ToDo", "1", "1", " 10000000", "", "T1"} << int(Fit::Damaged);
        QTest::newRow("last disk") << false << QStringList{"DPlan", "1", "1", " 432", " 2013", "T1"} << int(Fit::Fits);
        QTest::newRow("blanks around") << false << QStringList{" DPlan ", " 1", "2 ", " 200", "2013", ""} << int(Fit::Fits);
        QTest::newRow("other set") << false << QStringList{"ToDo", "1", "1", " 432", " 2013", "T1"} << int(Fit::OtherDisk);
        QTest::newRow("other disk") << false << QStringList{"DPlan", "2", "2", " 432", " 2013", "T1"} << int(Fit::OtherDisk);
        QTest::newRow("no number") << false << QStringList{"DPlan", "one", "1", " 432", " 2013", "T1"} << int(Fit::OtherDisk);
        QTest::newRow("being written") << false << QStringList{"DPlan", "1", "0", " 200", " 2013", "T1"} << int(Fit::Damaged);
        QTest::newRow("next skips a disk") << false << QStringList{"DPlan", "1", "3", " 200", " 2013", "T1"} << int(Fit::Damaged);
        QTest::newRow("last disk ends early") << false << QStringList{"DPlan", "1", "1", " 431", " 2013", "T1"} << int(Fit::Damaged);
        QTest::newRow("end past the year") << false << QStringList{"DPlan", "1", "2", " 432", " 2013", "T1"} << int(Fit::Damaged);
        QTest::newRow("end before the start") << false << QStringList{"DPlan", "1", "2", " 0", " 2013", "T1"} << int(Fit::Damaged);
        QTest::newRow("year of two digits") << false << QStringList{"DPlan", "1", "1", " 432", " 13", "T1"} << int(Fit::Damaged);
        QTest::newRow("another year") << false << QStringList{"DPlan", "1", "1", " 432", " 2014", "T1"} << int(Fit::Damaged);
        QTest::newRow("disk 1000") << false << QStringList{"DPlan", "1", "1000", " 432", " 2013", "T1"} << int(Fit::Damaged);
    }
    void markerChecks()
    {
        QFETCH(bool, list);
        QFETCH(QStringList, records);
        QFETCH(int, fit);
        BackupMarkerFile m;
        for (int n = 1; n <= records.size(); ++n)
            m.setRecord(n, records[n - 1]);
        const BackupSet set = list ? BackupSet::toDoList() : BackupSet::plannerYear(kYear);
        QCOMPARE(int(set.checkMarker(BackupMarkerFile::decode(m.encode()), 1, 1, std::nullopt, nullptr)), fit);
    }

    // Disk 1 takes any set stamp, or none; every later disk must carry the same.
    void setStampChecks_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("later");
        QTest::addColumn<bool>("fits");
        QTest::newRow("the same backup") << kSetStamp << kSetStamp << true;
        QTest::newRow("another backup") << kSetStamp << QStringLiteral("2026-03-14 10:30:01") << false;
        QTest::newRow("an unstamped disk after a stamped one") << kSetStamp << QString() << false;
        QTest::newRow("a stamped disk after an unstamped one") << QString() << kSetStamp << false;
        QTest::newRow("disks from before the stamps") << QString() << QString() << true;
    }
    void setStampChecks()
    {
        QFETCH(QString, first);
        QFETCH(QString, later);
        QFETCH(bool, fits);
        for (const BackupSet &set : {BackupSet::toDoList(), BackupSet::plannerYear(kYear)}) {
            const BackupMarkerFile m = BackupMarkerFile::decode(set.marker(2, 2, 432, later).encode());
            BackupSet::DiskMarker disk;
            QCOMPARE(set.checkMarker(m, 2, 200, first, &disk) == BackupSet::MarkerFit::Fits, fits);
            QCOMPARE(disk.setStamp, fits ? later : QString());
        }
    }

    // Disk 1 of one backup and disk 2 of another (or a disk of another year) are refused
    // before the live file is touched, however well each disk holds together on its own.
    void foreignDisk_data()
    {
        QTest::addColumn<int>("foreign");
        QTest::addColumn<int>("refused");
        QTest::newRow("To Do disk 2 of a backup with a word changed") << int(WordChanged) << 2;
        QTest::newRow("To Do disk 2 of a shorter list's backup") << int(ShorterList) << 2;
        QTest::newRow("year disk 2 of a backup with a day changed") << int(DayChanged) << 2;
        QTest::newRow("year disk 2 reading another year") << int(OtherYearOnDisk2) << 2;
        QTest::newRow("year disk 1 reading another year") << int(OtherYearOnDisk1) << 1;
    }
    void foreignDisk()
    {
        QFETCH(int, foreign);
        QFETCH(int, refused);
        Fixture f;
        const bool list = foreign <= ShorterList;
        const BackupSet &set = list ? f.toDo : f.year;
        list ? f.backUpListOverTwoDisks() : f.backUpYearOverTwoDisks();
        if (foreign >= OtherYearOnDisk2) {
            const int disk = foreign == OtherYearOnDisk2 ? 2 : 1;
            BackupMarkerFile m = BackupMarkerFile::decode(*f.drive.file(disk, set.markerName()));
            m.setRecord(5, QStringLiteral(" 2014"));
            f.drive.put(disk, set.markerName(), m.encode());
        } else {
            // A second backup a minute later, of the list or year as changed since; then disk 1
            // of the first backup is put back.
            const QMap<QString, QByteArray> firstDisk = f.drive.contents(1);
            f.env.clock->set(f.env.clock->now().addSecs(60));
            f.drive.insert(1);
            QStringList items = toDoItems();
            QByteArray year = yearFile(431);
            if (foreign == WordChanged)
                items[1200].replace(QStringLiteral("call"), QStringLiteral("ring"));
            else if (foreign == ShorterList)
                items = items.mid(0, 330);
            else
                year.replace(299 * kRecord, 7, "Changed");
            list ? f.backUpListOverTwoDisks(items) : f.backUpYearOverTwoDisks(year);
            for (auto file = firstDisk.begin(); file != firstDisk.end(); ++file)
                f.drive.put(1, file.key(), file.value());
        }
        const QString liveName = list ? QStringLiteral("TODOActv.FIL") : QStringLiteral(" 2013.Cal");
        const QByteArray before = "the live file as it was";
        writeFile(f.program(liveName), before);
        if (refused == 2) {
            f.expectQuestion(set);
            f.expectRequest(2);
        }
        f.expectDamaged(refused);
        QCOMPARE(f.restore(set), RestoreOutcome::NotCompleted);
        QCOMPARE(f.live(liveName), before);
    }

    // A disk's data is taken whole or not at all; what is taken gives back every byte.
    void unitsOnDisk_data()
    {
        QTest::addColumn<bool>("list");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("units"); // -1: incomplete or damaged
        QTest::newRow("whole lines") << true << QByteArray("\"a\"\r\n\"\"\r\n") << -1 << 2;
        QTest::newRow("no items") << true << QByteArray() << -1 << 0;
        QTest::newRow("a line break inside an item") << true << QByteArray("\"a\r\nb\"\r\n") << -1 << 1;
        QTest::newRow("cut inside an item") << true << QByteArray("\"a\"\r\n\"Ta") << -1 << -1;
        QTest::newRow("cut before the line's LF") << true << QByteArray("\"a\"\r") << -1 << -1;
        QTest::newRow("cut after an inner line break") << true << QByteArray("\"a\"\r\n\"b\r\n") << -1 << -1;
        QTest::newRow("an unquoted line") << true << QByteArray("a\r\n") << -1 << -1;
        QTest::newRow("the items counted") << true << QByteArray("\"a\"\r\n\"\"\r\n") << 2 << 2;
        QTest::newRow("an item fewer than counted") << true << QByteArray("\"a\"\r\n\"\"\r\n") << 3 << -1;
        QTest::newRow("an item more than counted") << true << QByteArray("\"a\"\r\n\"\"\r\n") << 1 << -1;
        QTest::newRow("the records promised") << false << yearFile(3) << 3 << 3;
        QTest::newRow("whole records past them") << false << yearFile(5) << 3 << 3;
        QTest::newRow("fewer records") << false << yearFile(2) << 3 << -1;
        QTest::newRow("part of a record past them") << false << yearFile(3, 450) << 3 << -1;
    }
    void unitsOnDisk()
    {
        QFETCH(bool, list);
        QFETCH(QByteArray, data);
        QFETCH(int, count);
        QFETCH(int, units);
        const BackupSet set = list ? BackupSet::toDoList() : BackupSet::plannerYear(kYear);
        const auto taken = set.unitsOnDisk(data, count);
        QCOMPARE(taken ? int(taken->size()) : -1, units);
        if (taken)
            QCOMPARE(taken->join(), data.left(list ? data.size() : units * kRecord));
    }

    void otherYearsSetIsLeftAlone()
    {
        Fixture f;
        f.drive.put(1, QStringLiteral("Disk2014.Bbk"), BackupSet::plannerYear(2014).marker(1, 1, 432, kSetStamp).encode());
        f.drive.put(1, QStringLiteral(" 2014.Bb1"), yearFile(431));
        const auto before = f.drive.contents(1);
        writeFile(f.program(QStringLiteral(" 2013.Cal")), yearFile(10));
        f.env.dialogs->expectMessage(kNotFound, QStringLiteral("Disk Error"), 16);
        QCOMPARE(f.restore(f.year), RestoreOutcome::DiskNotFound);
        QCOMPARE(f.backup(f.year), BackupOutcome::Complete);
        QCOMPARE(f.drive.files(1).size(), 4);
        QCOMPARE(f.drive.file(1, QStringLiteral("Disk2014.Bbk")), before.value(QStringLiteral("Disk2014.Bbk")));
        QCOMPARE(f.drive.file(1, QStringLiteral(" 2014.Bb1")), before.value(QStringLiteral(" 2014.Bb1")));
    }

    void systemErrorsOfAFullMedium_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("full");
        QTest::newRow("no space") << ENOSPC << true;
        QTest::newRow("quota") << EDQUOT << true;
        QTest::newRow("file too large") << EFBIG << true;
        QTest::newRow("permission") << EACCES << false;
        QTest::newRow("read-only") << EROFS << false;
        QTest::newRow("input/output") << EIO << false;
    }
    void systemErrorsOfAFullMedium()
    {
        QFETCH(int, error);
        QFETCH(bool, full);
        const MediumResult r = FileMedium::failure(error);
        QCOMPARE(r.status, full ? MediumResult::Full : MediumResult::Failed);
        QCOMPARE(r.reason, QString::fromLocal8Bit(std::strerror(error)));
    }

    // A marker or data file that is a pipe or a folder is a damaged disk: read at once as a
    // failure, never waited on; a missing one is missing, and reading creates nothing.
    void fileMediumReadsOnlyRegularFiles()
    {
        QTemporaryDir target;
        QVERIFY(::mkfifo(QFile::encodeName(target.filePath(QStringLiteral("DiskInfo.Tbk"))).constData(), 0600) == 0);
        QVERIFY(QDir(target.path()).mkdir(QStringLiteral("ToDoActv.Tb1")));
        writeFile(target.filePath(QStringLiteral("Disk2013.Bbk")), "marker");
        FileMedium medium(target.path());
        QCOMPARE(medium.read(QStringLiteral("DiskInfo.Tbk")).status, MediumRead::Failed);
        QCOMPARE(medium.read(QStringLiteral("ToDoActv.Tb1")).status, MediumRead::Failed);
        const MediumRead marker = medium.read(QStringLiteral("Disk2013.Bbk"));
        QCOMPARE(marker.status, MediumRead::Read);
        QCOMPARE(marker.bytes, QByteArray("marker"));
        QCOMPARE(medium.read(QStringLiteral(" 2013.Bb1")).status, MediumRead::Missing);
        QVERIFY(!QFileInfo::exists(target.filePath(QStringLiteral(" 2013.Bb1"))));
    }

    // The real medium, filled by the system: each disk takes whole records up to its limit.
    void fileMediumSpansAFullMedium()
    {
        TestEnvironment env;
        QTemporaryDir target, stash;
        RecordingView view;
        writeFile(env.programFile(QStringLiteral(" 2013.Cal")), yearFile(431));
        int taken = 0;
        const auto takeOut = [&] {
            const QString out = stash.filePath(QString::number(++taken));
            QDir().mkpath(out);
            for (const QString &name : QDir(target.path()).entryList(QDir::Files))
                QFile::rename(QDir(target.path()).filePath(name), QDir(out).filePath(name));
        };
        for (int disk : {2, 3})
            env.dialogs->expectMessage(kDiskFull.arg(disk), QStringLiteral("Backup Disk"), 65, AnswerOk, takeOut);
        {
            const NoRoomBeyond limit(200 * kRecord + 450);
            BackupDisks disks(BackupSet::plannerYear(kYear), target.path(), view);
            QCOMPARE(disks.Backup(), BackupOutcome::Complete);
        }
        const auto stashed = [&](int disk, const QString &name) { return readFile(stash.filePath(QStringLiteral("%1/%2").arg(disk).arg(name))); };
        QCOMPARE(stashed(1, QStringLiteral(" 2013.Bb1")).size(), 200 * kRecord);
        QCOMPARE(stashed(2, QStringLiteral(" 2013.Bb1")).size(), 200 * kRecord);
        QCOMPARE(readFile(target.filePath(QStringLiteral(" 2013.Bb1"))).size(), 31 * kRecord);
        QCOMPARE(markerRecords(stashed(1, QStringLiteral("Disk2013.Bbk"))), (QStringList{"DPlan", "1", "2", " 201", " 2013", "T1"}));
        QCOMPARE(markerRecords(stashed(2, QStringLiteral("Disk2013.Bbk"))), (QStringList{"DPlan", "2", "3", " 401", " 2013", "T1"}));
        QCOMPARE(markerRecords(readFile(target.filePath(QStringLiteral("Disk2013.Bbk")))),
                 (QStringList{"DPlan", "3", "3", " 432", " 2013", "T1"}));
    }
};

QTEST_MAIN(TestBackupDisks)
#include "tst_backup_disks.moc"
