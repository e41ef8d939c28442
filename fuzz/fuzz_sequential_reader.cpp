// The item reader on arbitrary bytes: it always ends, never yields more text than it was
// given, and what the writer writes it reads back.
#include "core/sequential_file.h"

#include <QStringList>
#include <cstdint>
#include <cstdlib>

namespace {
void require(bool condition)
{
    if (!condition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    SequentialReader reader(bytes);
    QStringList items;
    qsizetype characters = 0;
    while (!reader.atEnd()) {
        // Every call before the end consumes at least one byte.
        require(items.size() < bytes.size());
        items << reader.readItem();
        characters += items.last().size();
    }
    require(characters <= bytes.size());
    require(reader.readItem().isEmpty() && reader.atEnd());

    // Texts without quotes or line ends survive a write and a read, one line each.
    SequentialWriter writer;
    QStringList written;
    for (const QString &item : items) {
        if (item.contains(QLatin1Char('"')) || item.contains(QLatin1Char('\r')) || item.contains(QLatin1Char('\n')))
            continue;
        writer.writeLine({item, item});
        written << item << item;
    }
    SequentialReader again(writer.bytes());
    for (const QString &item : written)
        require(again.readItem() == item);
    require(again.atEnd());
    return 0;
}
