#include "activities/quotes/hall_of_fame.h"

#include "core/vb.h"
#include "core/record_file.h"

namespace HallOfFame {

Entry Read(const QString &text)
{
    Entry e;
    const qsizetype p = text.indexOf(QLatin1Char('#'));
    if (p < 0)
        return e;
    e.hasHash = true;
    e.name = text.left(p);
    e.accuracyField = text.mid(p + 1, 3);
    e.timeField = text.mid(p + 4);
    e.accuracy = Vb::ToInt(Vb::Int(Vb::Val(e.accuracyField)));
    SplitTime(e.timeField, e.minutes, e.seconds);
    return e;
}

void SplitTime(const QString &time, int &minutes, int &seconds)
{
    const qsizetype colon = time.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        minutes = Vb::ToInt(Vb::Int(Vb::Val(time)));
        seconds = 0;
        return;
    }
    minutes = Vb::ToInt(Vb::Int(Vb::Val(time.left(colon))));
    seconds = Vb::ToInt(Vb::Int(Vb::Val(time.mid(colon + 1, 2))));
}

bool Wins(const Entry &stored, int accuracy, const QString &time)
{
    if (stored.vacant())
        return true;
    int minutes = 0, seconds = 0;
    SplitTime(time, minutes, seconds);
    if (accuracy < stored.accuracy || minutes > stored.minutes)
        return false;
    return minutes != stored.minutes || seconds <= stored.seconds;
}

std::optional<QString> MakeEntry(const QString &answer, const QString &reportAccuracy,
                                 const QString &reportTime)
{
    QString name = answer;
    name.replace(QLatin1Char('#'), QLatin1Char(' '));
    name = name.left(8);
    qsizetype i = 0;
    while (i < name.size() && name.at(i) == QLatin1Char(' '))
        ++i;
    name = name.mid(i).toUpper();
    if (name.isEmpty())
        return std::nullopt;
    const int accuracy = Vb::ToInt(Vb::Int(Vb::Val(reportAccuracy)));
    return name + QLatin1Char('#') + QString::number(accuracy).rightJustified(3, QLatin1Char(' '))
           + reportTime;
}

QString ReadRecord(int record)
{
    const RecordFile file(FileName, RecordLength);
    return file.ReadTextRecord(record).value_or(QString());
}

namespace {

// The text value followed by bytes of 0 to the record's end, so that every record written
// fills its 40 bytes and the file grows by whole records; nullopt when the text cannot fit.
std::optional<FixedRecord> wholeRecord(const QString &text)
{
    QByteArray bytes = RecordCodec::encodeText(text);
    if (bytes.size() > RecordLength)
        return std::nullopt;
    bytes.append(QByteArray(RecordLength - bytes.size(), '\0'));
    return FixedRecord::fromBytes({RecordLength}, bytes);
}

} // namespace

WriteResult WriteRecord(int record, const QString &text)
{
    const RecordFile file(FileName, RecordLength);
    const auto whole = wholeRecord(text);
    if (!whole)
        return WriteResult{WriteResult::Refused, file.fileName(), {}};
    return file.WriteFixedRecord(record, *whole);
}

WriteResult ClearAll()
{
    // All or none: a failure half-way must not leave a partly cleared list.
    QMap<int, FixedRecord> cleared;
    for (int r = 1; r <= RecordCount; ++r)
        cleared.insert(r, *wholeRecord(ClearedEntry));
    return RecordFile(FileName, RecordLength).WriteFixedRecords(cleared);
}

QList<Row> Rows()
{
    QList<Row> rows;
    const RecordFile file(FileName, RecordLength);
    int k = 1;
    for (int q = 1; q <= 42; ++q) {
        for (int w = 1; w <= 4; ++w, ++k) {
            const Entry e = Read(file.ReadTextRecord(k).value_or(QString()));
            if (!e.hasHash || e.name.trimmed().isEmpty())
                continue;
            rows << Row{q, w, e.name, e.accuracyField + QLatin1Char('%'), e.timeField};
        }
    }
    return rows;
}

} // namespace HallOfFame
