#pragma once

#include <QColor>
#include <QString>

// Colour numbers as the program stores them: 24-bit blue-green-red, 16-colour palette indexes,
// and system colours (&H80000000 + index).
namespace Colors {

constexpr quint32 kButtonFace = 0x8000000Fu;
constexpr quint32 kWindowText = 0x80000008u;
constexpr quint32 kWindowBackground = 0x80000005u;
constexpr quint32 kButtonText = 0x80000012u;

// The n-th colour of the 16-colour palette as a blue-green-red number.
quint32 QBColor(int n);
quint32 RGB(int red, int green, int blue);
bool isSystemColor(quint32 value);
// The screen colour of a stored number (a system colour resolves through the palette).
QColor toQColor(quint32 value);
quint32 fromQColor(const QColor &c);
// Stored text form: the signed decimal of the 32-bit number ("-2147483633" for button face).
QString toText(quint32 value);
// Parses the stored text form; empty optional-like: ok=false when it is not a number.
quint32 fromText(const QString &text, bool *ok = nullptr);

} // namespace Colors
