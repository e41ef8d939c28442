#include "plus/thoughts/thought_print.h"

#include "platform/printing/print_columns.h"
#include "platform/printing/print_document.h"

double RenderThoughtPreview(PrintDocument &document, const QString &thought, const PrintFont &font, quint32 color)
{
    document.setFont(font);
    document.setTextColor(color);
    document.setCurrentX(0);
    document.startDoc();
    const double height = document.textHeight(thought);
    // Centred between the margins when the whole block then stays a quarter inch inside the
    // paper; otherwise from the top margin on, running on to the next pages, so that no line
    // prints above the paper's top or is lost past its bottom. A centred block that reaches
    // into a margin stays whole on its page.
    constexpr double tolerance = 0.01;
    const double centred = (document.pageHeight() + document.marginTop() - document.marginBottom()) / 2 - height / 2;
    const QRectF area = textArea(document);
    const bool fits = centred >= area.top() - tolerance && centred + height <= area.bottom() + tolerance;
    document.setCurrentY(fits ? centred : document.marginTop());
    const bool pageBreak = document.autoPageBreak();
    document.setAutoPageBreak(!fits);
    QStringList lines = thought.split(QLatin1Char('\r'));
    // A text ending in a line break prints nothing after it.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const double middle = (document.pageWidth() + document.marginLeft() - document.marginRight()) / 2;
    for (const QString &line : std::as_const(lines)) {
        document.setCurrentX(qMax(middle - document.textWidth(line) / 2, document.marginLeft()));
        document.printLine(line);
    }
    document.setAutoPageBreak(pageBreak);
    document.endDoc();
    return height / 2;
}
