/*
 * Builds the help topic list from two fixed shared topics plus every catalogue window row with a
 * positive topic.
 */
#include "shared/help_topics.h"

#include "shared/window_catalogue.h"

#include <algorithm>

QList<HelpTopic> HelpTopicTable()
{
    QList<HelpTopic> topics{{PrintPreviewHelpTopic, QStringLiteral("Print preview")},
                            {SpellingHelpTopic, QStringLiteral("Spelling check")}};
    for (const WindowRow &row : WindowCatalogue::rows())
        if (row.helpTopic > 0)
            topics.append({row.helpTopic, row.caption()});
    // Catalogue rows come in catalogue order, so the sort puts the whole list into number order.
    std::sort(topics.begin(), topics.end(), [](const HelpTopic &a, const HelpTopic &b) { return a.number < b.number; });
    return topics;
}
