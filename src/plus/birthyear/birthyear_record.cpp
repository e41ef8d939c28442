#include "plus/birthyear/birthyear_record.h"

#include "core/vb.h"

namespace BirthyearRecord {

namespace {

constexpr int FillerLength = 100;
const FixedLayout kLayout{TextLength, TextLength, FillerLength};

RecordFile textFile()
{
    return RecordFile(TextFileName, 2 * TextLength + FillerLength);
}

bool inRange(int year)
{
    return year >= FirstYear && year <= LastYear;
}

} // namespace

std::optional<int> ParseYear(const QString &text)
{
    const double value = Vb::Val(text);
    if (value < FirstYear || value > LastYear)
        return std::nullopt;
    return int(Vb::Round(value));
}

QString ProgramText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return text;
}

QString TextFromField(const QString &field)
{
    // A zero does not end the text here, though trailing ones are none: it reads as a blank. A
    // never-written field still reads empty, and the text after a zero an older save left (no box
    // lets one in now) stays, so the next save does not lose it.
    QString text = field;
    text.replace(QChar(0), u' ');
    text = ProgramText(Vb::RTrim(text));
    // A lone CR or LF takes one byte here but two once saved: what would then no longer fit the
    // field is left out now, not cut unseen by the save.
    int stored = StoredLength(text);
    while (stored > TextLength) {
        stored -= text.back() == QLatin1Char('\r') ? 2 : 1;
        text.chop(1);
    }
    return Vb::RTrim(text);
}

QString FieldFromText(const QString &text)
{
    return ProgramText(text).replace(QLatin1String("\r"), QLatin1String("\r\n"));
}

int StoredLength(const QString &text)
{
    return int(FieldFromText(text).size());
}

YearTexts ReadYearTexts(int year, QString *unreadable)
{
    if (!inRange(year))
        return {};
    const std::optional<FixedRecord> record = textFile().ReadFixedRecord(year - FirstYear + 1, kLayout, unreadable);
    if (!record)
        return {};
    return {TextFromField(record->field(0)), TextFromField(record->field(1))};
}

WriteResult WriteYearTexts(int year, const YearTexts &texts)
{
    if (!inRange(year))
        return {WriteResult::Refused, TextFileName, {}};
    FixedRecord record(kLayout);
    record.setField(0, FieldFromText(texts.serious));
    record.setField(1, FieldFromText(texts.lighter));
    record.setField(2, QString());
    return textFile().WriteFixedRecord(year - FirstYear + 1, record);
}

} // namespace BirthyearRecord
