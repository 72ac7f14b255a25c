#pragma once
// Per-title monthly totals of the journal: AccMonthTotals holds, for every title and month
// (yyyymm; 0 for lines without a date), the debits and credits in whole cents and the number
// of lines. Database triggers on AccTransactions adjust the month's row by the difference of
// every insert, update and delete (and empty it with a truncate), so every way of writing the
// journal keeps it right: the posting procedures, direct inserts, the data clearing, typed SQL.
// Balances, the trial balance and the statements read it for whole months and add only the
// lines of the part-month at each end of their range (accounts/journalsums.h).
#include <QDate>
#include <QStringList>

#include "platform/db/connection.h"
#include "platform/db/schema.h"

namespace accounts {

inline const QString MonthTotalsTable = QStringLiteral("AccMonthTotals");

// yyyymm of a date, as the totals key their months.
int monthKey(const QDate &date);
// The same in SQL for a date column or value; 0 when it is Null.
QString monthKeySql(db::Backend backend, const QString &dateExpression);
// One money amount in whole cents, Null as 0 (an integer on both servers).
QString centsSql(const QString &moneyExpression);

// The totals table and the triggers that keep it (declared with the journal).
void declareMonthTotals(db::Schema &schema);

// Rebuilds the totals from the journal, for the upkeep (after a restore, or to check them).
// Writers of the journal wait until it is done.
void rebuildMonthTotals(db::Connection &connection = db::mainConnection());

}  // namespace accounts
