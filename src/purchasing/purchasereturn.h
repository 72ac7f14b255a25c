#pragma once
// Saving a purchase return: the return card's header and lines, the main store's stock of each
// returned item and batch rebuilt, the journal pair and the supplier's balance, all in one
// transaction, so that on any failure nothing of the return remains and it can be saved again.
//
//   const auto r = purchasing::savePurchaseReturn(card, frame::SaveContext::fromSession(), conn);  // throws db::Error
//   if (const frame::Refusal *refused = r.refusal()) ...;  // the supplier's texts, or a batch short of packs
//   if (r.saved()) Text4->setText(QString::number(r.saved()->card));
//
// The card is a PurchaseCard: "On Cash" is PaymentMode::Cash, "On Debit" PaymentMode::Credit;
// each line's expiry is the full date the return screen shows.
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "purchasing/purchasecard.h"
#include "purchasing/purchasesave.h"

namespace purchasing {

// Refuses (writes nothing) an unknown supplier, an item deleted meanwhile, and a batch whose
// paid and bonus packs on the card exceed what may still go back (shortageText of what may,
// titled ShortageTitle, its line the first of the batch); otherwise stores the return and
// deletes the user's TempPR lines at the context's desk. CSum of the first "On Debit" line is
// the supplier's payable balance as the journal holds it at the save, less the posted total, and
// the balance given back and stored is the journal's with the return: a balance other desks moved
// since the screen showed it (a payment, a card) is counted, not compared. A card without lines
// saves nothing.
frame::SaveOutcome<SavedPurchase> savePurchaseReturn(const PurchaseCard &card, const frame::SaveContext &context, db::Connection &connection);

// The journal descriptions of a saved return, ending in its number.
QString returnDebitNarration(PaymentMode mode, qint64 card);
QString returnCreditNarration(PaymentMode mode, qint64 card);

}  // namespace purchasing
