#pragma once
// Sale returns saved by an older program, which named no sale and kept no total of their own,
// brought into line with what "Return Inv" relies on: every return of a sale is counted against
// it. A return whose sale the visit, the items and the batches tell (one sale of its visit and
// patient, made on or before the return's day, sold each of its lines' item and batch once) is
// linked to that sale and each of its lines to the sale's line. A return they cannot tell (its
// lines fit several sales, or a line fits none beside lines that fit one) is left unlinked and
// each sale it may have taken from is marked with its number, so that no return is taken
// against that sale (sales::SaleStore::returnRefusedText). Either way the return's total is
// kept as every reader already worked it out (its lines' nets in whole units), which also marks
// it done; a return that fits no sale is left unlinked.
//
//   const upkeep::OlderReturns done = upkeep::linkOlderSaleReturns(connection);
#include "platform/db/connection.h"

namespace upkeep {

struct OlderReturns {
    int linked = 0;    // returns linked to their sale
    int unlinked = 0;  // returns that could be told from no sale, their sales marked
};

// Each older return in a transaction of its own, the return's row and its sales' rows held, so
// that two desks running the update at once link it once. Runs at every login: a program of
// the older release still signed in somewhere may have saved one since.
OlderReturns linkOlderSaleReturns(db::Connection &connection);

}  // namespace upkeep
