// The data file of a backup disk on arbitrary bytes, as the restore reads it (the first byte
// picks the records the marker promises): a disk is taken only whole — the year's records are
// whole records of the file, the To Do items whole quoted lines that give back every byte — and
// anything cut short is refused.
#include "fuzz_support.h"
#include "utilities/backup/backup_set.h"

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes = fuzz::bytesOf(data + 1, size - 1);

    const int count = data[0] % 8 - 1; // -1 to 6 records
    const auto records = BackupSet::plannerYear(2013).unitsOnDisk(bytes, count);
    const bool holds = count >= 0 && bytes.size() >= qsizetype(count) * BackupSet::YearRecordLength
                       && bytes.size() % BackupSet::YearRecordLength == 0;
    require(records.has_value() == holds);
    if (records) {
        require(records->size() == count);
        for (int r = 0; r < count; ++r)
            require(records->at(r)
                    == bytes.mid(qsizetype(r) * BackupSet::YearRecordLength, BackupSet::YearRecordLength));
    }

    const BackupSet toDo = BackupSet::toDoList();
    if (const auto items = toDo.unitsOnDisk(bytes, count)) {
        for (const QByteArray &line : *items)
            require(line.startsWith('"') && line.endsWith("\"\r\n") && line.count('"') == 2);
        require(items->join() == bytes);
    }
    return 0;
}
