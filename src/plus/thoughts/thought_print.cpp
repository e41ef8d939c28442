#include "plus/thoughts/thought_print.h"

#include "platform/printing/print_document.h"

double RenderThoughtPreview(PrintDocument &document, const QString &thought, const PrintFont &font, quint32 color)
{
    document.setFont(font);
    document.setTextColor(color);
    document.setCurrentX(0);
    document.startDoc();
    const double height = document.textHeight(thought);
    document.setCurrentY((document.pageHeight() + document.marginTop() - document.marginBottom()) / 2 - height / 2);
    QStringList lines = thought.split(QLatin1Char('\r'));
    // A text ending in a line break prints nothing after it.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const double middle = (document.pageWidth() + document.marginLeft() - document.marginRight()) / 2;
    for (const QString &line : std::as_const(lines)) {
        document.setCurrentX(qMax(middle - document.textWidth(line) / 2, document.marginLeft()));
        document.printLine(line);
    }
    document.endDoc();
    return height / 2;
}
