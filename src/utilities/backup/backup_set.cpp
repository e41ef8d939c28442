/*
 * Gives each backup set, the To Do list or one planner year, its file names, user texts and marker
 * rules, and turns its program file into the ordered units that the disk routines spread over
 * disks and read back. A backup takes its units from readSource and writes each disk's marker with
 * marker. A restore checks each disk's marker with checkMarker against the disk number it expects
 * and the first unit that disk should hold, then splits the disk's data file with unitsOnDisk. To
 * Do units are quoted CR LF lines built by itemLine; planner units are fixed records of
 * YearRecordLength bytes.
 */
#include "utilities/backup/backup_set.h"

#include "core/cp1252.h"
#include "core/program_folder.h"
#include "core/regular_file.h"
#include "core/vb.h"
#include "core/planner_year_file.h"
#include "core/sequential_file.h"


namespace {

// sourceName reads the list under this spelling; restorePath writes a new list under
// kToDoListNewName instead.
const QString kToDoListName = QStringLiteral("ToDoActv.Fil");
// The To Do List's own spelling, for a list file that is not there yet.
const QString kToDoListNewName = QStringLiteral("TODOActv.FIL");
// Record 6 of every marker, for both sets.
const QString kFormatTag = QStringLiteral("T1");
// The most items a list within its size cap can hold ("" and CR LF each), and one more, take
// seven digits.
constexpr int kItemCountDigits = 7;
// Each item line takes at least four bytes (two quotes, CR, LF), so a list under
// FileLimits::UserText bytes holds at most UserText / 4 items. This proves that count plus one
// still fits the kItemCountDigits digits with which checkMarker reads record 4.
static_assert(FileLimits::UserText / 4 + 1 < 10'000'000);

// Blanks only, as the original's trimming.
QString trimBlanks(const QString &text)
{
    // Only spaces are stripped; tabs stay, unlike QString::trimmed. For "  a b " the loops stop at
    // from = 2 and to = 5, giving "a b".
    qsizetype from = 0, to = text.size();
    while (from < to && text.at(from) == QLatin1Char(' '))
        ++from;
    while (to > from && text.at(to - 1) == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from);
}

} // namespace

BackupSet BackupSet::toDoList()
{
    return BackupSet(ToDoList, 0);
}

BackupSet BackupSet::plannerYear(int year)
{
    return BackupSet(PlannerYear, year);
}

QString BackupSet::setName() const
{
    return kind_ == ToDoList ? QStringLiteral("ToDo") : QStringLiteral("DPlan");
}

QString BackupSet::markerName() const
{
    return kind_ == ToDoList ? QStringLiteral("DiskInfo.Tbk") : QStringLiteral("Disk%1.Bbk").arg(year_);
}

QString BackupSet::dataName() const
{
    // Vb::Str is used here but arg in markerName, so for 2013 the data file gets a leading blank
    // (" 2013.Bb1") and the marker does not.
    return kind_ == ToDoList ? QStringLiteral("ToDoActv.Tb1") : Vb::Str(year_) + QStringLiteral(".Bb1");
}

QString BackupSet::setTitle() const
{
    return kind_ == ToDoList ? QStringLiteral("To Do Files") : QString::number(year_) + QStringLiteral(" Daily Planner File");
}

QString BackupSet::setWord() const
{
    return kind_ == ToDoList ? QStringLiteral("To Do") : Vb::Str(year_) + QStringLiteral(" Daily Planner");
}

QString BackupSet::writingStatus(int disk) const
{
    return (kind_ == ToDoList ? QStringLiteral("Making To Do Backup Disk #") : QStringLiteral("Making Daily Planner Backup Disk #"))
        + QString::number(disk);
}

QString BackupSet::restoringStatus() const
{
    return kind_ == ToDoList ? QStringLiteral("Restoring To Do Files") : QStringLiteral("Restoring Daily Planner Files");
}

QString BackupSet::restoreQuestion() const
{
    return QStringLiteral("This utility will first Delete all existing %1 files\rlocated in Kestrova Program!\r\rProceed?")
        .arg(kind_ == ToDoList ? QStringLiteral("To Do") : QStringLiteral("Daily Planner"));
}

bool BackupSet::isMarker(const QString &fileName) const
{
    return fileName.compare(markerName(), Qt::CaseInsensitive) == 0;
}

// For To Do, any ".Tbk" file counts, not only DiskInfo.Tbk; a planner year clears only its own
// marker, so other years' disks in the folder survive.
bool BackupSet::isOldMarker(const QString &fileName) const
{
    if (kind_ == ToDoList)
        return fileName.endsWith(QLatin1String(".Tbk"), Qt::CaseInsensitive);
    return isMarker(fileName);
}

bool BackupSet::isOldData(const QString &fileName) const
{
    if (kind_ == ToDoList)
        return fileName.endsWith(QLatin1String(".Tb1"), Qt::CaseInsensitive);
    return fileName.compare(dataName(), Qt::CaseInsensitive) == 0;
}

