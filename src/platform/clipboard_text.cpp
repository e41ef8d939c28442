/*
 * Puts program text on the system clipboard after forClipboard turns each CR that is not followed
 * by LF into LF. So "A\rB" goes as "A\nB", while "A\r\nB" goes unchanged.
 */
#include "platform/clipboard_text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ClipboardText {

QString forClipboard(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A CR at the very end counts as lone as well.
        const bool loneCr = c == QLatin1Char('\r') && (i + 1 >= text.size() || text.at(i + 1) != QLatin1Char('\n'));
        out += loneCr ? QChar(QLatin1Char('\n')) : c;
    }
    return out;
}

void put(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(forClipboard(text));
}

} // namespace ClipboardText
