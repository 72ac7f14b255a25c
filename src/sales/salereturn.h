#pragma once
// Saving a sale return: header, lines, the stock recount at the pharmacy, the patient-ledger
// row and the journal pair, and the work lines cleared, in one transaction under a token drawn
// inside it. A typed return is not limited by any sale or by the stock; only a batch the
// pharmacy never held is refused; a return loaded from a sale is limited by that sale (below).
// The patient kind is that of the document's own PR number, so a return loaded from a sale is
// credited as the sale was charged. The header's time is the document's typedAt (when the
// return was typed), the save's time when it has none.
//
//   const auto r = sales::SaveSaleReturn(document, frame::SaveContext::fromSession(), db::mainConnection());
#include <QHash>

#include "frame/core/saveoutcome.h"
#include "frame/ledger/savecontext.h"
#include "sales/saledocument.h"
#include "sales/salestore.h"

namespace sales {

// A return loaded from a sale (document.saleNo) takes back at most what the sale sold less what
// its earlier returns took, line by line; the save checks it with the sale's row held, so two
// desks cannot both take back the last packs. Its discount is the sale's: the same percentage,
// or the sale's amount shared out by the lines' nets, the return that takes back all that is
// left taking all the amount that is left, so that the returns of a whole sale refund exactly
// what it charged.
//
//   const sales::InvoiceDiscount d = sales::returnDiscount(sale, linesNet, sales::takesAllLeft(sale, unitsBySaleLine));

// Whether the units a return takes back of each sale line (by SNO) are all the sale has left.
bool takesAllLeft(const SaleStore::SavedSale &sale, const QHash<int, qint64> &unitsBySaleLine);
// The discount of a return of the sale whose lines' nets come to `linesNet`.
InvoiceDiscount returnDiscount(const SaleStore::SavedSale &sale, db::Money linesNet, bool allLeft);

frame::SaveOutcome<SavedSale> SaveSaleReturn(const SaleDocument &document, const frame::SaveContext &context, db::Connection &connection);

}  // namespace sales
