/*
 * Reads a Sehat Card case and its bills for the desk's screens and receipts, and records its terms
 * and its payment. Most of the list reads return an unexecuted statement for a grid, and the total
 * beside a list repeats that list's conditions so the two agree. The account titles and the
 * other-charges condition below are shared by lists, totals and receipts. saveTerms and
 * PostCaseReceipt do the writing, each in one transaction, and hand a refusal back as their
 * outcome. A payment needs a discharged case, an open admission session and a balance above zero.
 */
#include "inpatient/sehatcardstore.h"

#include <QLocale>

#include "frame/data/tokens.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "inpatient/admission.h"
#include "inpatient/admissionlock.h"
#include "inpatient/admissionprints.h"
#include "inpatient/finalsettlement.h"
#include "inpatient/patientaccountstore.h"
#include "inpatient/sehatcardterms.h"
#include "platform/db/dialect.h"
#include "platform/db/like.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"
#include "reception/chargereceipts.h"
#include "reception/patientstore.h"

namespace inpatient {

namespace {

constexpr int LaboratoryTitle = 120;
// Each title is bound to its own placeholder, so another title here also needs another "?" and
// parameter in specialDiagnostics, diagnosticsTotal and chargeReceipt.
constexpr int SpecialDiagnosticsTitles[] = {123, 124};
constexpr int PackageTitle = 134;
const int SehatCardAdmission = int(AdmissionType::SehatCard);

// What is left of the admission lines once the package and cash are taken out. The coalesce keeps
// lines without an account title: a null ActNo in a "not in" test yields null, and the row would
// drop out of the list and the total.
const QString OtherChargesCondition = QStringLiteral("PRNO = ? and LOC = ? and coalesce(ActNo, 0) not in (?, ?)");
// The four values stand in the order of the placeholders in OtherChargesCondition; change the two
// together.
QVariantList otherChargesParams(const QString &prNo) { return {prNo, frame::Loc::Admission, PackageTitle, frame::CashAccount}; }

// Text of spaces alone counts as blank and takes the filler; anything else is stored trimmed, so "
// 778 " becomes "778".
QString stored(const QString &typed, const QString &blank) { return typed.trimmed().isEmpty() ? blank : typed.trimmed(); }

}  // namespace

// One typed text is tried as part of the PR number, as the exact PID and as part of the name. The
// brackets around the three tests keep the admission type binding on each of them; without them
// the "or" would let other admissions in.
db::Statement SehatCardStore::search(const QString &text) {
    const QString typed = text.trimmed();
    // Typing 412 also looks for PID 412. Typing a name fails the conversion, which leaves 0 in
    // pid, so the flag makes the statement bind -1 instead.
    bool numeric = false;
    const qint64 pid = typed.toLongLong(&numeric);
    return {QStringLiteral("select PID, PName as \"Patient Name\", Gender, Age, DepName as Department, EmpName as Doctor, PRNo as PRNO, "
                           "Address, RgDate, DischargeDate as DischDate, "
                           "case when Admitted = 1 then 'Admitted' else 'Discharged' end as Status "
                           "from QPatientRecord where AdmType = ? and (") +
                db::likeCondition(QStringLiteral("PRNo")) + QStringLiteral(" or PID = ? or ") + db::likeCondition(QStringLiteral("PName")) +
                QStringLiteral(") order by SNO desc, PName desc"),
            {SehatCardAdmission, db::likeContains(typed), numeric ? pid : -1, db::likeContains(typed)}};
}

// Finds the case by its exact PR number. A number that belongs to another type of admission gives
// nullopt, just as an unknown one does. The values are read by position, so the order of the
// select list matters.
std::optional<SehatCase> SehatCardStore::loadCase(const QString &prNo) {
    db::Result r = m_connection.query(QStringLiteral("select PRNo, PID, PName, PContactNo, EmpName, DepName, EID, RgDate, DischargeDate, "
                                                     "Admitted from QPatientRecord where PRNo = ? and AdmType = ?"),
                                      {prNo, SehatCardAdmission});
    if (!r.next()) return std::nullopt;
    SehatCase c;
    c.prNo = r.value(0).toString();
    c.pid = r.value(1).toLongLong();
    c.name = r.value(2).toString();
    c.contact = r.value(3).toString();
    c.consultant = r.value(4).toString();
    c.department = r.value(5).toString();
    c.consultantId = r.value(6).toInt();
    c.registered = db::toDate(r.value(7));
    c.discharged = db::toDate(r.value(8));
    c.admitted = r.value(9).toInt();
    return c;
}

db::Statement SehatCardStore::saleInvoices(const QString &prNo) {
    return {QStringLiteral("select InvNo, Dat, InvTime from InvLog where PRNO = ? order by InvNo"), {prNo}};
}
// Lists the net of each line under the heading NET; saleTotal adds up the same column for the same
// invoice.
db::Statement SehatCardStore::saleLines(int invNo) {
    return {QStringLiteral("select SNO, Code, Name, Batch, STP, Qty, Units, Disc, Stax, Net as NET from Invoice where InvNo = ? order by SNO"),
            {invNo}};
}
db::Statement SehatCardStore::returnInvoices(const QString &prNo) {
    return {QStringLiteral("select InvNo, Dat, InvTime from InvLogR where PRNo = ? order by InvNo"), {prNo}};
}
// The counterpart of saleLines for returned medicine, read from InvoiceR and totalled by
// returnTotal.
db::Statement SehatCardStore::returnLines(int invNo) {
    return {QStringLiteral("select SNO, Code, Name, Batch, STP, Qty, Units, Disc, Stax, Net as NET from InvoiceR where InvNo = ? order by SNO"),
            {invNo}};
}
db::Statement SehatCardStore::laboratoryOrders(const QString &prNo) {
    return {QStringLiteral("select InvNo, dat as Dat, EmpName, DepName from QLabMain where PRNO = ? order by InvNo"), {prNo}};
}
db::Statement SehatCardStore::laboratoryTests(const QString &prNo, int labNo) {
    // Outer joins: a test whose catalogue heading is gone still counts in the order's total.
    return {QStringLiteral("select a.Details, h.HeadName, a.AmountIn as AMT from PAccount a "
                           "left join TMain m on m.CODE = a.CODE left join TestRepHeading h on h.HID = m.HID "
                           "where a.PRNO = ? and a.ActNo = ? and a.LabNO = ? order by a.SNO"),
            {prNo, LaboratoryTitle, labNo}};
}
// Covers both diagnostics titles and shows Amount, the column that diagnosticsTotal sums; a change
// of column has to be made in both.
db::Statement SehatCardStore::specialDiagnostics(const QString &prNo) {
    return {QStringLiteral("select SNO2, CODE as Code, Details, Amount from PAccount where PRNO = ? and ActNo in (?, ?) order by SNO2, SNO"),
            {prNo, SpecialDiagnosticsTitles[0], SpecialDiagnosticsTitles[1]}};
}
// Shows AmountIn under the heading Net, with the condition and parameters that otherChargesTotal
// uses, so the total covers exactly the listed rows.
db::Statement SehatCardStore::otherCharges(const QString &prNo) {
    return {QStringLiteral("select dat as Dat, Details, AmountIn as Net from PAccount where ") + OtherChargesCondition +
                QStringLiteral(" order by SNO"),
            otherChargesParams(prNo)};
}

// `from` carries the table and its where clause and goes into the SQL as text, as does `column`.
// Values therefore belong in `params`: saleTotal(7) passes "Invoice where InvNo = ?" and binds 7.
db::Money SehatCardStore::sum(const QString &from, const QString &column, const QVariantList &params) {
    return db::Money::fromVariant(
        m_connection.scalar(QStringLiteral("select ") + db::dialect::moneySum(m_connection.backend(), column) + QStringLiteral(" from ") + from, params));
}

db::Money SehatCardStore::saleTotal(int invNo) { return sum(QStringLiteral("Invoice where InvNo = ?"), QStringLiteral("Net"), {invNo}); }
db::Money SehatCardStore::returnTotal(int invNo) { return sum(QStringLiteral("InvoiceR where InvNo = ?"), QStringLiteral("Net"), {invNo}); }
db::Money SehatCardStore::laboratoryTotal(const QString &prNo, int labNo) {
    return sum(QStringLiteral("PAccount where PRNO = ? and ActNo = ? and LabNO = ?"), QStringLiteral("AmountIn"), {prNo, LaboratoryTitle, labNo});
}
db::Money SehatCardStore::diagnosticsTotal(const QString &prNo) {
    return sum(QStringLiteral("PAccount where PRNO = ? and ActNo in (?, ?)"), QStringLiteral("Amount"),
               {prNo, SpecialDiagnosticsTitles[0], SpecialDiagnosticsTitles[1]});
}
db::Money SehatCardStore::otherChargesTotal(const QString &prNo) {
    return sum(QStringLiteral("PAccount where ") + OtherChargesCondition, QStringLiteral("AmountIn"), otherChargesParams(prNo));
}


// An unknown PR number gives default terms rather than an error, so the caller cannot tell it from
// a case whose terms are still unset.
CaseTerms SehatCardStore::terms(const QString &prNo) {
    db::Result r = m_connection.query(QStringLiteral("select CaseAmt, DedP, NetCaseAmt from PHistory where PRNO = ?"), {prNo});
    if (!r.next()) return {};
    return {db::Money::fromVariant(r.value(0)), db::Percent::fromVariant(r.value(1)), db::Money::fromVariant(r.value(2))};
}

// Reads the same three columns that saveTerms writes, each with the caption a user knows it by. A
// column added to that update belongs here too, or a change to it by another desk would go
// unnoticed.
frame::RecordRead SehatCardStore::readTerms(const QString &prNo) {
    return frame::RecordRead::of({QStringLiteral("PHistory"),
                                  QStringLiteral("PRNO = ?"),
                                  {prNo},
                                  {{QStringLiteral("CaseAmt"), QStringLiteral("Case Amount")},
                                   {QStringLiteral("DedP"), QStringLiteral("Deduction %")},
                                   {QStringLiteral("NetCaseAmt"), QStringLiteral("Net Case Amount")}},
                                  {},
                                  QStringLiteral("Case ") + prNo},
                                 m_connection);
}

// The net amount is worked out here from the amount and the deduction, not taken from the screen,
// so the three stored columns agree. The new net is returned for display.
frame::SaveOutcome<db::Money> SehatCardStore::saveTerms(const CaseTermsEntry &e) {
    const db::Money net = netCaseAmount(e.caseAmount, e.deduction);
    db::Transaction tx(m_connection);
    // Checked inside the transaction and before the update: if the row no longer stands as the
    // user read it, the refusal goes back and their entry does not overwrite the other change.
    if (auto refused = e.read.holdAsRead(QStringLiteral("Case Amount"), m_connection)) return *refused;
    m_connection.execute(QStringLiteral("update PHistory set CaseAmt = ?, DedP = ?, NetCaseAmt = ? where PRNO = ?"),
                         {e.caseAmount.toVariant(), e.deduction.toVariant(), net.toVariant(), e.prNo});
    tx.commit();
    return net;
}

// No row means the case has not been paid; PostCaseReceipt relies on there being at most one row
// for a PR number.
std::optional<StoredPayment> SehatCardStore::payment(const QString &prNo) {
    db::Result r = m_connection.query(QStringLiteral("select SNO, RDate, Chno, BankInfo, Remarks, RecAmt from SehatCard where PRNO = ?"), {prNo});
    if (!r.next()) return std::nullopt;
    return StoredPayment{r.value(0).toInt(), db::toDate(r.value(1)), r.value(2).toString(), r.value(3).toString(),
                         r.value(4).toString(), db::Money::fromVariant(r.value(5))};
}

// A number to show before saving, not a reservation. PostCaseReceipt leaves SNO out of its insert
// and reads back the one the row received, which may differ if another desk pays first.
int SehatCardStore::nextPaymentSerial() { return int(db::nextNumber(m_connection, QStringLiteral("SehatCard"), QStringLiteral("SNO"))); }

// Prints either the special diagnostics or the other charges of a case. The condition and its
// parameters are chosen by the same flag, since one has three placeholders and the other four.
std::optional<reports::ReportRequest> SehatCardStore::chargeReceipt(const QString &prNo, bool diagnostics, bool heading) {
    const QString condition = diagnostics ? QStringLiteral("PRNO = ? and ActNo in (?, ?)") : OtherChargesCondition;
    const QVariantList params =
        diagnostics ? QVariantList{prNo, SpecialDiagnosticsTitles[0], SpecialDiagnosticsTitles[1]} : otherChargesParams(prNo);
    // With no matching lines there is nothing to print, and the caller gets nullopt instead of an
    // empty receipt.
    if (m_connection.scalar(QStringLiteral("select count(*) from PAccount where ") + condition, params).toInt() == 0) return std::nullopt;
    db::Result r = m_connection.query(QStringLiteral("select RgDate, PName, Age, PContactNo, Gender, PID from QPatientRecord where PRNo = ?"), {prNo});
    r.next();
    // The case's amounts print as they are: the scheme is billed them.
    const PatientHead head{prNo, r.value(1).toString(), r.value(2).toString(), r.value(4).toString(), r.value(3).toString(),
                           reception::PatientStore(m_connection).bedLocation(r.value(5).toLongLong()), r.value(5).toLongLong(), true, {}};
    reports::ReportRequest request = diagnosticsReceipt(
        head, db::toDate(r.value(0)),
        {QStringLiteral("select Details, AmountIn as Amt from PAccount where ") + condition + QStringLiteral(" order by SNO"), params}, heading);
    // Both kinds share the diagnostics layout; for other charges one label and its caption are
    // hidden and the title is replaced.
    if (!diagnostics) {
        request.layout.control(QStringLiteral("Label14")).visible = false;
        request.layout.control(QStringLiteral("Label14Caption")).visible = false;
        request.captions.insert(QStringLiteral("Label2"), QStringLiteral("Special Charges"));
    }
    return request;
}

std::optional<reports::ReportRequest> SehatCardStore::laboratoryReceipt(const QString &prNo, int labNo, const QDate &today, bool heading) {
    const auto patient = reception::labReceiptPatient(m_connection, labNo, {});
    if (!patient) return std::nullopt;
    const PatientHead head{patient->prNo, patient->name, patient->age, patient->gender, patient->contact,
                           reception::PatientStore(m_connection).bedLocation(patient->pid), patient->pid, true, {}};
    // The namespace is needed: inside this method the bare name would find the method itself, not
    // the free function that builds the receipt. The C locale keeps the month in English whatever
    // the machine's settings.
    return inpatient::laboratoryReceipt(head, labNo, patient->ordered, QLocale::c().toString(today, QStringLiteral("dd-MMM-yyyy")),
                             {QStringLiteral("select Details as AccTitle, AmountIn as Amt from PAccount where PRNO = ? and ActNo = ? "
                                             "order by SNO"),
                              {prNo, LaboratoryTitle}},
                             heading);
}

// Takes the whole balance of a discharged case in one payment. The checks run from the lock to the
// balance, and then three records are written together: the SehatCard row, the cash line in
// PAccount and the journal pair.
frame::SaveOutcome<PaidCase> SehatCardStore::PostCaseReceipt(const CasePaymentEntry &e, const frame::SaveContext &ctx) {
    db::Connection &c = m_connection;
    db::Transaction tx(c);
    // The case's charges and receipts take turns with the payment from here on.
    if (auto gone = lockAdmission(c, e.prNo, AmountRecoveryTitle)) return *gone;
    // Cash is taken only in an open session, read where the payment is recorded.
    const int session = frame::openSession(frame::CashDesk::Admission, c);
    if (session == 0) return frame::Refusal{{}, NoAdmissionSessionText, SessionTitle};
    const int state = c.scalar(QStringLiteral("select admitted from PHistory where PRNO = ? and admType = ?"), {e.prNo, SehatCardAdmission}).toInt();
    if (state != int(AdmissionState::Discharged)) return frame::Refusal{{}, CaseNotDischargedText, AmountRecoveryTitle};
    // Catches the ordinary case of a payment already on file; the insert further down settles the
    // case of two desks paying at once.
    if (c.scalar(QStringLiteral("select count(*) from SehatCard where PRNO = ?"), {e.prNo}).toInt() > 0)
        return frame::Refusal{{}, CaseAlreadyPaidText, AmountRecoveryTitle};
    // What the case owes now, not what the screen showed when it was loaded.
    const db::Money amount = ledgerBalance(c, e.prNo);
    // If the screen showed 5,000 and the ledger now stands at 5,200, the payment is refused with
    // both figures named. Without a shown figure the comparison is skipped and the ledger's
    // balance is taken.
    if (e.shown && *e.shown != amount)
        return frame::Refusal{{}, BalanceChangedText.arg(balanceText(*e.shown), balanceText(amount)), AmountRecoveryTitle};
    if (amount <= db::Money()) return frame::Refusal{{}, NothingToReceiveText, AmountRecoveryTitle};
    // The case's row first: its unique PR number decides which of two desks pays the case, and
    // the desk that loses writes nothing at all.
    const int claimed = c.execute(QStringLiteral("insert into SehatCard (PRNO, RDate, Chno, BankInfo, RecAmt, Remarks, UID) "
                                                 "values (?, ?, ?, ?, ?, ?, ?) on conflict do nothing"),
                                  {e.prNo, ctx.day, stored(e.cheque, QStringLiteral("00000")), stored(e.bank, QStringLiteral("....")),
                                   amount.toVariant(), stored(e.remarks, QStringLiteral("....")), ctx.userId});
    // A count of 0 means the conflict clause skipped the insert because the case already has its
    // row. Leaving here, before the ledger and journal lines, keeps the cash from being booked
    // twice.
    if (claimed != 1) return frame::Refusal{{}, CaseAlreadyPaidText, AmountRecoveryTitle};
    const int serial = c.scalar(QStringLiteral("select SNO from SehatCard where PRNO = ?"), {e.prNo}).toInt();
    // The same token goes into the ledger line and the journal lines, which ties the two records
    // of this payment together.
    const QString token = frame::MakeRndt(c, 20, QStringLiteral("AccTransactions"), QStringLiteral("PAccount"));
    // The payment goes into AmtRec alone, while Amount, Disc and AmountIn are 0, so the receipt
    // does not add to any sum of charges.
    c.execute(QStringLiteral("insert into PAccount (LOC, RefNO, dat, ActNo, RNDT, PRNO, SnID, EID, CODE, Details, AmtRec, Amount, Disc, "
                             "AmountIn, CompN, UID) values (?, ?, ?, ?, ?, ?, ?, ?, 'SC', ?, ?, 0, 0, 0, ?, ?)"),
              {frame::Loc::SehatCardReceipt, frame::CashAccount, ctx.day, frame::CashAccount, token, e.prNo, session, e.consultant,
               CashReceivedText, amount.toVariant(), ctx.desk, ctx.userId});
    // The journal's side of the payment: cash is debited and the receivable credited by the same
    // amount as the ledger line.
    frame::AddTransactions(cashReceiptPair(cashJournalLine(ctx, e.prNo, token, frame::Loc::SehatCardReceipt, session), frame::ReceivableAccount,
                                           amount, QStringLiteral("Cash Debited from  (PRNo: ") + e.prNo + u')',
                                           QStringLiteral("Acc Rec Credited from (PRNo: ") + e.prNo + u')'),
                           c);
    tx.commit();
    return PaidCase{serial, amount, session, token};
}

}  // namespace inpatient
