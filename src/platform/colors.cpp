/*
 * Converts the program's stored colour numbers to and from Qt colours and their text form. A
 * number whose high byte is 0x80 is a system colour, and its low byte picks a role of the
 * application palette. Any other number is read with red in the low byte, green in the next and
 * blue above it.
 */
#include "platform/colors.h"

#include "core/vb.h"

#include <QApplication>
#include <QPalette>

namespace Colors {

quint32 QBColor(int n)
{
    static constexpr quint32 palette[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    // Only the low four bits choose, so 16 wraps to 0 and -1 gives 15.
    return palette[n & 15];
}

quint32 RGB(int red, int green, int blue)
{
    // Each part is cut to its low byte: RGB(255, 0, 256) gives 0x0000FF.
    return quint32(red & 0xFF) | (quint32(green & 0xFF) << 8) | (quint32(blue & 0xFF) << 16);
}

bool isSystemColor(quint32 value)
{
    return (value & 0xFF000000u) == 0x80000000u;
}

QColor toQColor(quint32 value)
{
    if (!isSystemColor(value))
        return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
    const QPalette pal = QApplication::palette();
    switch (value & 0xFF) {
    case 0x05: return pal.color(QPalette::Base);             // window background
    case 0x08: return pal.color(QPalette::WindowText);       // window text
    case 0x0D: return pal.color(QPalette::Highlight);
    case 0x0E: return pal.color(QPalette::HighlightedText);
    case 0x0F: return pal.color(QPalette::Button);           // button face
    case 0x10: return pal.color(QPalette::Dark);             // button shadow
    case 0x12: return pal.color(QPalette::ButtonText);
    case 0x14: return pal.color(QPalette::Light);            // button highlight
    case 0x01: return pal.color(QPalette::Window);           // desktop
    // Any other system index gets the window colour.
    default: return pal.color(QPalette::Window);
    }
}

quint32 fromQColor(const QColor &c)
{
    return RGB(c.red(), c.green(), c.blue());
}

QString toText(quint32 value)
{
    // Read as signed, so system colours print negative: 0x8000000F gives -2147483633.
    return QString::number(qint32(value));
}

quint32 fromText(const QString &text, bool *ok)
{
    const QString t = text.trimmed();
    bool good = false;
    const qlonglong v = t.toLongLong(&good);
    if (!good) {
        if (ok) *ok = false;
        // Text that is not a whole number goes through Val, which takes its leading number:
        // "12abc" gives 12, with ok false.
        return quint32(Vb::ToInt(Vb::Val(t)));
    }
    if (ok) *ok = true;
    // Goes back through qint32, so "-2147483633" gives 0x8000000F again.
    return quint32(qint32(v));
}

} // namespace Colors
