#pragma once
// The marker file on every backup disk: seven records of 30 bytes, each holding one text (set
// name, this disk, the next disk, the end record, the year, the format tag, the set stamp).

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

class BackupMarkerFile {
public:
    static constexpr int RecordLength = 30;
    static constexpr int RecordCount = 7;
    // When the backup began, the same on each of its disks: a disk of another backup differs.
    static constexpr int SetStampRecord = 7;

    // Records 1 to 7; a record never written reads as empty.
    QString record(int n) const;
    // A text longer than a record takes (28 characters) is not written, as in any record file.
    void setRecord(int n, const QString &text);

    // Each written record at its place, gaps of 0 bytes, the file ending after the last
    // written record, as record-by-record writes leave it.
    QByteArray encode() const;
    // Whatever the bytes hold: a record cut short or claiming more than its room reads empty.
    static BackupMarkerFile decode(const QByteArray &bytes);

    // The same texts in every record (a record not written and an empty one alike).
    bool sameTexts(const BackupMarkerFile &other) const;

private:
    std::array<std::optional<QString>, RecordCount> records_;
};

// A number field of a marker: digits with blanks around them, at most `maxDigits` of them (a
// disk number has up to three); 0 for anything else.
int MarkerNumber(const QString &text, int maxDigits = 3);
