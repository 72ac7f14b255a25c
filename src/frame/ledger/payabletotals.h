#pragma once
// What the journal keeps per supplier on the payable title (104), so that neither a purchase
// save nor a look at a supplier's ledger adds up ten years of his lines (kept by triggers on
// the journal, declared with it: accounts/payabletotals.h):
//
// - PayableDayTotals: for every supplier (PerID) and day (yyyymmdd; 0 for no date) the debits
//   and credits of his payable lines in whole cents and their number. A supplier's balance is
//   a few thousand of these rows, and reading them touches no journal page.
// - PayableRunFrom: for a supplier whose running balance (CSum) may be wrong, the first payable
//   line (TrID) from which it may be; no row when every CSum of his is right. The recomputation
//   starts there, from the stored CSum of the line before it.
//
//   const db::Money balance = frame::payableBalance(sid);
//   if (const std::optional<qint64> from = frame::takeRunningBalanceStart(sid)) ...
#include <QDate>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/money.h"

namespace frame {

inline const QString PayableTotalsTable = QStringLiteral("PayableDayTotals");
inline const QString PayableRunFromTable = QStringLiteral("PayableRunFrom");

// Credits less debits of the supplier's payable lines, exact to the cent.
db::Money payableBalance(qint64 supplier, db::Connection &connection = db::mainConnection());

// Whether the journal holds any payable line of the supplier (lines that cancel out count).
bool hasPayableLines(qint64 supplier, db::Connection &connection = db::mainConnection());

// The supplier's payable debits and credits dated within the range (both ends inclusive;
// an invalid date leaves that end open; a line without a date is in no range).
struct PayableSums {
    db::Money debit;
    db::Money credit;
};
PayableSums payableSums(qint64 supplier, const QDate &from, const QDate &to, db::Connection &connection = db::mainConnection());

// The first line from which the supplier's running balance may be wrong, taken off the list:
// the caller recomputes from there in the same transaction. On the server the supplier's mark
// stays locked until that commits, so a desk posting for him meanwhile marks its line afresh
// once it may. None when every running balance of his is right.
std::optional<qint64> takeRunningBalanceStart(qint64 supplier, db::Connection &connection = db::mainConnection());
// Puts the supplier back on the list from the line on (or from an earlier line already marked),
// for a recomputation that stopped short of his last line.
void markRunningBalanceFrom(qint64 supplier, qint64 line, db::Connection &connection = db::mainConnection());

}  // namespace frame
