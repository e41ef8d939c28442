#include "activities/quotes/quote_table.h"

#include "core/vb.h"

void QuoteTable::FillQuoteTable()
{
    for (int q = 1; q <= QuoteCount; ++q) {
        const QuoteTableEntry &e = kBuiltInQuotes[q - 1];
        QuoteTexts[size_t(q)] = QString::fromLatin1(e.text);
        QuoteWordCounts[size_t(q)] = QString::fromLatin1(e.wordCount);
        QuoteAuthors[size_t(q)] = QString::fromLatin1(e.author);
    }
}

void QuoteTable::EmptyTextsAndCounts()
{
    QuoteTexts.fill(QString());
    QuoteWordCounts.fill(QString());
}

QString QuoteTable::text(int q) const
{
    return q >= 0 && q < Size ? QuoteTexts[size_t(q)] : QString();
}

int QuoteTable::wordCount(int q) const
{
    return q >= 0 && q < Size ? int(Vb::Round(Vb::Val(QuoteWordCounts[size_t(q)]))) : 0;
}

QString QuoteTable::author(int q) const
{
    return q >= 0 && q < Size ? QuoteAuthors[size_t(q)] : QString();
}

QStringList SplitQuoteWords(const QString &stored, int count)
{
    const QStringList parts = stored.split(QLatin1Char('*'));
    QStringList words;
    for (int k = 1; k <= count; ++k)
        words << (k < parts.size() - 1 ? parts.at(k) : QString());
    return words;
}
