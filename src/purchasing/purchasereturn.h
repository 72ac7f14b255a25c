#pragma once
// Saving a purchase return: the return card's header and lines, the main store's stock of each
// returned item and batch rebuilt, and the journal pair, all in one transaction, so that on any
// failure nothing of the return remains and the screen can save it again.
//
//   const purchasing::ReturnSave saved = purchasing::savePurchaseReturn(card);
//   if (saved.shortage) return ui::message(purchasing::shortageText(saved.shortage->packs), purchasing::ShortageTitle, ...);
//   Text4->setText(QString::number(saved.crd));  Label3->setText(saved.total.toString());
#include <QString>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "purchasing/documentline.h"

namespace purchasing {

// "On Cash": the supplier pays the return in cash; "On Debit": it lowers what is owed him.
enum class ReturnMode { OnCash, OnDebit };

struct ReturnCard {
    int supplier = 0;
    QString reference;            // "0" when blank
    ReturnMode mode = ReturnMode::OnDebit;
    db::Money shownBalance;       // the supplier's balance as the screen showed it
    DocumentLines lines;          // entry order
};

// A batch the return would take below what it holds or was ever received of it.
struct BatchShortage {
    QString code;
    QString batch;
    int packs = 0;   // what may still go back
};

struct ReturnSave {
    std::optional<BatchShortage> shortage;  // set: nothing was written
    int crd = 0;                 // the number the database gave the return
    QString token;
    db::Money total;             // the posted total, in whole units
    db::Money balance;           // the supplier's balance after the return, in whole units
};

// Refuses (writes nothing) when a batch's paid and bonus packs on the card exceed what may
// still go back; otherwise stores the return and deletes the user's TempPR lines on this desk.
// The user, desk, period and dates come from the session and the clock.
ReturnSave savePurchaseReturn(const ReturnCard &card, db::Connection &connection = db::mainConnection());

// The journal descriptions' texts, before the card number.
QString returnDebitNarration(ReturnMode mode);
QString returnCreditNarration(ReturnMode mode);

}  // namespace purchasing
