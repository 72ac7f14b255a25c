#pragma once
// The ledger statement builder of the bank, expense and supplier ledgers: the selected journal
// lines become this workstation's rows of the work table General, numbered from 1, each with
// the running balance, and the statement the layout prints is read back from there.
//
//   const frame::StatementLines year = store.statementLines(query);           // the tab's list
//   const db::Statement rows = frame::QryDes(linesOfTheQuery, &year.lines.rows);
//   frame::ShowReport({reports::rptBankStat(), rows, captions});
//
// `lines` gives TrID, TrDate, Description, DR, CR, Name in TrID order. `read` (may be null)
// holds those lines when the caller read them already: the embedded database writes them from
// memory in a few statements of many rows each, without reading the period again. A server
// writes them from the statement in one insert ... select (its ledger index makes that read
// cheap), which is quicker than sending the lines back over the connection.
// The balance starts at 0 with the first line (nothing brought forward); each line adds its
// debit and takes off its credit, rounded to whole units half away from zero, and shows in
// square brackets at 0 or below ("[-1500]", "[0]", "3").
#include <QList>
#include <QString>
#include <QVariantList>

#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"

namespace frame {

db::Statement QryDes(const db::Statement &lines, const QList<QVariantList> *read = nullptr, db::Connection &connection = db::mainConnection());

// The balance column's text of a running balance.
QString runningBalanceText(db::Money balance);

}  // namespace frame
