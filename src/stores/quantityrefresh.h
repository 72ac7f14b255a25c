#pragma once
// "Refresh Quantity" of the item cards: every quantity of the main store, or of one point,
// rebuilt at once. Each first refills the kept totals of what it recounts from the document
// lines (movementtotals.h), then writes what the rebuilds of quantityprocs.h would write row by
// row, in one transaction, touching only the rows whose figures were wrong.
//
//   stores::refreshMainStoreQuantities();     // UpdateQty and UpdateBatchQtyM of every item and batch
//   stores::refreshPointQuantities(2);        // ChkQtyIssue and ChkQtyIssueBatch of everything at point 2
#include "platform/db/connection.h"

namespace stores {

void refreshMainStoreQuantities(db::Connection &connection = db::mainConnection());
void refreshPointQuantities(int point, db::Connection &connection = db::mainConnection());

}  // namespace stores
