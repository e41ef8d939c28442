// The backup marker reader from arbitrary bytes: every record stays inside its 30 bytes, what
// was read encodes back to the same texts, and the restore's check of a disk never accepts a
// marker whose numbers do not hold together, nor a later disk of another backup or year. The
// first byte picks the set and the disk asked for.
#include "fuzz_support.h"
#include "utilities/backup/backup_set.h"

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const BackupMarkerFile marker = BackupMarkerFile::decode(bytes);
    for (int n = 1; n <= BackupMarkerFile::RecordCount; ++n) {
        require(marker.record(n).size() <= BackupMarkerFile::RecordLength - 2);
        const int number = MarkerNumber(marker.record(n));
        require(number >= 0 && number <= 999);
    }
    require(BackupMarkerFile::decode(marker.encode()).sameTexts(marker));
    require(marker.encode().size() <= BackupMarkerFile::RecordCount * BackupMarkerFile::RecordLength);

    const int expected = data[0] % 4 + 1;
    const int startUnit = data[0] / 4 + 1; // 1 to 64
    const BackupSet set = data[0] & 1 ? BackupSet::toDoList() : BackupSet::plannerYear(2013);
    // Disk 1 sets the stamp the later disks must carry.
    const std::optional<QString> firstStamp =
        expected > 1 ? std::optional<QString>(QStringLiteral("2026-03-14 10:30:00")) : std::nullopt;
    BackupSet::DiskMarker disk;
    if (set.checkMarker(marker, expected, startUnit, firstStamp, &disk) == BackupSet::MarkerFit::Fits) {
        require(disk.disk == expected);
        require(!firstStamp || disk.setStamp == *firstStamp);
        require(disk.next == disk.disk || disk.next == disk.disk + 1);
        if (set.kind() == BackupSet::PlannerYear)
            require(disk.endUnit >= startUnit && disk.endUnit <= BackupSet::YearRecords + 1
                    && (!disk.last() || disk.endUnit == BackupSet::YearRecords + 1)
                    && MarkerNumber(marker.record(5), 4) == set.year());
    }
    return 0;
}
