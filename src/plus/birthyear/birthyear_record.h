#pragma once
// The Birthyear texts file "Bhday1.FIL": one 1100-byte record per year from 1900 to 2025, the
// serious text, the lighter text (500 characters each, blank-padded) and 100 bytes of filler.
// Inside the program a line break is a single CR; in the file it is CR LF and counts as two
// characters. Also the reading of a year typed in the year box, and the edit box's count.

#include "core/record_file.h"

#include <QString>
#include <optional>

namespace BirthyearRecord {

inline constexpr int FirstYear = 1900;
inline constexpr int LastYear = 2025;
inline constexpr int TextLength = 500;
inline const QString TextFileName = QStringLiteral("Bhday1.FIL");

struct YearTexts {
    QString serious;
    QString lighter;
    bool operator==(const YearTexts &) const = default;
};

// The year a text names: its leading number (as the year box reads it, blanks and letters after
// it ignored), rounded half to even, when that number lies from 1900 to 2025; none otherwise.
std::optional<int> ParseYear(const QString &text);

// Every line break of a text as the program's CR: a CR LF, a lone CR and a lone LF are one break
// each, as the reading panel shows them, so that the next save writes each as CR LF.
QString ProgramText(QString text);
// A stored field as the program holds it: a byte of 0 as a blank, without its trailing blanks,
// its line breaks as CR (ProgramText), and no more than the field holds again when it is saved.
QString TextFromField(const QString &field);
// A text as the file stores it: CR as CR LF (the caller pads and cuts it to its field).
QString FieldFromText(const QString &text);
// The characters a text takes in the file, a line break counting two.
int StoredLength(const QString &text);

// Year y is record y - 1899. A record past the end of the file, or one that cannot be read,
// reads as two empty texts; a missing file is created empty. Nothing is ever written by a read.
// `unreadable` (when given) says why a file that is there could not be read.
YearTexts ReadYearTexts(int year, QString *unreadable = nullptr);
// Writes the year's record whole, in place; refused for a year outside 1900 to 2025.
WriteResult WriteYearTexts(int year, const YearTexts &texts);

} // namespace BirthyearRecord
