#pragma once
// The hall of fame file "QuotHof.Fil": 168 records of 40 bytes, one per quote and words-per-box
// setting, each a name, "#", a three-character accuracy and a time.

#include "core/record_file.h"

#include <QList>
#include <QString>
#include <optional>

namespace HallOfFame {

inline constexpr int RecordLength = 40;
inline constexpr int RecordCount = 168;
inline const QString FileName = QStringLiteral("QuotHof.Fil");
inline const QString ClearedEntry = QStringLiteral(" #       ");

inline int RecordFor(int quote, int wordsPerBox) { return (quote - 1) * 4 + wordsPerBox; }

struct Entry {
    bool hasHash = false;
    QString name;          // the text before "#"
    QString accuracyField; // the three characters after it
    QString timeField;     // the text after the accuracy field
    int accuracy = 0;
    int minutes = 0;
    int seconds = 0;
    // Never written, past the end of the file, or cleared: any qualifying round takes it.
    bool vacant() const { return !hasHash || accuracyField == QLatin1String("   "); }
};

Entry Read(const QString &text);
// Minutes are the number before ":", seconds the two digits after it.
void SplitTime(const QString &time, int &minutes, int &seconds);
// Whether a round of `accuracy` per cent in `time` takes the record from `stored`.
bool Wins(const Entry &stored, int accuracy, const QString &time);
// The record's new text from the user's answer, or nothing when the name comes out empty.
std::optional<QString> MakeEntry(const QString &answer, const QString &reportAccuracy,
                                 const QString &reportTime);

// File access. A write that failed says so; the window reports it. Clearing writes every
// record or none.
QString ReadRecord(int record);
WriteResult WriteRecord(int record, const QString &text);
WriteResult ClearAll();

struct Row {
    int quote = 0;
    int words = 0;
    QString name;
    QString accuracy;
    QString time;
};
// Every entry with a name, in record order.
QList<Row> Rows();

} // namespace HallOfFame
