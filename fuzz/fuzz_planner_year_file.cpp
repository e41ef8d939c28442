// A planner year file on arbitrary bytes: every day's record reads within its 900 bytes, its
// texts no longer than their fields, and and reading never fails on what the file holds.
#include "fuzz_support.h"
#include "core/planner_year_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::writeProgramFile(PlannerYearFileName(2026), fuzz::bytesOf(data, size));
    const RecordFile file = PlannerYearFile(2026);
    const QDate days[] = {QDate(2026, 1, 1), QDate(2026, 2, 28), QDate(2026, 10, 31), QDate(2026, 12, 31)};
    for (const QDate &day : days) {
        const auto fields = file.ReadFixedRecord(PlannerDayKey(day), PlannerDayRecord::layout());
        fuzz::require(fields.has_value());
        const PlannerDayRecord record(*fields);
        for (int slot = 1; slot <= PlannerDayRecord::Slots; ++slot) {
            fuzz::require(record.time(slot).size() <= PlannerDayRecord::TimeWidth);
            fuzz::require(record.entry(slot).size() <= PlannerDayRecord::EntryWidth);
        }
        fuzz::require(record.flag().size() <= PlannerDayRecord::FlagWidth);
    }
    return 0;
}
