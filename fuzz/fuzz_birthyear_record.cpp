// The Birthyear texts file on arbitrary bytes: a year's record reads as two texts that fit their
// fields once saved, their line breaks as single CRs, and a year written back reads as the very
// texts written. The first two bytes pick the year, also outside 1900 to 2025.
#include "fuzz_support.h"
#include "plus/birthyear/birthyear_record.h"

using namespace BirthyearRecord;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const int year = FirstYear - 2 + (data[0] | data[1] << 8) % (LastYear - FirstYear + 5);
    fuzz::writeProgramFile(TextFileName, fuzz::bytesOf(data + 2, size - 2));
    const YearTexts texts = ReadYearTexts(year);
    const bool inRange = year >= FirstYear && year <= LastYear;
    fuzz::require(inRange || texts == YearTexts{});
    for (const QString &text : {texts.serious, texts.lighter}) {
        fuzz::require(StoredLength(text) <= TextLength && !text.contains(QChar(0)));
        fuzz::require(!text.endsWith(QLatin1Char(' ')) && !text.contains(QLatin1Char('\n')));
    }
    // Every text read fits its field once saved, line breaks as CR LF, and reads back as itself.
    fuzz::require(bool(WriteYearTexts(year, texts)) == inRange);
    fuzz::require(ReadYearTexts(year) == texts);
    return 0;
}
