#pragma once
// Saving a sale invoice: header, lines, the stock recount at the pharmacy, the patient-ledger
// row and the journal pair, and the work lines cleared, in one transaction under a token drawn
// inside it.
//
//   const auto r = sales::SaveSaleInvoice(document, frame::SaveContext::fromSession(), db::mainConnection());
//   if (const frame::Refusal *refused = r.refusal()) ui::message(refused->text, refused->title, ui::Icon::Critical);
//   else if (const sales::SavedSale *saved = r.saved()) Text4->setText(QString::number(saved->number));
//
// Nothing is taken from the screen's totals: every line's net and the invoice's net are worked
// out here from the lines, with the pack of the item at the pharmacy. The rows of the sold
// items at the pharmacy are locked and recounted inside the save, so that two counters selling
// the last units of an item never both succeed; a line the stock cannot cover is refused with
// the text the line entry shows. The journal lines carry the reception session open at the save.
#include "frame/core/saveoutcome.h"
#include "frame/ledger/savecontext.h"
#include "sales/saledocument.h"

namespace sales {

frame::SaveOutcome<SavedSale> SaveSaleInvoice(const SaleDocument &document, const frame::SaveContext &context, db::Connection &connection);

// The journal pair a sale posts for its net: cash debited, or the receivable for a Sehat Card
// visit, and sales credited, with the sale's narrations. `shared` carries the rest of the line.
frame::TransactionPair saleJournalPair(const frame::TransactionParams &shared, qint64 number, bool sehatCard, db::Money net);

}  // namespace sales