QString BackupSet::setStampOf(const QDateTime &start)
{
    // A later disk is accepted only when its stamp text equals disk 1's exactly, so this format
    // must stay the same between a backup and its restore.
    return start.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

BackupMarkerFile BackupSet::marker(int disk, int next, int endUnit, const QString &setStamp) const
{
    BackupMarkerFile m;
    m.setRecord(1, setName());
    m.setRecord(2, QString::number(disk));
    m.setRecord(3, QString::number(next));
    // With endUnit 0, records 4 and 5 stay unset; checkMarker skips an empty record 4 for the To
    // Do set only.
    if (endUnit > 0) {
        m.setRecord(4, Vb::Str(endUnit));
        // checkMarker reads this back with four digits and compares it with year_.
        if (kind_ == PlannerYear)
            m.setRecord(5, Vb::Str(year_));
    }
    m.setRecord(6, kFormatTag);
    m.setRecord(BackupMarkerFile::SetStampRecord, setStamp);
    return m;
}

BackupSet::MarkerFit BackupSet::checkMarker(const BackupMarkerFile &marker, int expected, int startUnit,
                                            const std::optional<QString> &firstStamp, DiskMarker *out) const
{
    // A wrong set name or disk number is OtherDisk, kept apart from Damaged, which covers the
    // right disk whose other records disagree.
    if (marker.record(1).trimmed() != setName() || MarkerNumber(marker.record(2)) != expected)
        return MarkerFit::OtherDisk;
    DiskMarker d;
    d.disk = expected;
    d.next = MarkerNumber(marker.record(3));
    // next equal to disk marks the last disk; one higher means more follow. The 0 written while a
    // disk is in progress fails here for every disk from 1 up, so an unfinished disk reads as
    // Damaged.
    if (d.next != d.disk && d.next != d.disk + 1)
        return MarkerFit::Damaged;
    if (kind_ == PlannerYear) {
        d.endUnit = MarkerNumber(marker.record(4));
        // Example: the last planner disk must end at 432; an earlier disk whose first unit is 200
        // must end between 200 and 431.
        const bool endFits = d.last() ? d.endUnit == BackupSet::LastEndRecord
                                      : d.endUnit >= startUnit && d.endUnit < BackupSet::LastEndRecord;
        if (!endFits || MarkerNumber(marker.record(5), 4) != year_)
            return MarkerFit::Damaged;
    } else if (!marker.record(4).trimmed().isEmpty()) {
        // Checked only when present; an empty record 4 leaves endUnit 0.
        d.endUnit = MarkerNumber(marker.record(4), kItemCountDigits);
        if (d.endUnit < startUnit)
            return MarkerFit::Damaged;
    }
    d.setStamp = marker.record(BackupMarkerFile::SetStampRecord).trimmed();
    // Disk 1 passes no stamp; each later disk must match it exactly, so two unstamped disks (both
    // empty) also match.
    if (firstStamp && d.setStamp != *firstStamp)
        return MarkerFit::Damaged;
    // out is written only on Fits; on any other result the caller's DiskMarker keeps its contents.
    if (out)
        *out = d;
    return MarkerFit::Fits;
}

QString BackupSet::sourceName() const
{
    return kind_ == ToDoList ? kToDoListName : PlannerYearFileName(year_);
}

std::optional<QList<QByteArray>> BackupSet::readSource(QString *unreadable) const
{
    if (unreadable)
        unreadable->clear();
    // unreadable was cleared above and stays empty on this path, which is what tells a missing
    // file from a failed read.
    const QString path = ProgramFolder::findForRead(sourceName());
    if (path.isEmpty())
        return std::nullopt;
    QList<QByteArray> units;
    if (kind_ == ToDoList) {
        auto reader = SequentialReader::fromPath(path, FileLimits::UserText, unreadable);
        if (!reader)
            return std::nullopt;
        while (!reader->atEnd())
            units.append(itemLine(trimBlanks(reader->readItem())));
        return units;
    }
    const auto bytes = RegularFile::read(path, FileLimits::RecordFile, unreadable);
    if (!bytes)
        return std::nullopt;
    units.reserve(YearRecords);
    for (int r = 0; r < YearRecords; ++r)
        units.append(bytes->mid(qsizetype(r) * YearRecordLength, YearRecordLength).leftJustified(YearRecordLength, '\0'));
    return units;
}

std::optional<QList<QByteArray>> BackupSet::unitsOnDisk(const QByteArray &data, int count) const
{
    QList<QByteArray> units;
    if (kind_ == PlannerYear) {
        // With count 3: 2700 or 3600 bytes pass (the fourth record is dropped), 2000 fails on
        // alignment, 1800 on length.
        if (count < 0 || data.size() < qsizetype(count) * YearRecordLength || data.size() % YearRecordLength != 0)
            return std::nullopt;
        units.reserve(count);
        for (int r = 0; r < count; ++r)
            units.append(data.mid(qsizetype(r) * YearRecordLength, YearRecordLength));
        return units;
    }
    for (qsizetype at = 0; at < data.size();) {
        // An item must open with a quote and ends at the next one, which itemLine guarantees by
        // replacing inner quotes. For "ab" CR LF, close is 3, the unit spans 6 bytes and at moves
        // to 6.
        const qsizetype close = data[at] == '"' ? data.indexOf('"', at + 1) : -1;
        if (close < 0 || data.mid(close + 1, 2) != "\r\n")
            return std::nullopt;
        units.append(data.mid(at, close + 3 - at));
        at = close + 3;
    }
    // Whole lines may still be too few (cut at an item's end) or too many.
    if (count >= 0 && units.size() != count)
        return std::nullopt;
    return units;
}

qint64 BackupSet::liveFileCap() const
{
    return kind_ == ToDoList ? FileLimits::UserText : FileLimits::RecordFile;
}

QString BackupSet::restorePath() const
{
    // Only the To Do list uses a different spelling here from the one sourceName reads.
    return ProgramFolder::pathForWrite(kind_ == ToDoList ? kToDoListNewName : PlannerYearFileName(year_));
}

QByteArray BackupSet::itemLine(const QString &item)
{
    QString text = item;
    // Replaced before encoding, so no quote ends up inside the line and unitsOnDisk finds the true
    // closing quote.
    text.replace(QLatin1Char('"'), QLatin1Char('\''));
    return '"' + Cp1252::encode(text) + "\"\r\n";
}
