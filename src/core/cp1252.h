#pragma once

#include <QByteArray>
#include <QString>

// The 8-bit character set of every file the program reads and writes.
namespace Cp1252 {
QString decode(const QByteArray &bytes);
// Characters the set lacks become '?'.
QByteArray encode(const QString &text);
// Every character of the text is in the set.
bool canEncode(const QString &text);
// The text as a file will hold it and read it back: every character the set lacks becomes one
// '?', a character written as a surrogate pair included.
QString asHeld(const QString &text);
}
