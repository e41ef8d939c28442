#include "core/crossword_stock_fillers.h"

#include <QHash>
#include <QSet>

bool isCrosswordStockFiller(const QString &answer)
{
    // Ordinary words a child knows (ERA, ORE, EWE, ELF) stay off the list, however often
    // grids use them.
    static const QSet<QString> fillers = [] {
        QSet<QString> set;
        const char *const words[] = {
            // Archaic, poetic or dialect.
            "AYE", "ERE", "ERST", "FRO", "GEE", "HIE", "MA", "NAE", "NAY", "OFT", "PA", "THEE", "THY", "YEA",
            // Bookish words for plain ones: to be ill, to court, anger, to regret, a poem ...
            "ADO", "AIL", "DIN", "EGO", "EKE", "ERR", "ILK", "IRE", "IRK", "KEN", "MAR", "NIL", "ODE", "OPT", "RUE",
            "VIE", "WOO",
            // Things a child meets in crosswords only.
            "AFT", "ALB", "ALE", "ALEE", "ANOA", "ARIL", "ASP", "AWL", "DON", "ELL", "EON", "ERG", "ERNE", "ESNE",
            "ETUI", "GNU", "ION", "LEA", "LEE", "LEI", "MEW", "OHM", "OLEO", "OLIO", "ORT", "ROE", "SOD", "SOT", "STOA",
            "STY", "TOR",
            // Foreign words, Greek letters, printers' measures and compass points.
            "ANI", "AVE", "ELD", "EMS", "ENE", "ENS", "ERN", "ESE", "ESS", "ETA", "ETH", "NEE", "NNE", "OLE", "PSI",
            "RHO", "SSE", "TAU", "TSK"};
        for (const char *w : words)
            set.insert(QString::fromLatin1(w));
        return set;
    }();
    return fillers.contains(answer);
}

QString crosswordPreferredSpelling(const QString &word)
{
    static const QHash<QString, QString> preferred{
        {QStringLiteral("ALRIGHT"), QStringLiteral("ALL RIGHT")}, {QStringLiteral("CATSUP"), QStringLiteral("KETCHUP")},
        {QStringLiteral("LITE"), QStringLiteral("LIGHT")},        {QStringLiteral("NITE"), QStringLiteral("NIGHT")},
        {QStringLiteral("THO"), QStringLiteral("THOUGH")},        {QStringLiteral("THRU"), QStringLiteral("THROUGH")},
        {QStringLiteral("TONITE"), QStringLiteral("TONIGHT")},    {QStringLiteral("WOOLY"), QStringLiteral("WOOLLY")},
    };
    return preferred.value(word);
}
