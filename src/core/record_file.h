#pragma once
// Random-access files of fixed-length records, numbered from 1. Record n starts at byte
// (n - 1) x the record length. Numbers are little-endian, characters Windows-1252.
//
// Nothing is cached and nothing stays open: every operation opens the file (creating it
// empty when missing, reads included), reads or writes one record in place, and closes it.
// A read gives std::nullopt only when the file cannot be opened or the request is unusable
// (record number below 1, a layout longer than the record); the caller then keeps the value
// it had. Damaged contents never fail a read: they read as the empty value.

#include "core/tagged_value.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

// The widths of the fixed-length text fields of a fixed record, in order.
using FixedLayout = QList<int>;

// A record of fixed-length text fields, held as the bytes the file stores. A field never
// assigned holds bytes of 0, which are not blanks.
class FixedRecord {
public:
    explicit FixedRecord(FixedLayout layout = {});
    // The layout's bytes taken from `bytes`; bytes missing at the end count as 0.
    static FixedRecord fromBytes(const FixedLayout &layout, const QByteArray &bytes);

    const FixedLayout &layout() const { return layout_; }
    int fieldCount() const { return int(layout_.size()); }
    // The field as stored, padding and bytes of 0 included; empty for an index out of range.
    QString field(int index) const;
    // Blank-padded on the right, cut at the field's width.
    void setField(int index, const QString &text);
    const QByteArray &bytes() const { return bytes_; }

    bool operator==(const FixedRecord &o) const = default;

private:
    int offsetOf(int index) const;

    FixedLayout layout_;
    QByteArray bytes_;
};

// The byte encodings of one record's value, apart from the file. `record` is what the file
// holds of the record: at most `length` bytes, fewer when the file ends inside it.
namespace RecordCodec {
QByteArray encodeText(const QString &text);
QByteArray encodeInteger(qint16 value);
// Empty when the value's kind has no encoding (only empty, whole numbers and texts do).
std::optional<QByteArray> encodeTagged(const TaggedValue &value);

QString decodeText(const QByteArray &record, int length);
qint16 decodeInteger(const QByteArray &record, int length);
TaggedValue decodeTagged(const QByteArray &record, int length);
} // namespace RecordCodec

// What became of a write. A value too long for its record is refused: nothing is written and
// the user is never told. A write that failed left the file as it was and says why.
struct WriteResult {
    enum Status { Written, Refused, Failed };
    Status status = Written;
    QString fileName; // as the program names it, for the message
    QString reason;   // the system's, when it failed

    bool failed() const { return status == Failed; }
    explicit operator bool() const { return status == Written; }
};

class RecordFile {
public:
    static constexpr int DefaultRecordLength = 128;
    static constexpr int MaxRecordLength = 32767;

    // A file of the program folder, named without a path and matched without regard to case.
    // A shipped file is read from the content folder until its first write copies it over.
    explicit RecordFile(const QString &name, int recordLength = DefaultRecordLength);
    // A file in another folder (backup disks), matched there without regard to case.
    static RecordFile inFolder(const QString &folder, const QString &name,
                               int recordLength = DefaultRecordLength);

    int recordLength() const { return length_; }
    const QString &fileName() const { return name_; }

    std::optional<QString> ReadTextRecord(int n) const;
    std::optional<qint16> ReadIntegerRecord(int n) const;
    std::optional<TaggedValue> ReadTaggedRecord(int n) const;
    // `unreadable` (when given) says why a file that is there could not be read; it stays empty
    // for a file that was missing, even one that could not be created.
    std::optional<FixedRecord> ReadFixedRecord(int n, const FixedLayout &layout, QString *unreadable = nullptr) const;

    // One record written in place. When the file cannot take it (no room, no permission) the
    // bytes it held are put back and the file keeps its old length.
    WriteResult WriteTextRecord(int n, const QString &text) const;
    WriteResult WriteIntegerRecord(int n, qint16 value) const;
    WriteResult WriteTaggedRecord(int n, const TaggedValue &value) const;
    WriteResult WriteFixedRecord(int n, const FixedRecord &record) const;

    // Several records of one command, all or none: the new file is built from the old one and
    // replaces it whole, so a failure leaves the old file byte-identical. A text too long for
    // its record keeps that record's old value, as a single write would.
    WriteResult WriteTextRecords(const QMap<int, QString> &texts) const;
    WriteResult WriteIntegerRecords(const QMap<int, qint16> &integers) const;
    WriteResult WriteFixedRecords(const QMap<int, FixedRecord> &records) const;

private:
    RecordFile(const QString &folder, const QString &name, int recordLength);
    QString pathForReading() const;
    QString pathForWriting(QString *reason = nullptr) const;
    std::optional<QByteArray> readRecord(int n, QString *unreadable = nullptr) const;
    WriteResult writeRecord(int n, const QByteArray &value) const;
    WriteResult writeRecords(const QMap<int, QByteArray> &values) const;
    WriteResult result(WriteResult::Status status, const QString &reason = {}) const;
    bool usable(int n) const;

    QString folder_; // empty: the program folder
    QString name_;
    int length_;
};
