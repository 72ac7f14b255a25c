#pragma once
// What the purchase return screen reads beyond the purchase desk: an item's first batch in
// stock, the item's cost and packs for the work line and its net packs, and the printed card.
//
//   purchasing::ReturnDeskStore store;
//   if (const auto first = store.firstBatchInStock(code)) txtBatch->setText(first->batch);
//   frame::ShowReport(purchasing::ReturnDeskStore::returnCardReport(heading));
#include <optional>

#include "platform/db/connection.h"
#include "purchasing/purchasedeskstore.h"
#include "purchasing/purchasereports.h"

namespace purchasing {

struct ItemStock {
    db::Money cost;         // Stock.Cost
    qint64 packs = 0;       // Stock.Qty + Stock.Bonus
    qint64 netPacks = 0;    // the net quantity (stores::netQuantityOfItem): paid and bonus packs together
};

class ReturnDeskStore {
public:
    explicit ReturnDeskStore(db::Connection &connection = db::mainConnection()) : m_db(connection) {}

    // The item's first batch, in SNO order, holding packs (paid and bonus together).
    std::optional<BatchRow> firstBatchInStock(const QString &code) const;
    ItemStock itemStock(const QString &code) const;

    // rptPurch with its title Label3 "PURCHASE RETURN" on the return's PReturn lines in line order.
    static reports::ReportRequest returnCardReport(const CardHeading &heading);

private:
    db::Connection &m_db;
};

}  // namespace purchasing
