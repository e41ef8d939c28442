#pragma once
// Checks of printed pages that more than one printout's tests make.

#include "platform/print_document.h"

#include <QStringList>

// Every pair of texts on the page whose boxes overlap, as "first | second"; empty when none do.
// Boxes that only touch do not overlap.
inline QStringList OverlappingTexts(const PrintPage &page)
{
    constexpr double tolerance = 0.01;
    QList<PrintItem> texts;
    for (const PrintItem &item : page.items)
        if (item.kind == PrintItem::Text)
            texts << item;
    QStringList found;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QRectF a = texts[i].box.adjusted(tolerance, tolerance, -tolerance, -tolerance);
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            if (a.intersects(texts[j].box))
                found << texts[i].text + QStringLiteral(" | ") + texts[j].text;
    }
    return found;
}
