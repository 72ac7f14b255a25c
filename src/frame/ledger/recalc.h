#pragma once
// Stored figures of other desks recomputed from their sources, called right after a save
// that changed the sources (on the caller's transaction when there is one).
//
//   const db::Money balance = frame::RecalcSupplierBalance(sid);   // shown in whole units
//   frame::RecalcSalaryBalance(eid);
//   const int packs = frame::RecalcStockQty(code);
#include <QString>
#include <functional>

#include "platform/db/connection.h"
#include "platform/db/money.h"

namespace frame {

// Credits less debits of the supplier's lines on the payable title, rounded to whole units
// (half away from zero; 0 without lines), stored in Supplier.Balance and given back. His row is
// held first (frame/ledger/supplierhold.h), so the totals read are those of the last save of his
// payable to commit.
db::Money RecalcSupplierBalance(int supplierId, db::Connection &connection = db::mainConnection());

// Rewrites the running balance of the employee's salary months in month order: each month
// carries the balance before it (PrevT), its Paid (0 when never set) and Bal = PrevT + Total - Paid.
void RecalcSalaryBalance(int employeeId, db::Connection &connection = db::mainConnection());

// Writes the item's main-store paid and bonus packs (Stock.Qty, Stock.Bonus) from the stock
// documents, as QryNetQty counts them (0 and 0 without documents); gives their sum.
int RecalcStockQty(const QString &code, db::Connection &connection = db::mainConnection());
// The same for one batch (BatchExpiry.Qty, BatchExpiry.Bon) from QB1NetQty.
int RecalcBatchStockQty(const QString &code, const QString &batch, db::Connection &connection = db::mainConnection());

// How the stores count an item's main-store packs from their documents: statements giving
// one row (NetQty, NetBon) for an item, or for one batch of it. The stores register them with
// their schema (the opening plus the movement totals their triggers keep, a few rows however
// long the item's history); until they do, the views QryNetQty and QB1NetQty are read.
struct NetQuantityCount {
    std::function<db::Statement(const QString &code)> item;
    std::function<db::Statement(const QString &code, const QString &batch)> batch;
};
void setNetQuantityCount(NetQuantityCount count);

}  // namespace frame
