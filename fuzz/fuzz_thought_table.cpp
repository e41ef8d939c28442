// The thought files on arbitrary bytes, read as General (one thought an item) and as Humorous
// (pairs): the tables stay within their capacities and a whole cycle of draws shows each
// thought once.
#include "fuzz_support.h"
#include "plus/thoughts/thought_table.h"
#include "core/sequential_file.h"

#include <QSet>

namespace {
void drawCycle(ThoughtTable &table, const QByteArray &bytes)
{
    QSet<int> shown;
    // The input's bytes, then a simple generator: a constant once they ran out made every draw
    // spend its whole retry bound, and a run did a few dozen inputs in ten minutes.
    qsizetype at = 0;
    quint32 state = quint32(bytes.size());
    const auto uniform = [&] {
        if (at < bytes.size())
            return quint8(bytes[at++]) / 256.0;
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1u << 24);
    };
    for (int i = 0; i < table.ThoughtCount; ++i) {
        table.draw(uniform);
        fuzz::require(table.CurrentThought >= 1 && table.CurrentThought <= table.ThoughtCount);
        fuzz::require(!shown.contains(table.CurrentThought));
        shown.insert(table.CurrentThought);
    }
    fuzz::require(table.cycleComplete());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    ThoughtTable general;
    SequentialReader one(bytes);
    general.readGeneral(one);
    fuzz::require(general.ThoughtCount >= 0 && general.ThoughtCount <= ThoughtTable::MaxThoughts);
    drawCycle(general, bytes);

    ThoughtTable humorous;
    SequentialReader two(bytes);
    humorous.readHumorous(two);
    fuzz::require(humorous.ThoughtCount >= 0 && humorous.ThoughtCount <= ThoughtTable::MaxPairs);
    drawCycle(humorous, bytes);
    return 0;
}
