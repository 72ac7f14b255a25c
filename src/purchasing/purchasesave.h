#pragma once
// Saving a purchase card: header, lines, batches, stock counts, item prices, the journal pair
// and the supplier's balance, in one transaction. Nothing of a failed save remains.
//
//   purchasing::PurchaseCard card{Text1->text(), Text9->text(), PaymentMode::Credit, lines};
//   if (auto refusal = purchasing::purchaseRefusal(card)) { ui::critical(refusal->text, refusal->title); return; }
//   if (!ui::askYesNo(...)) return;
//   const purchasing::PurchaseSaveResult r = purchasing::savePurchase(card);   // throws db::Error
//   if (r.saved) Text4->setText(QString::number(r.saved->card));
#include <functional>
#include <optional>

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
std::optional<PurchaseRefusal> purchaseRefusal(const PurchaseCard &card, db::Connection &connection = db::mainConnection());

struct PurchaseSaveResult {
    std::optional<PurchaseRefusal> refusal;
    std::optional<SavedPurchase> saved;
};

// Saves the card as the signed-in user at this workstation and empties that user's work lines
// here. A card without lines saves nothing and refuses nothing; the supplier is checked again
// inside the transaction (another desk may have removed it since purchaseRefusal).
PurchaseSaveResult savePurchase(const PurchaseCard &card, db::Connection &connection = db::mainConnection());

// The narration of each journal line of a saved card, ending in the card number.
QString creditNarration(PaymentMode mode, qint64 card);
QString debitNarration(PaymentMode mode, qint64 card);

// Tests: runs just before the journal pair is written, inside the save's transaction.
void setBeforePostingHook(std::function<void()> hook);

}  // namespace purchasing
