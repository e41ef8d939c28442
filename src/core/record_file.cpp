#include "core/record_file.h"

#include "core/cp1252.h"
#include "core/program_folder.h"
#include "core/regular_file.h"
#include "core/whole_file.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <numeric>

namespace {

enum Tag : quint16 { TagEmpty = 0, TagWholeNumber = 3, TagText = 8 };

quint16 u16At(const QByteArray &b, qsizetype at)
{
    // Bytes the file does not have count as 0.
    const auto byte = [&](qsizetype i) { return i < b.size() ? quint8(b[i]) : quint8(0); };
    return quint16(byte(at) | (byte(at + 1) << 8));
}

void appendU16(QByteArray &out, quint16 v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

// A text (2-byte length, characters) starting at `at`; none when it runs past the record's
// end or past the end of the file.
std::optional<QString> textAt(const QByteArray &record, int length, qsizetype at)
{
    const qsizetype n = u16At(record, at);
    const qsizetype end = at + 2 + n;
    if (end > length || (n > 0 && end > record.size()))
        return std::nullopt;
    return Cp1252::decode(record.mid(at + 2, n));
}

int layoutSize(const FixedLayout &layout)
{
    return std::accumulate(layout.begin(), layout.end(), 0);
}

bool validLayout(const FixedLayout &layout)
{
    return std::all_of(layout.begin(), layout.end(), [](int w) { return w >= 0; })
        && layoutSize(layout) <= RecordFile::MaxRecordLength;
}

} // namespace

// ---------------------------------------------------------------- FixedRecord

FixedRecord::FixedRecord(FixedLayout layout)
    : layout_(validLayout(layout) ? std::move(layout) : FixedLayout{}),
      bytes_(layoutSize(layout_), '\0')
{
}

FixedRecord FixedRecord::fromBytes(const FixedLayout &layout, const QByteArray &bytes)
{
    FixedRecord r(layout);
    const qsizetype n = qMin(bytes.size(), r.bytes_.size());
    std::copy_n(bytes.constData(), n, r.bytes_.data());
    return r;
}

int FixedRecord::offsetOf(int index) const
{
    return std::accumulate(layout_.begin(), layout_.begin() + index, 0);
}

QString FixedRecord::field(int index) const
{
    if (index < 0 || index >= fieldCount())
        return {};
    return Cp1252::decode(bytes_.mid(offsetOf(index), layout_[index]));
}

void FixedRecord::setField(int index, const QString &text)
{
    if (index < 0 || index >= fieldCount())
        return;
    const int width = layout_[index];
    QByteArray value = Cp1252::encode(text).left(width);
    value.append(width - value.size(), ' ');
    bytes_.replace(offsetOf(index), width, value);
}

// ---------------------------------------------------------------- RecordCodec

namespace RecordCodec {

QByteArray encodeText(const QString &text)
{
    const QByteArray chars = Cp1252::encode(text);
    QByteArray out;
    // A text longer than any record gets a length no record accepts, so the write is refused.
    appendU16(out, quint16(qMin<qsizetype>(chars.size(), 0xFFFF)));
    out.append(chars);
    return out;
}

QByteArray encodeInteger(qint16 value)
{
    QByteArray out;
    appendU16(out, quint16(value));
    return out;
}

std::optional<QByteArray> encodeTagged(const TaggedValue &value)
{
    QByteArray out;
    switch (value.kind()) {
    case TaggedValue::Kind::Empty:
        appendU16(out, TagEmpty);
        return out;
    case TaggedValue::Kind::Integer: {
        appendU16(out, TagWholeNumber);
        const auto v = quint32(value.toInt());
        appendU16(out, quint16(v & 0xFFFF));
        appendU16(out, quint16(v >> 16));
        return out;
    }
    case TaggedValue::Kind::Text:
        appendU16(out, TagText);
        out.append(encodeText(value.toText()));
        return out;
    case TaggedValue::Kind::Double:
    case TaggedValue::Kind::Boolean:
        break;
    }
    return std::nullopt;
}

QString decodeText(const QByteArray &record, int length)
{
    return textAt(record, length, 0).value_or(QString());
}

qint16 decodeInteger(const QByteArray &record, int length)
{
    return length < 2 ? 0 : qint16(u16At(record, 0));
}

TaggedValue decodeTagged(const QByteArray &record, int length)
{
    if (length < 2)
        return {};
    switch (u16At(record, 0)) {
    case TagWholeNumber:
        if (length < 6 || record.size() < 6)
            return {};
        return TaggedValue(qint32(quint32(u16At(record, 2)) | (quint32(u16At(record, 4)) << 16)));
    case TagText: {
        const auto text = textAt(record, length, 2);
        return text ? TaggedValue(*text) : TaggedValue();
    }
    default:
        return {};
    }
}

} // namespace RecordCodec

// ---------------------------------------------------------------- RecordFile

RecordFile::RecordFile(const QString &name, int recordLength) : RecordFile(QString(), name, recordLength) {}

RecordFile::RecordFile(const QString &folder, const QString &name, int recordLength)
    : folder_(folder), name_(name), length_(recordLength)
{
}

RecordFile RecordFile::inFolder(const QString &folder, const QString &name, int recordLength)
{
    return RecordFile(folder.isEmpty() ? QStringLiteral(".") : folder, name, recordLength);
}

QString RecordFile::pathForReading() const
{
    if (folder_.isEmpty())
        return ProgramFolder::findForRead(name_);
    return ProgramFolder::findInFolder(folder_, name_);
}

QString RecordFile::pathForWriting(QString *reason) const
{
    if (folder_.isEmpty())
        return ProgramFolder::pathForWrite(name_, reason);
    if (!ProgramFolder::isBareName(name_))
        return {};
    const QString existing = ProgramFolder::findInFolder(folder_, name_);
    return existing.isEmpty() ? QDir(folder_).filePath(name_) : existing;
}

bool RecordFile::usable(int n) const
{
    return n >= 1 && length_ >= 1 && length_ <= MaxRecordLength;
}

std::optional<QByteArray> RecordFile::readRecord(int n, QString *unreadable) const
{
    if (!usable(n))
        return std::nullopt;
    QString path = pathForReading();
    // The first access creates the file, reads included.
    const bool create = path.isEmpty();
    if (create)
        path = pathForWriting();
    QFile file;
    QString why;
    if (!RegularFile::open(file, path, create ? QIODevice::ReadWrite : QIODevice::ReadOnly, FileLimits::RecordFile,
                           &why)) {
        // A file that was not there held nothing to lose.
        if (unreadable && !create)
            *unreadable = why;
        return std::nullopt;
    }
    const auto failed = [&]() -> std::optional<QByteArray> {
        if (unreadable)
            *unreadable = file.errorString();
        return std::nullopt;
    };
    const qint64 offset = qint64(n - 1) * length_;
    if (offset >= file.size())
        return QByteArray();
    if (!file.seek(offset))
        return failed();
    QByteArray bytes = file.read(length_);
    if (file.error() != QFileDevice::NoError)
        return failed();
    return bytes;
}

WriteResult RecordFile::result(WriteResult::Status status, const QString &reason) const
{
    return {status, name_, reason};
}

WriteResult RecordFile::writeRecord(int n, const QByteArray &value) const
{
    if (!usable(n) || value.size() > length_)
        return result(WriteResult::Refused);
    QString why;
    const QString path = pathForWriting(&why);
    if (path.isEmpty())
        return result(WriteResult::Failed, why.isEmpty() ? QStringLiteral("No file name.") : why);
    // Unbuffered, so a write that fails does so here and not later in a close.
    QFile file;
    if (!RegularFile::open(file, path, QIODevice::ReadWrite | QIODevice::Unbuffered, FileLimits::RecordFile, &why))
        return result(WriteResult::Failed, why);
    const qint64 oldSize = file.size();
    const qint64 offset = qint64(n - 1) * length_;
    // What the record holds now, to put back if the write fails partway.
    QByteArray old;
    if (offset < oldSize) {
        if (!file.seek(offset))
            return result(WriteResult::Failed, file.errorString());
        old = file.read(value.size());
    }
    // A gap opened before the record is filled with bytes of 0 (resize guarantees that; a
    // seek past the end does not).
    errno = 0;
    if ((oldSize >= offset || file.resize(offset)) && file.seek(offset) && file.write(value) == value.size())
        return result(WriteResult::Written);
    const QString reason = FileFailureReason(file);
    // Put back what the record held and drop whatever the write added at the end.
    if (!old.isEmpty() && file.seek(offset))
        file.write(old);
    file.resize(oldSize);
    return result(WriteResult::Failed, reason);
}

WriteResult RecordFile::writeRecords(const QMap<int, QByteArray> &values) const
{
    for (auto it = values.begin(); it != values.end(); ++it)
        if (!usable(it.key()))
            return result(WriteResult::Refused);
    const QString readPath = pathForReading();
    QByteArray bytes;
    if (!readPath.isEmpty()) {
        QString why;
        auto old = RegularFile::read(readPath, FileLimits::RecordFile, &why);
        if (!old)
            return result(WriteResult::Failed, why);
        bytes = std::move(*old);
    }
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QByteArray &value = it.value();
        if (value.size() > length_)
            continue;
        const qint64 offset = qint64(it.key() - 1) * length_;
        if (bytes.size() < offset + value.size())
            bytes.resize(offset + value.size(), '\0');
        bytes.replace(offset, value.size(), value);
    }
    QString reason;
    const QString path = pathForWriting(&reason);
    if (path.isEmpty() && !reason.isEmpty())
        return result(WriteResult::Failed, reason);
    if (!SaveWholeFile(path, bytes, &reason))
        return result(WriteResult::Failed, reason);
    return result(WriteResult::Written);
}

