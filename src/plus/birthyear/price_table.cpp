#include "plus/birthyear/price_table.h"

#include "core/vb.h"
#include "core/sequential_file.h"

#include <QLocale>
#include <cmath>

namespace PriceTable {

const QStringList &Headings()
{
    static const QStringList headings{QStringLiteral("Year"),          QStringLiteral("Gallon of Gas"),
                                      QStringLiteral("Gallon of Milk"), QStringLiteral("Loaf of Bread"),
                                      QStringLiteral("A New Auto"),     QStringLiteral("A New Home")};
    return headings;
}

int YearOfRow(int row)
{
    return 1900 + 5 * (row - 1);
}

int RowOfItem(int k)
{
    return (k - 1) % YearRows + 1;
}

int ColumnOfItem(int k)
{
    return (k - 1) / YearRows + 1;
}

QString PriceText(double price)
{
    static const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QString amount = us.toString(std::abs(price), 'f', 2);
    return (price < 0 ? QStringLiteral("-$") : QStringLiteral("$")) + amount;
}

QStringList ReadPrices(SequentialReader &reader)
{
    QStringList prices;
    while (!reader.atEnd() && prices.size() < ItemCount) {
        bool ok = false;
        const double price = QLocale::c().toDouble(reader.readItem().trimmed(), &ok);
        if (!ok || !std::isfinite(price))
            break;
        prices << PriceText(price);
    }
    return prices;
}

QStringList LoadPrices()
{
    std::optional<SequentialReader> reader = SequentialReader::fromName(FileName, FileLimits::ContentText);
    return reader ? ReadPrices(*reader) : QStringList();
}

int ColumnWidth(int col, double gridWidth)
{
    return int(Vb::Round((col == 0 ? 0.14 : 0.165) * gridWidth));
}

} // namespace PriceTable
