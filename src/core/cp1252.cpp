#include "core/cp1252.h"

namespace {

// 0x80..0x9F; 0 marks the five bytes the set leaves undefined (they map to the same code point).
constexpr char16_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

} // namespace

namespace Cp1252 {

QString decode(const QByteArray &bytes)
{
    // The set is Latin-1 but for 0x80..0x9F: the whole text goes through Qt's Latin-1 converter,
    // then those few are mended.
    QString out = QString::fromLatin1(bytes);
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u >= 0x80 && u <= 0x9F && kHigh[u - 0x80] != 0)
            c = QChar(kHigh[u - 0x80]);
    }
    return out;
}

QByteArray encode(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(char(u));
            continue;
        }
        char mapped = '?';
        for (int i = 0; i < 32; ++i) {
            if (kHigh[i] == u || (kHigh[i] == 0 && u == 0x80 + i)) {
                mapped = char(0x80 + i);
                break;
            }
        }
        out.append(mapped);
    }
    return out;
}

bool canEncode(const QString &text)
{
    return decode(encode(text)) == text;
}

QString asHeld(const QString &text)
{
    QString held = decode(encode(text));
    if (held == text)
        return held;
    // encode() gives a '?' for each half of a pair: one character takes one.
    for (qsizetype i = text.size() - 1; i > 0; --i) {
        if (text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate())
            held.remove(i--, 1);
    }
    return held;
}

} // namespace Cp1252
