#pragma once
// The four stock rebuilds. A stock document writes only its own lines and then rebuilds the
// quantities those lines change, on its own transaction, so that the lines and the quantities
// stay or go together:
//
//   db::Transaction save(conn);
//   stores::lockStockRows(rows, conn);       // the item and batch rows held first (stocklocks.h)
//   ... the issue's header and lines ...
//   stores::UpdateQty({.ITC = code}, conn);                                  // Stock.Qty, Bonus
//   stores::UpdateBatchQtyM({.ITC = code, .BTC = batch}, conn);              // BatchExpiry.Qty, Bon
//   stores::ChkQtyIssue({.ITC = code, .Isid = point}, conn);                 // StockIssued.Qty, Units
//   stores::ChkQtyIssueBatch({.ITC = code, .Isid = point, .BTC = batch}, conn);  // BatchExpIssued.Qty, Units
//   save.commit();
//
// Each reads the lines and then writes the row, so it runs with the row held by the save's locking
// step: a recount without it misses the lines of a desk that commits in between. Each reads only
// the named item's (and batch's) lines. An item, batch or point without its
// row is left alone: nothing is written and nothing is raised. Failures throw db::Error.
#include <QString>

#include "platform/db/connection.h"

namespace stores {

// The named parameters of the rebuilds; each uses those its procedure names.
struct QtyParams {
    QString ITC{};  // @ITC: item code
    int Isid = 0;   // @Isid: issue point
    QString BTC{};  // @BTC: batch
};

// Main store: opening packs, plus purchases, less purchase returns, less issues to every point,
// plus issue returns from them; paid and bonus packs kept apart.
void UpdateQty(const QtyParams &params, db::Connection &connection = db::mainConnection());
void UpdateBatchQtyM(const QtyParams &params, db::Connection &connection = db::mainConnection());

// A point: opening packs and units, plus issues to it, less returns from it, less its
// consumption, and at the sale counter less sales and plus sale returns; then the loose units
// are kept below the pack (see inWholePacks).
void ChkQtyIssue(const QtyParams &params, db::Connection &connection = db::mainConnection());
void ChkQtyIssueBatch(const QtyParams &params, db::Connection &connection = db::mainConnection());

struct PointQuantity {
    qint64 packs = 0;
    qint64 units = 0;
    bool operator==(const PointQuantity &) const = default;
};

// Packs and loose units with the units kept in 0 <= units < pack: negative units borrow whole
// packs, and units of a pack or more make whole packs (5 packs and -3 units with 10 to a pack
// are 4 and 7; 29 packs and 10 units are 30 and 0), so that every reader of a point's packs
// (its ledger, the issue return's limit) counts what it holds. A pack below 1 counts as 1.
PointQuantity inWholePacks(qint64 packs, qint64 units, int pack);

}  // namespace stores
