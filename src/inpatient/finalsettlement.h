#pragma once
// The final settlement of an admission and the discharge that ends it.
//
// PostFinalSettlement turns the ledger's balance into receivable against medical-services
// revenue and, for a General admission, records the cash taken or paid back (a code-6 ledger
// row and a cash pair), so that the ledger stands at exactly 0 afterwards. What the patient paid
// during the stay (his receipts' credits on "Patient Advance" that no settlement has applied
// yet) moves to medical-services income in the same transaction, so that after it his advance
// nets to 0 and the stay's income is its charges less its discounts. Every posting of a
// settlement is made here. The amount is the
// balance read inside the saving transaction, with the room charges of a patient still in his
// bed written as the desk showed them (counted to the day); the desk passes the balance it
// showed, and a balance found otherwise (another desk wrote to the account meanwhile, or the day
// turned) is refused with nothing written.
//
// dischargePatient does the whole discharge in one transaction: the visit, the bed, the open
// stay, the clearance levels, the stays counted to the discharge date (the last one at least
// the day it began, as the desk showed it) and their room-charge rows written, then the
// settlement on that ledger. A refusal or an error leaves nothing of it behind.
//
//   const auto settled = inpatient::PostFinalSettlement({prNo, type, consultant, receiptToken, shownBalance}, ctx, conn);
//   const auto done = inpatient::dischargePatient({settlement, pid, day, remarks}, ctx, conn);
#include <QDate>
#include <QString>
#include <optional>

#include "frame/core/saveoutcome.h"
#include "frame/ledger/savecontext.h"
#include "inpatient/admission.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"

namespace inpatient {

inline const QString CashReturnedText = QStringLiteral("Cash Returned back");
inline const QString DischargeTitle = QStringLiteral("Discharge");
inline const QString DischargeDateText =
    QStringLiteral("The discharge date must lie between the first day of the current stay (%1) and today.");
inline const QString NotAdmittedText = QStringLiteral("This patient is not admitted, so it cannot be discharged.");
inline const QString BalanceChangedText =
    QStringLiteral("The balance of this account has changed since it was shown (%1 shown, %2 now): another desk has written to it, "
                   "or the day has turned. Nothing was saved. Look at the account again before settling.");

// An amount as the admission desk shows a balance: whole amounts as whole numbers, anything
// else to the cent ("1500", "1500.50").
QString balanceText(db::Money amount);

struct SettlementEntry {
    QString prNo;
    AdmissionType type = AdmissionType::General;
    int consultant = 0;
    QString token;  // the PR number's receipt token: receipts and settlement share it; blank: drawn
    // The balance the desk showed and settles; the save refuses when it finds another. None:
    // whatever the balance is (a settlement no desk showed).
    std::optional<db::Money> shown;
};

struct Settlement {
    db::Money amount;      // the balance settled (negative: cash paid back); 0: nothing posted
    db::Money revenue;     // what lines A and B carried; 0 when they were not posted
    db::Money advance;     // the receipts' advance applied to income; 0 when none was held
    int session = 0;
    QString token;  // the token posted under; empty when nothing was posted
};

// Runs on the caller's transaction when there is one, in its own otherwise. The room charges of
// an admission still admitted are first brought up to date (days to context.day). Refused (title
// "Session") for a General admission with a balance while no admission session is open, and
// (title "Recovery") when the balance is not the one shown.
frame::SaveOutcome<Settlement> PostFinalSettlement(const SettlementEntry &entry, const frame::SaveContext &context,
                                                   db::Connection &connection = db::mainConnection());

// A new five-character discharge code: a capital letter, then capitals or digits, not in use as
// a patient-ledger token.
QString drawDischargeCode(db::Connection &connection = db::mainConnection());

struct DischargeEntry {
    SettlementEntry settlement;
    qint64 pid = 0;
    QDate day;  // the discharge date picked
    QString remarks;
};

// Refused when the date lies before the open stay's first day or after today (context.day),
// when the visit is no longer admitted, when the balance as it stood today before the discharge
// is not the one shown (title "Discharge"), and as PostFinalSettlement is.
frame::SaveOutcome<Settlement> dischargePatient(const DischargeEntry &entry, const frame::SaveContext &context,
                                                db::Connection &connection = db::mainConnection());

}  // namespace inpatient
