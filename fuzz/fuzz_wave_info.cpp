// The wave-header reader on arbitrary bytes (a sound file the user picks reaches it): it stays
// inside the bytes it was given, and a header it accepts gives a clip length the player can
// wait for, whatever the file's size claims.
#include "core/wave_info.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

namespace {
void require(bool condition)
{
    if (!condition)
        std::abort();
}

void check(const QByteArray &bytes, qint64 fileSize)
{
    const WaveInfo info = parseWaveInfo(bytes, fileSize);
    if (!info.valid)
        return;
    require(bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE");
    require(info.durationMs >= 0 && info.durationMs <= 60 * 1000);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A copy of exactly the input, so reading one byte past it is caught.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    check(bytes, bytes.size());
    // Only the first bytes of a file are read: the file may be far longer, or claim to be shorter.
    check(bytes, bytes.size() + (qint64(1) << 32));
    check(bytes, bytes.size() / 2);
    return 0;
}
