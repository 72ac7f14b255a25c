#pragma once
// What the journal's kept day totals give for titles over a range of dates, without reading a
// journal line: the statement every balance, trial balance, statement and summary adds up.
// The totals themselves and the triggers that keep them are declared with the journal
// (accounts/daytotals.h); readers above the accounts (the management view) reach them here.
//
//   frame::FillGrid({"select ... from (" + frame::titleSumsStatement({}, {}).sql + ") s ...", ...}, MSAS);
#include <QDate>
#include <QString>

#include "frame/ledger/daykey.h"
#include "platform/db/statement.h"

namespace frame {

// Per title and day (yyyymmdd; 0 for lines without a date): debits and credits in whole cents
// and the number of lines.
inline const QString DayTotalsTable = QStringLiteral("AccDayTotals");
// On PostgreSQL a transaction's differences wait here until its commit moves them into the
// totals in the order of title and day (so saves never wait on each other in a cycle there);
// readers add this transaction's pending rows to the totals.
inline const QString PendingDayTotalsTable = QStringLiteral("AccDayTotalsPending");

// One row per title with totals in the range: AccTID, DrCents, CrCents, Lines (whole cents).
// With a title, that title only. A date left invalid leaves that end of the range open; with
// both open the whole journal counts, lines without a date included. A title whose lines were
// all deleted may keep a row with Lines 0.
db::Statement titleSumsStatement(const QDate &from, const QDate &to, int title = 0);

}  // namespace frame