WriteResult RecordFile::WriteTextRecords(const QMap<int, QString> &texts) const
{
    QMap<int, QByteArray> values;
    for (auto it = texts.begin(); it != texts.end(); ++it)
        values.insert(it.key(), RecordCodec::encodeText(it.value()));
    return writeRecords(values);
}

WriteResult RecordFile::WriteIntegerRecords(const QMap<int, qint16> &integers) const
{
    QMap<int, QByteArray> values;
    for (auto it = integers.begin(); it != integers.end(); ++it)
        values.insert(it.key(), RecordCodec::encodeInteger(it.value()));
    return writeRecords(values);
}

WriteResult RecordFile::WriteFixedRecords(const QMap<int, FixedRecord> &records) const
{
    QMap<int, QByteArray> values;
    for (auto it = records.begin(); it != records.end(); ++it)
        values.insert(it.key(), it.value().bytes());
    return writeRecords(values);
}

std::optional<QString> RecordFile::ReadTextRecord(int n) const
{
    const auto record = readRecord(n);
    if (!record)
        return std::nullopt;
    return RecordCodec::decodeText(*record, length_);
}

std::optional<qint16> RecordFile::ReadIntegerRecord(int n) const
{
    const auto record = readRecord(n);
    if (!record)
        return std::nullopt;
    return RecordCodec::decodeInteger(*record, length_);
}

