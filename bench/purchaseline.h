#pragma once
// A purchase card's line as the benches buy it: a pack priced 12.50 retail, 10.50 trade, 2.5%
// off, ten to fourteen packs with a bonus of up to two, expiring in 2030; i varies the figures.
#include <QDate>

#include "platform/db/money.h"
#include "purchasing/purchasecard.h"

namespace benchdata {

inline purchasing::PurchaseLine purchaseLine(const QString &code, const QString &name, const QString &batch, int i) {
    purchasing::PurchaseLine l;
    l.code = code;
    l.name = name;
    l.batch = batch;
    l.expiry = QDate(2030, 1 + i % 12, 1);
    l.retail = db::Money::fromString(QStringLiteral("12.50"));
    l.tradePrice = db::Money::fromString(QStringLiteral("10.50"));
    l.discount = purchasing::Percent::fromText(QStringLiteral("2.5"));
    l.qty = 10 + i % 5;
    l.bonus = i % 3;
    return l;
}

}  // namespace benchdata
