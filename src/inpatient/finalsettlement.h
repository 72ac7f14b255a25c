#pragma once
// The final settlement of an admission and the discharge that ends it.
//
// PostFinalSettlement turns the ledger's balance into receivable against medical-services
// revenue and, for a General admission, records the cash taken or paid back (a code-6 ledger
// row and a cash pair), so that the ledger stands at exactly 0 afterwards. The amount is always
// the balance read inside the saving transaction, never a figure shown on the screen.
//
// dischargePatient does the whole discharge in one transaction: the visit, the bed, the open
// stay, the clearance levels, the stays recounted and their room-charge rows rebuilt, then the
// settlement on the rebuilt ledger. A refusal or an error leaves nothing of it behind.
//
//   const auto settled = inpatient::PostFinalSettlement({prNo, type, consultant, receiptToken}, ctx, conn);
//   const auto done = inpatient::dischargePatient({settlement, pid, day, remarks}, ctx, conn);
#include <QDate>
#include <QString>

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

struct SettlementEntry {
    QString prNo;
    AdmissionType type = AdmissionType::General;
    int consultant = 0;
    QString token;  // the PR number's receipt token: receipts and settlement share it; blank: drawn
};

struct Settlement {
    db::Money amount;      // the balance settled (negative: cash paid back); 0: nothing posted
    db::Money revenue;     // what lines A and B carried; 0 when they were not posted
    int session = 0;
    QString token;  // the token posted under; empty when nothing was posted
};

// Runs on the caller's transaction when there is one, in its own otherwise. The room charges of
// an admission still admitted are first brought up to date (days to context.day). Refused (title
// "Session") for a General admission with a balance while no admission session is open.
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
// when the visit is no longer admitted, and as PostFinalSettlement is.
frame::SaveOutcome<Settlement> dischargePatient(const DischargeEntry &entry, const frame::SaveContext &context,
                                                db::Connection &connection = db::mainConnection());

}  // namespace inpatient
