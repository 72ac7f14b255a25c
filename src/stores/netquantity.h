#pragma once
// How the main store counts packs (the net-quantity views and the recount): the opening packs,
// purchases and bonus received, less purchase returns, less issues to the points, plus issue
// returns. Issues and their returns carry no paid/bonus split; they count on the paid packs.
//
// The views add up the lines, for the reports; the recount of one item or batch reads the
// opening and the totals the triggers keep of the same lines (movementtotals.h), a handful of
// rows however long the item's history.
#include <QString>

#include "platform/db/statement.h"

namespace stores {

// The views' text: Code, NetQty, NetBon per item; Code, Batch, NetQty, NetBon per batch.
QString netQuantityViewSql();
QString batchNetQuantityViewSql();

// One row (NetQty, NetBon) for the item, or for one batch of it, from the opening and the kept
// totals; 0 and 0 without documents.
db::Statement netQuantityOfItem(const QString &code);
db::Statement netQuantityOfBatch(const QString &code, const QString &batch);

}  // namespace stores
