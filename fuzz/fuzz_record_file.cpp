// Record decoding from arbitrary bytes: every read stays inside its record, and whatever
// decodes as a value encodes back to the very bytes it came from.
#include "fuzz_support.h"
#include "core/record_file.h"

namespace {

using fuzz::require;

// The leading bytes of a record, counting bytes past the end of the file as 0.
QByteArray head(const QByteArray &record, qsizetype n)
{
    return record.left(n).leftJustified(n, '\0');
}

void checkDecoders(const QByteArray &record, int length)
{
    const QString text = RecordCodec::decodeText(record, length);
    require(text.isEmpty() || text.size() + 2 <= length);
    if (!text.isEmpty())
        require(RecordCodec::encodeText(text) == head(record, 2 + text.size()));

    const qint16 integer = RecordCodec::decodeInteger(record, length);
    if (integer != 0)
        require(RecordCodec::encodeInteger(integer) == head(record, 2));

    const TaggedValue tagged = RecordCodec::decodeTagged(record, length);
    if (!tagged.isEmpty()) {
        const auto bytes = RecordCodec::encodeTagged(tagged);
        require(bytes && bytes->size() <= length && *bytes == head(record, bytes->size()));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    static const int lengths[] = {1, 2, 3, 4, 5, 6, 7, 10, 20, 30, 40, 128, 900, 1100};
    const int length = lengths[data[0] % std::size(lengths)];
    const QByteArray rest(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));

    // The first record as the decoders see it: whole, or cut short by the end of the file.
    checkDecoders(rest.left(length), length);

    // A fixed layout taken from the second byte: up to four fields of 0 to 63 bytes.
    FixedLayout layout;
    for (int i = 0, bits = data[1]; i < (bits & 3) + 1; ++i)
        layout << ((bits >> 2) * (i + 1)) % 64;
    const FixedRecord fixed = FixedRecord::fromBytes(layout, rest);
    for (int i = 0; i < fixed.fieldCount(); ++i)
        require(fixed.field(i).size() == layout[i]);

    // The same bytes as a file, read through RecordFile: records past the end read empty.
    fuzz::writeProgramFile(QStringLiteral("Fuzz.Fil"), rest);
    const RecordFile file(QStringLiteral("Fuzz.Fil"), length);
    const int records = int(rest.size() / length) + 2;
    for (int n = 1; n <= records && n <= 8; ++n) {
        const auto text = file.ReadTextRecord(n);
        require(text && (text->isEmpty() || text->size() + 2 <= length));
        require(file.ReadTaggedRecord(n).has_value());
        require(file.ReadIntegerRecord(n).has_value());
        const auto f = file.ReadFixedRecord(n, layout);
        require(f.has_value() == (fixed.bytes().size() <= length));
    }
    require(file.ReadTextRecord(records)->isEmpty());
    return 0;
}
