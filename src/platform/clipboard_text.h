#pragma once

#include <QString>

// Text for the system clipboard: the program's lone CR line breaks become LF, since other
// programs show a lone CR as no break at all; CR LF stays as it is.
namespace ClipboardText {
QString forClipboard(const QString &text);
// Clears the clipboard and puts the text on it.
void put(const QString &text);
} // namespace ClipboardText
