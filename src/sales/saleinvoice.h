#pragma once
// Saving a sale invoice: header, lines, the stock recount at the pharmacy, the patient-ledger
// row and the journal pair, and the work lines cleared, in one transaction.
//
//   const sales::SaveResult r = sales::SaveSaleInvoice(document, frame::MakeRndt(20, "InvM", "AccTransactions"));
//   if (r.refusal) ui::message(r.refusal->text, r.refusal->title, ui::Icon::Critical);
//   else if (r.saved) Text4->setText(QString::number(r.number));
//
// Nothing is taken from the screen's totals: every line's net and the invoice's net are worked
// out here from the lines, with the pack of the item at the pharmacy. The rows of the sold
// items at the pharmacy are locked and recounted inside the save, so that two counters selling
// the last units of an item never both succeed; a line the stock cannot cover is refused with
// the text the line entry shows. The journal lines carry the reception session open at the save.
#include "sales/saledocument.h"

namespace sales {

SaveResult SaveSaleInvoice(const SaleDocument &document, const QString &token,
                           db::Connection &connection = db::mainConnection());

}  // namespace sales
