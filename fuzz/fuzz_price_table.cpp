// The price table on arbitrary bytes: at most 115 prices, each shown as the chart shows money,
// and every price fills its own cell of the grid.
#include "fuzz_support.h"
#include "plus/birthyear/price_table.h"
#include "core/sequential_file.h"

#include <QRegularExpression>
#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SequentialReader reader(fuzz::bytesOf(data, size));
    const QStringList prices = PriceTable::ReadPrices(reader);
    fuzz::require(prices.size() <= PriceTable::ItemCount);
    static const QRegularExpression money(QStringLiteral("^-?\\$\\d{1,3}(,\\d{3})*\\.\\d\\d$"));
    QSet<int> cells;
    for (int k = 1; k <= prices.size(); ++k) {
        fuzz::require(money.match(prices.at(k - 1)).hasMatch());
        const int row = PriceTable::RowOfItem(k), column = PriceTable::ColumnOfItem(k);
        fuzz::require(row >= 1 && row <= PriceTable::YearRows && column >= 1 && column <= PriceTable::ItemColumns);
        cells.insert(row * 10 + column);
    }
    fuzz::require(cells.size() == prices.size());
    return 0;
}
