#pragma once
#include "platform/db/schema.h"

namespace purchasing {

void declareTables(db::Schema &schema);
// StockPurchase, read by the purchase reports.
void declareViews(db::Schema &schema);

}  // namespace purchasing
