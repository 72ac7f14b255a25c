#include "stores/quantityrefresh.h"

#include "platform/db/transaction.h"
#include "stores/pointrebuild.h"

namespace stores {

void refreshMainStoreQuantities(db::Connection &connection) {
    // The same views UpdateQty and UpdateBatchQtyM read one item at a time; every item and batch
    // has a row there, since the views start from the openings.
    db::Transaction tx(connection);
    // Every row is rewritten from a recount: a save that committed lines after the recount read
    // would lose its figure. The tables are taken whole, in the order the saves lock their rows
    // (main-store items, then batches), so saves wait for the refresh and the refresh for them.
    db::holdTablesForWriting(connection, {QStringLiteral("Stock"), QStringLiteral("BatchExpiry")});
    connection.execute(QStringLiteral(
        "update Stock set Qty = cast(round(q.NetQty) as integer), Bonus = cast(round(q.NetBon) as integer) from QryNetQty q "
        "where q.Code = Stock.Code and (Stock.Qty is null or Stock.Bonus is null or Stock.Qty <> round(q.NetQty) or Stock.Bonus <> round(q.NetBon))"));
    connection.execute(QStringLiteral(
        "update BatchExpiry set Qty = cast(round(q.NetQty) as integer), Bon = cast(round(q.NetBon) as integer) from QB1NetQty q "
        "where q.Code = BatchExpiry.Code and q.Batch = BatchExpiry.Batch "
        "and (BatchExpiry.Qty is null or BatchExpiry.Bon is null or BatchExpiry.Qty <> round(q.NetQty) or BatchExpiry.Bon <> round(q.NetBon))"));
    tx.commit();
}

void refreshPointQuantities(int point, db::Connection &connection) {
    db::Transaction tx(connection);
    db::holdTablesForWriting(connection, {QStringLiteral("StockIssued"), QStringLiteral("BatchExpIssued")});
    rebuildPointRows({.point = point}, connection);
    rebuildPointRows({.point = point, .perBatch = true}, connection);
    tx.commit();
}

}  // namespace stores