std::optional<TaggedValue> RecordFile::ReadTaggedRecord(int n) const
{
    const auto record = readRecord(n);
    if (!record)
        return std::nullopt;
    return RecordCodec::decodeTagged(*record, length_);
}

std::optional<FixedRecord> RecordFile::ReadFixedRecord(int n, const FixedLayout &layout, QString *unreadable) const
{
    if (!validLayout(layout) || layoutSize(layout) > length_)
        return std::nullopt;
    const auto record = readRecord(n, unreadable);
    if (!record)
        return std::nullopt;
    return FixedRecord::fromBytes(layout, *record);
}

WriteResult RecordFile::WriteTextRecord(int n, const QString &text) const
{
    return writeRecord(n, RecordCodec::encodeText(text));
}

WriteResult RecordFile::WriteIntegerRecord(int n, qint16 value) const
{
    return writeRecord(n, RecordCodec::encodeInteger(value));
}

WriteResult RecordFile::WriteTaggedRecord(int n, const TaggedValue &value) const
{
    const auto bytes = RecordCodec::encodeTagged(value);
    return bytes ? writeRecord(n, *bytes) : result(WriteResult::Refused);
}

WriteResult RecordFile::WriteFixedRecord(int n, const FixedRecord &record) const
{
    return writeRecord(n, record.bytes());
}
