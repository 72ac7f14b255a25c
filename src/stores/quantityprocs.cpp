/*
 * Routes the four rebuilds: the main store's go to frame's recalculations, a point's to
 * rebuildPointRows, with perBatch set for the batch rebuild; inWholePacks is plain arithmetic and
 * touches no database.
 */
#include "stores/quantityprocs.h"

#include "frame/ledger/recalc.h"
#include "stores/pointrebuild.h"

namespace stores {

void UpdateQty(const QtyParams &params, db::Connection &connection) { frame::RecalcStockQty(params.ITC, connection); }

void UpdateBatchQtyM(const QtyParams &params, db::Connection &connection) {
    frame::RecalcBatchStockQty(params.ITC, params.BTC, connection);
}

void ChkQtyIssue(const QtyParams &params, db::Connection &connection) {
    rebuildPointRows({.point = params.Isid, .code = params.ITC}, connection);
}

void ChkQtyIssueBatch(const QtyParams &params, db::Connection &connection) {
    rebuildPointRows({.point = params.Isid, .code = params.ITC, .batch = params.BTC, .perBatch = true}, connection);
}

PointQuantity inWholePacks(qint64 packs, qint64 units, int pack) {
    // A pack of 0 would otherwise divide by zero below.
    const qint64 size = pack < 1 ? 1 : pack;
    // Floor division: C++ (and both servers) truncate -3 / 10 to 0, which would borrow nothing.
    qint64 whole = units / size;
    // Only a negative inexact quotient needs the step down: -3 units of 10 give 0, then -1,
    // leaving 7; -10 gives exactly -1 and stays.
    if (whole * size > units) --whole;
    return {packs + whole, units - whole * size};
}

}  // namespace stores
