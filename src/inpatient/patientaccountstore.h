#pragma once
// The patient ledger of an admission as written, and the recovery receipts taken at the desk
// during the stay: a code-6 ledger row and the pair cash debited / patient advance credited,
// written together. A discount granted with a receipt is on its row (Disc, and AmountIn minus
// it); the journal meets it at the final settlement, whose income is the charges less it. It is
// never below 0 nor above what the account owes when the receipt is saved, so a discount never
// turns what is owed to the patient into income. What the desk shows of the ledger on a day is
// the account of that day (inpatient/accountofday.h).
//
//   inpatient::PatientAccountStore account;
//   const auto outcome = account.saveReceipt({prNo, details, received, discount, consultant, token}, ctx);
#include <QString>
#include <optional>

#include "frame/core/saveoutcome.h"
#include "frame/ledger/posting.h"
#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"

namespace inpatient {

inline const QString CashReceivedText = QStringLiteral("Cash Received");
inline const QString NoAdmissionSessionText = QStringLiteral("No admission session is open. Open a session before receiving cash.");
inline const QString SessionTitle = QStringLiteral("Session");
inline const QString RecoveryTitle = QStringLiteral("Recovery");
inline const QString NoRecoveredAmountText = QStringLiteral("Enter Recovered amount Please.");
inline const QString DiscountTitle = QStringLiteral("Discount");
inline const QString DiscountBox = QStringLiteral("txtDiscount");
inline const QString NegativeDiscountText = QStringLiteral("A discount cannot be below 0. Nothing was saved.");
inline const QString NothingOwedText =
    QStringLiteral("Nothing is owed on this account now (balance %1): there is nothing to discount. Nothing was saved.");
inline const QString DiscountAboveBalanceText =
    QStringLiteral("The discount of %1 is more than the %2 owed on this account now. Nothing was saved.");

struct ReceiptEntry {
    QString prNo;
    QString details;  // blank: "Cash Received"
    db::Money received;
    db::Money discount;  // granted: the row's net is minus the discount, so the balance is lowered by it
    int consultant = 0;
    QString token;  // the PR number's receipt token (RNDT); blank: drawn by the save
};

struct SavedReceipt {
    int session = 0;
    QString token;  // the receipt's RNDT, for the PR number's later receipts
};

class PatientAccountStore {
public:
    explicit PatientAccountStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // SNO, Dat, Details, Amount, Disc, Net, Received of every ledger row of the PR number.
    static db::Statement ledgerGrid(const QString &prNo);
    // Net less received over every ledger row of the PR number, exact to the cent.
    db::Money balance(const QString &prNo);

    // The receipt row and its two journal lines in one transaction, stamped with the admission
    // session open at that moment; refused without an amount, without an open session, or with
    // a discount outside 0 to what the account owes as it then stands (discountRefused).
    frame::SaveOutcome<SavedReceipt> saveReceipt(const ReceiptEntry &entry, const frame::SaveContext &context);

private:
    db::Connection &m_connection;
};

// A receipt's discount against the account's balance: refused below 0, and above what is owed
// (so any discount when nothing is owed). The refusal goes back to "Discount:".
std::optional<frame::Refusal> discountRefused(db::Money discount, db::Money balance);

// The PR number's receipt token, drawn on the connection (inside its transaction) when none is
// given.
QString receiptTokenOr(db::Connection &connection, const QString &token);

// The balance of a PR number's ledger read on the given connection (inside its transaction
// when one is open); rows of the locations given are left out.
db::Money ledgerBalance(db::Connection &connection, const QString &prNo, const QList<int> &leftOutLocations = {});

// The journal line every cash posting of a PR number's ledger starts from: the PR number's
// party, the voucher token, the location and the cash session; narration and serials are the
// caller's.
frame::TransactionParams cashJournalLine(const frame::SaveContext &context, const QString &prNo, const QString &token, int loc,
                                         int session);

// A cash receipt's two journal lines from that line: cash debited (serial 1), `credited`
// credited (serial 2), each with its narration.
frame::TransactionPair cashReceiptPair(const frame::TransactionParams &line, int credited, const db::Money &amount, const QString &debitText,
                                       const QString &creditText);

}  // namespace inpatient
