#pragma once
// Saving a sale return: header, lines, the stock recount at the pharmacy, the patient-ledger
// row and the journal pair, and the work lines cleared, in one transaction under a token drawn
// inside it. A return is not limited by any sale or by the stock; only a batch the pharmacy
// never held is refused. The patient kind is that of the document's own PR number, so a return
// loaded from a sale is credited as the sale was charged. The header's time is the document's
// typedAt (when the return was typed), the save's time when it has none.
//
//   const auto r = sales::SaveSaleReturn(document, frame::SaveContext::fromSession(), db::mainConnection());
#include "frame/core/saveoutcome.h"
#include "frame/ledger/savecontext.h"
#include "sales/saledocument.h"

namespace sales {

frame::SaveOutcome<SavedSale> SaveSaleReturn(const SaleDocument &document, const frame::SaveContext &context, db::Connection &connection);

}  // namespace sales
