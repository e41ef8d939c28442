// Hall of fame records and times on arbitrary text: the parts of a record are its own
// characters, times split into whole numbers, and comparing a round with it always answers.
#include "activities/quotes/hall_of_fame.h"
#include "fuzz_support.h"
#include "core/cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = Cp1252::decode(fuzz::bytesOf(data, size));
    const HallOfFame::Entry e = HallOfFame::Read(text);
    if (e.hasHash) {
        fuzz::require(text.startsWith(e.name + QLatin1Char('#')));
        fuzz::require(e.accuracyField.size() <= 3);
        fuzz::require(e.name.size() + 1 + e.accuracyField.size() + e.timeField.size() == text.size());
    }
    int minutes = -1, seconds = -1;
    HallOfFame::SplitTime(text, minutes, seconds);
    HallOfFame::Wins(e, e.accuracy, text);
    HallOfFame::Wins(e, 100, QStringLiteral("0:01"));
    if (const auto entry = HallOfFame::MakeEntry(text, text.left(3), text.mid(3)))
        fuzz::require(!entry->isEmpty() && HallOfFame::Read(*entry).hasHash);
    return 0;
}
