#pragma once
// The recounts of a stock save, all the rows of one kind in one statement: the document's items
// and batches in the main store (what UpdateQty and UpdateBatchQtyM write one at a time) and at
// its points (ChkQtyIssue and ChkQtyIssueBatch), each read from the opening and the kept
// totals of movementtotals.h. Run with the rows held by lockStockRows, as the single recounts.
//
//   stores::lockStockRows(rows, c);
//   ... the document's lines ...
//   stores::recountMainStore(rows, c);
//   stores::recountPoints(rows, c);
#include "platform/db/connection.h"
#include "stores/stocklocks.h"

namespace stores {

// Stock.Qty and Bonus of rows.items(), BatchExpiry.Qty and Bon of rows.batches().
void recountMainStore(const StockRows &rows, db::Connection &connection);
// BatchExpiry.Qty and Bon of rows.batches() alone (UpdateBatchQtyM of each); the items are left
// as they are.
void recountMainStoreBatches(const StockRows &rows, db::Connection &connection);
// StockIssued.Qty and Units of rows.pointItems(), BatchExpIssued of rows.pointBatches().
void recountPoints(const StockRows &rows, db::Connection &connection);
// Every item and batch of the main store (the refresh).
void recountAllMainStore(db::Connection &connection);

}  // namespace stores
