// Figures of the backup utility: a full planner year (431 records) and a 500-row To Do list
// (1,500 items) backed up to one disk in a temporary folder on disk and restored from it,
// every item written and flushed on its own, the syncs included. The waits and the completion
// bar run on a clock that does not sleep; the delete question is answered Yes.
//
//   kestrova_backup_bench N    prints N lines each of "year_backup_ms", "year_restore_ms",
//                              "todo_backup_ms" and "todo_restore_ms"

#include "bench_dialogs.h"
#include "core/program_folder.h"
#include "platform/services.h"
#include "core/planner_year_file.h"
#include "utilities/backup/backup_disks.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

class InstantClock : public Clock {
public:
    QDateTime now() const override { return now_; }
    void sleepMs(int ms) override { now_ = now_.addMSecs(ms); }

private:
    QDateTime now_ = QDateTime::currentDateTime();
};

class QuietView : public BackupView {
public:
    void setStatus(const QString &) override {}
    void setStatusVisible(bool) override {}
    void setProgressMaximum(int) override {}
    void setProgressValue(int) override {}
    void setProgressVisible(bool) override {}
    void setTargetFolder(const QString &) override {}
    QString title() const override { return QStringLiteral("Backup"); }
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

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray fullYear()
{
    QByteArray out;
    for (int r = 1; r <= BackupSet::YearRecords; ++r) {
        PlannerDayRecord day;
        for (int slot = 1; slot <= PlannerDayRecord::Slots; ++slot) {
            day.setTime(slot, QStringLiteral("%1:00 PM").arg(slot % 12 + 1));
            day.setEntry(slot, QStringLiteral("Entry %1 of record %2, with a longer text").arg(slot).arg(r));
        }
        day.markSaved();
        out += day.fields().bytes().leftJustified(BackupSet::YearRecordLength, '\0');
    }
    return out;
}

QByteArray fullList()
{
    QByteArray out;
    for (int row = 1; row <= 500; ++row)
        out += QStringLiteral("\"  Task %1: call the garage about the car  \"\r\n\"Saturday - Mar 14, 26\"\r\n\"\"\r\n")
                   .arg(row)
                   .toLatin1();
    return out;
}

double msSince(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 10;
    // On disk, where the syncs cost what they cost: beside the build, not in a memory-backed /tmp.
    QTemporaryDir program(QDir::current().filePath(QStringLiteral("backup-bench-program-XXXXXX")));
    QTemporaryDir target(QDir::current().filePath(QStringLiteral("backup-bench-target-XXXXXX")));
    if (!program.isValid() || !target.isValid())
        return 1;
    ProgramFolder::setFolders(program.path(), program.path());
    Services::setClock(std::make_shared<InstantClock>());
    Services::setDialogs(std::make_shared<BenchDialogs>([](const QString &, int style, const QString &) {
        return int((style & 7) == StyleYesNoCancel ? AnswerYes : AnswerOk);
    }));
    if (!writeFile(program.filePath(PlannerYearFileName(2013)), fullYear())
        || !writeFile(program.filePath(QStringLiteral("TODOActv.FIL")), fullList()))
        return 1;

    QuietView view;
    const struct {
        const char *name;
        BackupSet set;
    } sets[] = {{"year", BackupSet::plannerYear(2013)}, {"todo", BackupSet::toDoList()}};
    for (const auto &s : sets) {
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer t;
            t.start();
            if (BackupDisks(s.set, target.path(), view).Backup() != BackupOutcome::Complete)
                return 2;
            std::printf("%s_backup_ms %.2f\n", s.name, msSince(t));
            t.restart();
            if (BackupDisks(s.set, target.path(), view).Restore() != RestoreOutcome::Completed)
                return 3;
            std::printf("%s_restore_ms %.2f\n", s.name, msSince(t));
        }
    }
    return 0;
}
