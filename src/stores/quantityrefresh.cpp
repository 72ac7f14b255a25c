#include "stores/quantityrefresh.h"

#include "platform/db/transaction.h"
#include "stores/movementtotals.h"
#include "stores/pointrebuild.h"
#include "stores/stockrecount.h"

namespace stores {

void refreshMainStoreQuantities(db::Connection &connection) {
    db::Transaction tx(connection);
    // Every row is rewritten from a recount: a save that committed lines after the recount read
    // would lose its figure. The tables are taken whole, in the order the saves take theirs
    // (main-store items, then batches, then the totals their lines' triggers write), so saves
    // wait for the refresh and the refresh for them.
    db::holdTablesForWriting(connection, {QStringLiteral("Stock"), QStringLiteral("BatchExpiry"), MainMoveTotalsTable});
    // The totals are refilled from the lines first, so that the refresh also mends totals a
    // restore or a hand-made change left behind.
    refillMainStoreMoves(connection);
    recountAllMainStore(connection);
    tx.commit();
}

void refreshPointQuantities(int point, db::Connection &connection) {
    db::Transaction tx(connection);
    db::holdTablesForWriting(connection, {QStringLiteral("StockIssued"), QStringLiteral("BatchExpIssued"), PointMoveTotalsTable});
    refillPointMoves(point, connection);
    rebuildPointRows(PointRowFilter{.point = point}, connection);
    rebuildPointRows(PointRowFilter{.point = point, .perBatch = true}, connection);
    tx.commit();
}

}  // namespace stores
