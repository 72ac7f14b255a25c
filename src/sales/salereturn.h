#pragma once
// Saving a sale return: header, lines, the stock recount at the pharmacy, the patient-ledger
// row and the journal pair, and the work lines cleared, in one transaction. A return is not
// limited by any sale or by the stock; only a batch the pharmacy never held is refused. The
// patient kind is that of the document's own PR number, so a return loaded from a sale is
// credited as the sale was charged.
//
//   const sales::SaveResult r = sales::SaveSaleReturn(document, entryTime, frame::MakeRndt(20, "InvR", "AccTransactions"));
#include <QTime>

#include "sales/saledocument.h"

namespace sales {

// entryTime: the time the return was typed (stored as InvTime); invalid takes the clock's.
SaveResult SaveSaleReturn(const SaleDocument &document, const QTime &entryTime, const QString &token,
                          db::Connection &connection = db::mainConnection());

}  // namespace sales
