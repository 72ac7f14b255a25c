#pragma once
// Balances and totals of titles over a range of dates, added up from the daily totals
// (accounts/daytotals.h): ten years of a title cost a few thousand totals rows, whatever the
// number of its lines.
//
//   const db::Money opening = accounts::openingBalance(frame::CashAccount, from);
//   frame::FillGrid(accounts::titleLedger(frame::CashAccount, from, to), MSF);
//   ShowReport({layout, accounts::trialBalance(from, to)});
//
// A date left invalid leaves that end of the range open; with both open the whole journal
// counts, lines without a date included.
#include <QDate>

#include "frame/ledger/titlesums.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"

namespace accounts {

struct TitleSums {
    db::Money debit;
    db::Money credit;
    qint64 lines = 0;
    db::Money balance() const { return debit - credit; }
};

// One row per title with lines in the range (frame/ledger/titlesums.h).
using frame::titleSumsStatement;

TitleSums titleSums(int title, const QDate &from, const QDate &to, db::Connection &connection = db::mainConnection());
// Debits less credits of the title's lines dated up to and including the day.
db::Money closingBalance(int title, const QDate &upTo, db::Connection &connection = db::mainConnection());
// Debits less credits of the title's lines dated before the day.
db::Money openingBalance(int title, const QDate &from, db::Connection &connection = db::mainConnection());

// The trial balance of a range: AccTID, account_title, Dr1, Cr1 (gross debits and credits),
// one row per title with lines in the range, by title number.
db::Statement trialBalance(const QDate &from, const QDate &to);

// A title's lines in a range, by date and line number: TrID, TrDate, TrTime, Description,
// DR, CR, UID, Name (the posting user). firstLines > 0 gives only that many. The backend
// decides the statement's form (the server's planner needs another for a whole busy range).
db::Statement titleLedger(int title, const QDate &from, const QDate &to, int firstLines = 0,
                          db::Backend backend = db::mainConnection().backend());

// The title's lines of a range a page at a time, for a list filled as it scrolls: at most
// `rows` lines after the line numbered `afterLine` (0: from the range's first), in
// titleLedger's order, each page read from the title's index where the last one stopped.
// `columns` are the select list over the lines `a` and their posting user `u` (empty:
// titleLedger's columns).
db::Statement titleLedgerPage(int title, const QDate &from, const QDate &to, qint64 afterLine, int rows, const QString &columns = {},
                              db::Backend backend = db::mainConnection().backend());

}  // namespace accounts
