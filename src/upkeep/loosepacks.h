#pragma once
// A point's loose units at or above its pack, as an older release left them after a return of
// loose units, carried into whole packs by the database update: the point's recount keeps them
// below the pack from then on, and every reader of a point's packs (its ledger, the issue
// return's limit, the counter's stock) sees what it holds at once, before any recount.
//
//   const int carried = upkeep::carryLoosePacks(conn);   // the rows carried; 0 once done
#include "platform/db/connection.h"

namespace upkeep {

// StockIssued and BatchExpIssued rows (a batch row in its point item's pack) whose units reach
// the pack: the whole packs move from the units to the packs, the stock in units unchanged, in
// one transaction. Gives the rows written.
int carryLoosePacks(db::Connection &connection);

}  // namespace upkeep
