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
// or the sale's amount shared out by the lines' nets. The returns of a sale together pay back at
// most what it charged: no return pays back more than is left of the sale's total and net, and
// the one that takes back all that is left pays all that is left, total, discount and net,
// however its own lines round. The screen shows these figures and the save stores them.
//
//   const sales::ReturnOfSale r = sales::returnOfSale(sale, linesNet, unitsBySaleLine);
struct ReturnOfSale {
    InvoiceDiscount discount;
    InvoiceTotals totals;
};
// `linesNet`: the return's lines' nets; `unitsBySaleLine`: the units it takes of each sale line
// (by SNO).
ReturnOfSale returnOfSale(const SaleStore::SavedSale &sale, db::Money linesNet, const QHash<int, qint64> &unitsBySaleLine);

frame::SaveOutcome<SavedSale> SaveSaleReturn(const SaleDocument &document, const frame::SaveContext &context, db::Connection &connection);

}  // namespace sales
