#pragma once
// The Sehat Card case desk's reads and writes: finding a case, what the case consumed (sales,
// returns, laboratory, special diagnostics, other charges), its terms with the scheme, and the
// scheme's one payment of the case with its ledger row and journal pair.
//
//   inpatient::SehatCardStore store;
//   frame::FillGrid(inpatient::SehatCardStore::search(text), grid);
//   const std::optional<inpatient::SehatCase> c = store.loadCase(prNo);
//   const auto outcome = store.PostCaseReceipt({prNo, cheque, bank, remarks, consultant}, ctx);   // gives the token it drew
#include <QDate>
#include <QString>
#include <optional>

#include "frame/core/saveoutcome.h"
#include "frame/data/recordread.h"
#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"
#include "reports/frame/reportrequest.h"

namespace inpatient {

inline const QString CaseAlreadyPaidText = QStringLiteral("This case has already been paid. Nothing was received.");
inline const QString NothingToReceiveText = QStringLiteral("This case has no balance to receive.");
inline const QString CaseNotDischargedText = QStringLiteral("This case is not discharged yet. Nothing was received.");
inline const QString AmountRecoveryTitle = QStringLiteral("Amount Recovery");

struct SehatCase {
    QString prNo;
    qint64 pid = 0;
    QString name, contact, consultant, department;
    int consultantId = 0;
    QDate registered, discharged;
    int admitted = 0;  // 1 admitted, 2 discharged
};

// The terms agreed with the scheme, as kept on the case's visit row.
struct CaseTerms {
    db::Money caseAmount;
    db::Percent deduction;
    db::Money net;
};

// The terms typed for a case, and the case's terms as the desk read them when it showed the case.
struct CaseTermsEntry {
    QString prNo;
    db::Money caseAmount;
    db::Percent deduction;
    frame::RecordRead read;  // SehatCardStore::readTerms, taken before the desk read what it shows
};

// A payment as stored in SehatCard.
struct StoredPayment {
    int serial = 0;
    QDate date;
    QString cheque, bank, remarks;
    db::Money amount;
};

// What the desk typed for the payment; blanks take the stored placeholders.
struct CasePaymentEntry {
    QString prNo;
    QString cheque, bank, remarks;
    int consultant = 0;
    // The balance the panel showed and the clerk confirmed; the payment refuses another. None:
    // whatever the balance is (a payment no desk showed).
    std::optional<db::Money> shown;
};

struct PaidCase {
    int serial = 0;
    db::Money amount;  // the ledger balance read when paying
    int session = 0;
    QString token;     // the voucher token (RNDT) of the ledger row and the pair, drawn by the payment
};

class SehatCardStore {
public:
    explicit SehatCardStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // Sehat Card cases whose PR number or name holds the text literally, or whose patient number
    // is its value; newest visit first.
    static db::Statement search(const QString &text);
    std::optional<SehatCase> loadCase(const QString &prNo);

    // The grids of the tabs; each total is the sum of the named column.
    static db::Statement saleInvoices(const QString &prNo);
    static db::Statement saleLines(int invNo);
    static db::Statement returnInvoices(const QString &prNo);
    static db::Statement returnLines(int invNo);
    static db::Statement laboratoryOrders(const QString &prNo);
    static db::Statement laboratoryTests(const QString &prNo, int labNo);
    static db::Statement specialDiagnostics(const QString &prNo);
    static db::Statement otherCharges(const QString &prNo);
    // Sums of the lines of the grids above, in the same order: Net, Net, AMT, Amount, Net.
    db::Money saleTotal(int invNo);
    db::Money returnTotal(int invNo);
    db::Money laboratoryTotal(const QString &prNo, int labNo);
    db::Money diagnosticsTotal(const QString &prNo);
    db::Money otherChargesTotal(const QString &prNo);

    CaseTerms terms(const QString &prNo);
    // The case's terms as they stand: what a save of them compares with.
    frame::RecordRead readTerms(const QString &prNo);
    // Writes the terms with the net computed again from the amount and the deduction; gives it.
    // Refused, writing nothing, when another desk changed the terms since the desk read them, or
    // deleted the case.
    frame::SaveOutcome<db::Money> saveTerms(const CaseTermsEntry &entry);

    std::optional<StoredPayment> payment(const QString &prNo);
    int nextPaymentSerial();

    // The case's special diagnostics (true) or other charges (false) on the special-diagnostics
    // receipt, in the Sehat Card form; nullopt when the case has no such line.
    std::optional<reports::ReportRequest> chargeReceipt(const QString &prNo, bool diagnostics, bool heading);

    // Every laboratory test line of the case on the laboratory receipt, headed by order labNo;
    // nullopt when that order has no priced test.
    std::optional<reports::ReportRequest> laboratoryReceipt(const QString &prNo, int labNo, const QDate &today, bool heading);

    // The scheme's payment of a discharged case, in one transaction: the SehatCard row first
    // (its unique PR number makes a second desk's payment of the same case write nothing), then
    // the "Cash Received" ledger row and the pair cash debited / receivable credited, of the
    // balance read in that transaction and under the admission session open at that moment, all
    // under a voucher token drawn in that transaction too. A balance other than the one shown
    // (another desk charged the case meanwhile) is refused with both figures and nothing written.
    frame::SaveOutcome<PaidCase> PostCaseReceipt(const CasePaymentEntry &entry, const frame::SaveContext &context);

private:
    db::Money sum(const QString &sql, const QString &column, const QVariantList &params);
    db::Connection &m_connection;
};

}  // namespace inpatient
