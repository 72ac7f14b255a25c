#pragma once
// The ledger statement builder of the bank, expense and supplier ledgers: the selected journal
// lines become this workstation's rows of the work table General, numbered from 1, each with
// the running balance, and the statement the layout prints is read back from there.
//
//   const db::Statement rows = frame::qryDesFromRows(store.statementLines(query).lines.rows);
//   frame::ShowReport({reports::rptBankStat(), rows, captions});
//
// `lines` gives TrID, TrDate, Description, DR, CR, Name in TrID order, as a statement or as
// rows already read (those the statement tab lists: the print does not read the period again).
// The balance starts at 0 with the first line (nothing brought forward); each line adds its
// debit and takes off its credit, rounded to whole units half away from zero, and shows in
// square brackets at 0 or below ("[-1500]", "[0]", "3"). The rows are written in a few
// statements of many rows each.
#include <QList>
#include <QString>
#include <QVariantList>

#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"

namespace frame {

db::Statement QryDes(const db::Statement &lines, db::Connection &connection = db::mainConnection());
db::Statement qryDesFromRows(const QList<QVariantList> &lines, db::Connection &connection = db::mainConnection());

// The balance column's text of a running balance.
QString runningBalanceText(db::Money balance);

}  // namespace frame
