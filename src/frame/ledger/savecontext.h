#pragma once
// Who saves, where and when: the data every document save takes besides the document. Built
// once at the screen's edge from the signed-in session and the clock, and handed to the save,
// which reads nothing of the global session itself; a test or another desk builds its own.
//
//   const frame::SaveContext ctx = frame::SaveContext::fromSession();
//   const auto outcome = sales::SaveSaleInvoice(document, ctx, db::mainConnection());
//
// The open cash session is not a value here: it is read inside the save's transaction
// (openSession), so that a session closed a moment before the save is never stamped on its lines.
#include <QDate>
#include <QString>
#include <QTime>

#include "frame/ledger/opensession.h"
#include "frame/ledger/posting.h"
#include "platform/db/connection.h"

namespace frame {

struct SaveContext {
    int userId = 0;
    QString desk;                         // the workstation's computer name (CompN)
    QDate day;                            // the document's date (dat)
    QTime time;                           // the time it is saved at, to the second
    int accountPeriod = 0;                // the journal's accounting period (Acc_pID)
    CashDesk cashDesk = CashDesk::Reception;  // whose cash session the journal lines carry

    // The signed-in user at this workstation, today and now from the clock service.
    static SaveContext fromSession();

    // SnID of the cash desk's open session, 0 when none; call inside the save's transaction.
    int openSession(db::Connection &connection) const;

    // A journal line's shared values: period, user, date and time of this save.
    TransactionParams journalLine() const;
};

}  // namespace frame
