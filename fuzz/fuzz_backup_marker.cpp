// The backup marker reader from arbitrary bytes: every record stays inside its 30 bytes, what
// was read encodes back to the same texts, and the restore's check of a disk never accepts a
// marker whose numbers do not hold together. The first byte picks the set and the disk asked for.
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
    BackupSet::DiskMarker disk;
    if (set.checkMarker(marker, expected, startUnit, &disk) == BackupSet::MarkerFit::Fits) {
        require(disk.disk == expected);
        require(disk.next == disk.disk || disk.next == disk.disk + 1);
        if (set.kind() == BackupSet::PlannerYear)
            require(disk.endUnit >= startUnit && disk.endUnit <= BackupSet::YearRecords + 1
                    && (!disk.last() || disk.endUnit == BackupSet::YearRecords + 1));
    }
    return 0;
}
