#pragma once
// The posting repair: completes, after the fact, what pharmacy documents should have left in the
// database (batch rows of purchased and issued stock, the journal pair of each sale). It runs
// after a server install's login, every two minutes from the upkeep timer, and from "Posting
// Records" and "Temp Update".
//
//   const upkeep::RepairReport r = upkeep::mnuPosting_Click(conn, {.accountPeriod = period});
//
// One repair at a time across desks (a session lock); the search for damage only reads, and
// each fix is a short transaction that checks again that its rows are still missing, so a desk
// saving meanwhile is held up for one fix at most. The newest purchase card, issue and invoice
// read are kept (Info 43), and a run reads the documents after them and the last
// `recheckWindow` numbers before: a number taken by a desk whose save commits after a later
// one's is still read by the next run. The first run, and one after the numbers were started
// again, reads every document.
#include "platform/db/connection.h"

namespace upkeep {

struct RepairContext {
    int accountPeriod = 0;  // the journal's period for the lines the repair posts
    int recheckWindow = 100;  // document numbers read again below the newest one read before
};

struct RepairReport {
    bool ran = false;           // false when another desk's repair held the lock
    int purchaseBatches = 0;    // BatchExpiry rows added
    int issuedBatches = 0;      // BatchExpIssued rows added
    int salesPosted = 0;        // invoices whose token had no journal line
    int halvesPosted = 0;       // invoices whose token had one line of the two
    int linesRenumbered = 0;    // journal lines given their invoice's number and PR number
    int total() const { return purchaseBatches + issuedBatches + salesPosted + halvesPosted + linesRenumbered; }
};

RepairReport mnuPosting_Click(db::Connection &connection, const RepairContext &context);

// The repair's search for purchased batches without a main-store batch row, on the purchase
// cards after `afterCard` up to `upToCard`: their codes and batches.
db::Statement missingPurchaseBatches(qint64 afterCard, qint64 upToCard);

// The name fill of "Temp Update": an item row without a name takes the other table's name
// for its code (the main store's from the first issue point's row, and the other way round).
// Gives the rows named.
int fillMissingItemNames(db::Connection &connection);

}  // namespace upkeep
