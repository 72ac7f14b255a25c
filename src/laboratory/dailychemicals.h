#pragma once
// The daily chemical consumption: the out-patient laboratory tests charged and not yet
// consumed (QTestChem) become one consumption voucher at the chemical point, one line per
// chemical of each test, and their charges are marked as consumed. The first login of a day
// runs it (registered by the upkeep) and the chemical ledger runs it on opening.
//
// The whole run is one transaction holding the run's lock from its first read, so a login
// and a ledger opened on another desk at the same moment never post the same tests twice:
// the second waits, then finds nothing pending. On any failure nothing of it remains.
//
//   const laboratory::DailyConsumption done = laboratory::PostDailyChemicalConsumption(frame::SaveContext::fromSession(), conn);
#include <QList>
#include <QString>
#include <QVariant>

#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"

namespace laboratory {

struct DailyConsumption {
    qint64 voucher = 0;  // the header's number; 0 when nothing was pending
    int lines = 0;
    int marked = 0;      // ledger rows marked as consumed
};

// Writes the voucher under the context's desk, user and day.
DailyConsumption PostDailyChemicalConsumption(const frame::SaveContext &context, db::Connection &connection);

// Marks the `count` oldest unconsumed out-patient laboratory charges of the test as consumed;
// gives how many were marked. Runs on the caller's transaction.
int MarkChemicalTaken(const QString &test, int count, db::Connection &connection);

// The marking of many tests' charges in one statement: each row of testCounts a test and how
// many of its oldest unconsumed out-patient laboratory charges to mark. At least one row.
db::Statement chemicalsTakenStatement(db::Backend backend, const QList<QVariantList> &testCounts);

}  // namespace laboratory
