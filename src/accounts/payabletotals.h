#pragma once
// The triggers that keep the journal's per-supplier totals on the payable title (the tables
// and their readers are the frame's: frame/ledger/payabletotals.h), declared with the journal.
// Database triggers on AccTransactions keep both tables with every insert, update and delete
// of a payable line (and empty them with a truncate), as the titles' day totals are kept
// (accounts/daytotals.h): the posting procedures, direct inserts, the data clearing, typed SQL.
// Unlike those, they apply their change at once, in the writing statement: a save writes the
// rows of its one supplier (a purchase save holds the supplier's row from its start).
#include "platform/db/connection.h"
#include "platform/db/schema.h"

namespace accounts {

// The tables and the triggers that keep them.
void declarePayableTotals(db::Schema &schema);

// Rebuilds both tables from the journal, for the upkeep (after a restore, or to check them);
// every supplier's running balance is then recomputed whole at its next look. Writers of the
// journal wait until it is done.
void rebuildPayableTotals(db::Connection &connection = db::mainConnection());

}  // namespace accounts
