#pragma once
// Saving a purchase card: header, lines, batches, stock counts, item prices, the journal pair
// and the supplier's balance, in one transaction. Nothing of a failed save remains.
//
//   purchasing::PurchaseCard card{Text1->text(), Text9->text(), PaymentMode::Credit, lines};
//   if (auto refusal = purchasing::purchaseRefusal(card)) { ui::critical(refusal->text, refusal->title); return; }
//   if (!ui::askYesNo(...)) return;
//   const auto r = purchasing::savePurchase(card, frame::SaveContext::fromSession(), db::mainConnection());  // throws db::Error
//   if (const purchasing::SavedPurchase *saved = r.saved()) Text4->setText(QString::number(saved->card));
#include <optional>

#include "frame/core/saveoutcome.h"
#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "purchasing/purchasecard.h"

namespace purchasing {

struct SavedPurchase {
    qint64 card = 0;      // PurchM.Crd, as the database numbered it
    QString token;        // RNDT of the header, the lines and the journal lines
    db::Money posted;     // the total in whole units
    db::Money balance;    // the supplier's balance with this card, whole units
};

// The supplier's numeric code as the boxes read it ("12 abc" -> 12, none -> 0).
int supplierCode(const QString &supplierBox);

// Why the card cannot be saved: a blank supplier box ("Enter Supplier Code Please") or a code
// without a Supplier row (" Supplier with code 7 does not exist."), both titled "Supplier".
// The refusal sends the focus to SupplierBox.
std::optional<frame::Refusal> purchaseRefusal(const PurchaseCard &card, db::Connection &connection = db::mainConnection());

// Saves the card as the context's user at its desk and empties that user's work lines there.
// A card without lines saves nothing and refuses nothing; the supplier is checked again inside
// the transaction (another desk may have removed it since purchaseRefusal).
frame::SaveOutcome<SavedPurchase> savePurchase(const PurchaseCard &card, const frame::SaveContext &context, db::Connection &connection);

// The narration of each journal line of a saved card, ending in the card number.
QString creditNarration(PaymentMode mode, qint64 card);
QString debitNarration(PaymentMode mode, qint64 card);

}  // namespace purchasing
