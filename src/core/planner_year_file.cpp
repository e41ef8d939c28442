#include "core/planner_year_file.h"

#include "core/vb.h"

namespace {

constexpr int FlagField = 2 * PlannerDayRecord::Slots;

bool validSlot(int slot) { return slot >= 1 && slot <= PlannerDayRecord::Slots; }

} // namespace

QString PlannerYearFileName(int year)
{
    return Vb::Str(year) + QStringLiteral(".Cal");
}

RecordFile PlannerYearFile(int year)
{
    return RecordFile(PlannerYearFileName(year), PlannerDayRecord::RecordLength);
}

int PlannerDayKey(int month, int day)
{
    if (month >= 1 && month <= 9)
        return 10 * day + month;
    switch (month) {
    case 10: return 320 + day;
    case 11: return 360 + day;
    case 12: return 400 + day;
    default: return 0;
    }
}

int PlannerDayKey(const QDate &date)
{
    return date.isValid() ? PlannerDayKey(date.month(), date.day()) : 0;
}

const FixedLayout &PlannerDayRecord::layout()
{
    static const FixedLayout fields = [] {
        FixedLayout l;
        l.insert(0, Slots, TimeWidth);
        l.insert(Slots, Slots, EntryWidth);
        l.append(FlagWidth);
        l.append(FillerWidth);
        return l;
    }();
    return fields;
}

PlannerDayRecord::PlannerDayRecord() : fields_(layout()) {}

PlannerDayRecord::PlannerDayRecord(FixedRecord fields)
    : fields_(fields.layout() == layout() ? std::move(fields) : FixedRecord(layout()))
{
}

QString PlannerDayRecord::time(int slot) const
{
    return validSlot(slot) ? Vb::RTrim(fields_.field(slot - 1)) : QString();
}

QString PlannerDayRecord::entry(int slot) const
{
    return validSlot(slot) ? Vb::RTrim(fields_.field(Slots + slot - 1)) : QString();
}

QString PlannerDayRecord::flag() const
{
    return Vb::RTrim(fields_.field(FlagField));
}

void PlannerDayRecord::setTime(int slot, const QString &text)
{
    if (validSlot(slot))
        fields_.setField(slot - 1, text);
}

void PlannerDayRecord::setEntry(int slot, const QString &text)
{
    if (validSlot(slot))
        fields_.setField(Slots + slot - 1, text);
}

void PlannerDayRecord::markSaved()
{
    fields_.setField(FlagField, QStringLiteral("Full"));
}

std::optional<PlannerDayRecord> ReadPlannerDay(int year, int key, QString *unreadable)
{
    const auto fields = PlannerYearFile(year).ReadFixedRecord(key, PlannerDayRecord::layout(), unreadable);
    if (!fields)
        return std::nullopt;
    return PlannerDayRecord(*fields);
}

WriteResult WritePlannerDay(int year, int key, const PlannerDayRecord &day)
{
    return PlannerYearFile(year).WriteFixedRecord(key, day.fields());
}
