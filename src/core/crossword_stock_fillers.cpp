#include "core/crossword_stock_fillers.h"

#include <QSet>

bool isCrosswordStockFiller(const QString &answer)
{
    // Ordinary words a child knows (ERA, ORE, EWE, ELF) stay off the list, however often
    // grids use them.
    static const QSet<QString> fillers = [] {
        QSet<QString> set;
        const char *const words[] = {
            // Archaic, poetic or dialect.
            "AYE", "ERE", "ERST", "FRO", "HIE", "NAE", "NAY", "OFT", "THEE", "THY", "YEA",
            // Bookish words for plain ones: to be ill, to court, anger, to regret, a poem ...
            "ADO", "AIL", "EGO", "EKE", "ERR", "ILK", "IRE", "IRK", "KEN", "ODE", "RUE", "VIE", "WOO",
            // Things a child meets in crosswords only.
            "ALB", "ALE", "ALEE", "ANOA", "ARIL", "ASP", "AWL", "DON", "ELL", "EON", "ERG", "ERNE", "ESNE", "ETUI",
            "LEA", "LEE", "MEW", "OLEO", "OLIO", "ORT", "ROE", "SOT", "STOA", "TOR",
            // Foreign words, Greek letters, printers' measures and compass points.
            "ANI", "AVE", "ELD", "EMS", "ENE", "ENS", "ERN", "ESE", "ESS", "ETA", "ETH", "NEE", "NNE", "OLE", "PSI",
            "RHO", "SSE", "TAU", "TSK"};
        for (const char *w : words)
            set.insert(QString::fromLatin1(w));
        return set;
    }();
    return fillers.contains(answer);
}
