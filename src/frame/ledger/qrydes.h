#pragma once
// The ledger statement builder of the bank, expense and supplier ledgers: the selected journal
// lines become this workstation's rows of the work table General, numbered from 1, each with
// the running balance, and the statement the layout prints is read back from there.
//
//   const db::Statement rows = frame::QryDes(linesOfTheQuery);   // read as the print asks
//   frame::ShowReport({reports::rptBankStat(), rows, captions});
//
// `lines` gives TrID, TrDate, Description, DR, CR, Name in TrID order, and is read here, at
// the print: lines listed earlier may have been joined by others since. The embedded database
// reads them and writes them in a few statements of many rows each; a server writes them from
// the statement in one insert ... select (its ledger index makes that read cheap), which is
// quicker than sending the lines over the connection and back.
// The balance starts at 0 with the first line (nothing brought forward); each line adds its
// debit and takes off its credit, exactly: only the text is rounded, to whole units half away
// from zero, so the last balance printed is the footer's debits less its credits. It shows in
// square brackets at 0 or below ("[-1500]", "[0]", "3").
#include <QList>
#include <QString>
#include <QVariantList>

#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"

namespace frame {

db::Statement QryDes(const db::Statement &lines, db::Connection &connection = db::mainConnection());

// The balance column's text of a running balance: rounded to whole units here and only here.
QString runningBalanceText(db::Money balance);

}  // namespace frame
