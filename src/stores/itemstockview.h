#pragma once
// What the issue and issue-return screens show of the item in their entry row: the retail and
// quantity labels and the seven status panels of its batches in stock.
#include <QDate>
#include <QStringList>
#include <QVariant>

namespace stores {

struct ItemStockView {
    QString retail;       // "Retail : 12.50"
    QString quantity;     // "Qty : 12", at a point "Qty : 3(5)"
    QStringList panels;   // the first StatusPanels batches in stock, in batch order
    bool operator==(const ItemStockView &) const = default;
};

inline constexpr int StatusPanels = 7;

// A batch's expiry as its panel shows it ("Jan-30").
QString expiryMonth(const QVariant &date);

}  // namespace stores
