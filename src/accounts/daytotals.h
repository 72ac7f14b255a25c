#pragma once
// Per-title daily totals of the journal: AccDayTotals holds, for every title and day
// (yyyymmdd; 0 for lines without a date), the debits and credits in whole cents and the number
// of lines. Database triggers on AccTransactions adjust the day's row by the difference of
// every insert, update and delete (and empty it with a truncate), so every way of writing the
// journal keeps it right: the posting procedures, direct inserts, the data clearing, typed SQL.
// On PostgreSQL the differences reach the rows when the transaction commits, all at once and
// in the order of title and day; an insert or delete records its statement's lines as one
// difference per title and day, an update line by line.
// Balances, the trial balance and the statements add up its days (accounts/journalsums.h): a
// title's ten years are a few thousand rows, however busy the title, and no journal line is read.
#include <QDate>
#include <QStringList>

#include "frame/ledger/daykey.h"
#include "frame/ledger/titlesums.h"
#include "platform/db/connection.h"
#include "platform/db/schema.h"

namespace accounts {

// The tables' names live with the statement that reads them (frame/ledger/titlesums.h).
using frame::DayTotalsTable;
using frame::PendingDayTotalsTable;

// yyyymmdd of a date, as the totals key their days; 0 for no date.
using frame::dayKey;
// The same in SQL for a date column or value; 0 when it is Null.
QString dayKeySql(db::Backend backend, const QString &dateExpression);
// One money amount in whole cents, Null as 0 (an integer on both servers).
QString centsSql(const QString &moneyExpression);

// The totals table and the triggers that keep it (declared with the journal).
void declareDayTotals(db::Schema &schema);

// Rebuilds the totals from the journal, for the upkeep (after a restore, or to check them).
// Writers of the journal wait until it is done.
void rebuildDayTotals(db::Connection &connection = db::mainConnection());

}  // namespace accounts
