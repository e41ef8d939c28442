/*
 * Holds the seven text records of a marker, encodes each at its fixed 30-byte slot through
 * RecordCodec, rebuilds records from any byte array, compares them and reads number fields.
 */
#include "utilities/backup/backup_marker.h"

#include "core/record_file.h"

#include <algorithm>

QString BackupMarkerFile::record(int n) const
{
    // An index outside 1 to 7 reads as empty, like an unwritten record.
    if (n < 1 || n > RecordCount)
        return {};
    return records_[n - 1].value_or(QString());
}

void BackupMarkerFile::setRecord(int n, const QString &text)
{
    // A text too long for a slot, or a bad index, is ignored and leaves the record as it was.
    if (n >= 1 && n <= RecordCount && RecordCodec::encodeText(text).size() <= RecordLength)
        records_[n - 1] = text;
}

QByteArray BackupMarkerFile::encode() const
{
    QByteArray out;
    for (int i = 0; i < RecordCount; ++i) {
        if (!records_[i])
            continue;
        const QByteArray value = RecordCodec::encodeText(*records_[i]);
        // Records before it that were never written are bytes of 0.
        out.resize(qsizetype(i) * RecordLength, '\0');
        out.append(value);
    }
    return out;
}

BackupMarkerFile BackupMarkerFile::decode(const QByteArray &bytes)
{
    BackupMarkerFile m;
    for (int i = 0; i < RecordCount; ++i) {
        const qsizetype at = qsizetype(i) * RecordLength;
        // Bytes that end early leave the remaining records unwritten.
        if (at >= bytes.size())
            break;
        m.records_[i] = RecordCodec::decodeText(bytes.mid(at, RecordLength), RecordLength);
    }
    return m;
}

bool BackupMarkerFile::sameTexts(const BackupMarkerFile &other) const
{
    for (int n = 1; n <= RecordCount; ++n)
        if (record(n) != other.record(n))
            return false;
    return true;
}

int MarkerNumber(const QString &text, int maxDigits)
{
    const QString digits = text.trimmed();
    // The limit of 9 keeps toInt within int range; " 12 " gives 12, while "1a" or "1234" (three
    // digits allowed) give 0.
    if (digits.isEmpty() || digits.size() > std::min(maxDigits, 9))
        return 0;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    return digits.toInt();
}
