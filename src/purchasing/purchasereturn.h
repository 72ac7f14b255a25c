#pragma once
// Saving a purchase return: the return card's header and lines, the main store's stock of each
// returned item and batch rebuilt, the journal pair and the supplier's balance, all in one
// transaction, so that on any failure nothing of the return remains and it can be saved again.
//
//   const purchasing::ReturnSaveResult r = purchasing::savePurchaseReturn(card, shownBalance);  // throws db::Error
//   if (r.refusal) ...;                                   // the supplier's texts, as the purchase
//   if (r.shortage) ui::message(purchasing::shortageText(r.shortage->packs), purchasing::ShortageTitle, ui::Icon::Critical);
//   if (r.saved) Text4->setText(QString::number(r.saved->card));
//
// The card is a PurchaseCard: "On Cash" is PaymentMode::Cash, "On Debit" PaymentMode::Credit;
// each line's expiry is the full date the return screen shows.
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "purchasing/purchasecard.h"
#include "purchasing/purchasesave.h"

namespace purchasing {

// A batch the return would take below what it holds or was ever received of it.
struct BatchShortage {
    QString code;
    QString batch;
    int packs = 0;   // what may still go back
};

struct ReturnSaveResult {
    std::optional<PurchaseRefusal> refusal;   // set: nothing was written
    std::optional<BatchShortage> shortage;    // set: nothing was written
    std::optional<SavedPurchase> saved;       // card: the number the database gave the return
};

// Refuses (writes nothing) an unknown supplier, and a batch whose paid and bonus packs on the
// card exceed what may still go back; otherwise stores the return and deletes the user's TempPR
// lines on this desk. shownBalance is the supplier's balance the screen shows: CSum of the
// first "On Debit" line is that balance less the posted total. A card without lines saves nothing.
ReturnSaveResult savePurchaseReturn(const PurchaseCard &card, db::Money shownBalance, db::Connection &connection = db::mainConnection());

// The journal descriptions of a saved return, ending in its number.
QString returnDebitNarration(PaymentMode mode, qint64 card);
QString returnCreditNarration(PaymentMode mode, qint64 card);

}  // namespace purchasing
