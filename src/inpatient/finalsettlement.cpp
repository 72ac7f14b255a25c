#include "inpatient/finalsettlement.h"

#include "frame/data/tokens.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/opensession.h"
#include "frame/ledger/posting.h"
#include "inpatient/accountofday.h"
#include "inpatient/admissionlock.h"
#include "inpatient/patientaccountstore.h"
#include "inpatient/staystore.h"
#include "platform/db/dialect.h"
#include "platform/db/transaction.h"

namespace inpatient {

namespace {

// Pharmacy sales and returns post their own journal pair when they are made; the settlement's
// revenue lines must not credit them a second time.
const QList<int> OwnJournalLocations = {frame::Loc::Sale, frame::Loc::SaleReturn};

void insertSettlementRow(const SettlementEntry &e, db::Money amount, int session, const frame::SaveContext &ctx, db::Connection &c) {
    c.execute(QStringLiteral("insert into PAccount (PRNO, LOC, RefNO, ActNo, dat, RNDT, SnID, EID, CODE, Details, AmtRec, Amount, Disc, "
                             "AmountIn, CompN, UID) values (?, ?, ?, ?, ?, ?, ?, ?, '0', ?, ?, 0, 0, 0, ?, ?)"),
              {e.prNo, frame::Loc::Admission, frame::CashAccount, frame::CashAccount, ctx.day, e.token, session, e.consultant,
               amount > db::Money() ? CashReceivedText : CashReturnedText, amount.toVariant(), ctx.desk, ctx.userId});
}

// Receivable debited, medical services credited (lines A and B).
void postRevenue(const frame::TransactionParams &shared, db::Money amount, db::Connection &c) {
    frame::TransactionPair pair = frame::makePair(shared, frame::ReceivableAccount, frame::MedicalServicesAccount, amount);
    pair.debit.RSN = 1;
    pair.credit.RSN = 2;
    pair.debit.Dsc = QStringLiteral("Acc Rec Debited from  Medical Services");
    pair.credit.Dsc = QStringLiteral("Medical Services Credited from Acc Rec");
    frame::AddTransactions(pair, c);
}

// The cash taken (lines C and D) or paid back, where C is the medical-services line carrying
// the negative amount and is written first.
void postCash(const frame::TransactionParams &shared, const QString &prNo, db::Money amount, db::Connection &c) {
    const QString cText = QStringLiteral("Cash Credit to  Medical Services");
    if (amount > db::Money()) {
        frame::TransactionPair pair = frame::makePair(shared, frame::CashAccount, frame::ReceivableAccount, amount);
        pair.debit.RSN = 1;
        pair.debit.Dsc = cText;
        pair.credit.RSN = 2;
        pair.credit.Dsc = QStringLiteral("Acc Rec Credited from  (PRNo: ") + prNo + u')';
        frame::AddTransactions(pair, c);
        return;
    }
    frame::TransactionPair pair = frame::makePair(shared, frame::CashAccount, frame::MedicalServicesAccount, amount);
    pair.creditFirst = true;
    pair.credit.RSN = 1;
    pair.credit.Dsc = cText;
    pair.debit.RSN = 2;
    pair.debit.Dsc = QStringLiteral("Cash Debited to Medical Services");
    frame::AddTransactions(pair, c);
}

// What the PR number's receipts put on "Patient Advance" that no settlement has applied yet:
// credits less debits of its admission lines on that title.
db::Money advanceHeld(db::Connection &c, const QString &prNo) {
    return db::Money::fromVariant(
        c.scalar(QStringLiteral("select ") + db::dialect::moneySum(c.backend(), QStringLiteral("CR"), QStringLiteral("DR")) +
                     QStringLiteral(" from AccTransactions where PRNo = ? and LOC = ? and AccTID = ?"),
                 {prNo, frame::Loc::Admission, frame::PatientAdvanceAccount}));
}

// What the patient paid during the stay is income of the stay once it is settled: the advance
// is debited and medical services credited. No cash moves.
void applyAdvance(const frame::TransactionParams &shared, const QString &prNo, db::Money amount, db::Connection &c) {
    frame::TransactionPair pair = frame::makePair(shared, frame::PatientAdvanceAccount, frame::MedicalServicesAccount, amount);
    pair.debit.RSN = 1;
    pair.credit.RSN = 2;
    pair.debit.Dsc = QStringLiteral("Advance Debited to Medical Services (PRNo: ") + prNo + u')';
    pair.credit.Dsc = QStringLiteral("Medical Services Credited from Advance (PRNo: ") + prNo + u')';
    frame::AddTransactions(pair, c);
}

frame::Refusal balanceChanged(db::Money shown, db::Money now, const QString &title) {
    return frame::Refusal{{}, BalanceChangedText.arg(balanceText(shown), balanceText(now)), title};
}

}  // namespace

QString balanceText(db::Money amount) { return amount.cents() % 100 == 0 ? amount.toString(0) : amount.toString(2); }

frame::SaveOutcome<Settlement> PostFinalSettlement(const SettlementEntry &entry, const frame::SaveContext &ctx, db::Connection &c) {
    db::Transaction tx(c);
    SettlementEntry e = entry;
    if (auto gone = lockAdmission(c, e.prNo, RecoveryTitle)) return *gone;
    // A patient still in his bed is settled on his room charges as the desk showed them: counted
    // to today, which loading the admission does without writing them.
    StayStore stays(c);
    if (stays.inBed(e.prNo)) stays.chargeToDate(e.prNo, ctx.day, {ctx.day, e.consultant, ctx.desk, ctx.userId});
    Settlement s;
    s.session = frame::openSession(frame::CashDesk::Admission, c);
    s.amount = ledgerBalance(c, e.prNo);
    if (e.shown && *e.shown != s.amount) return balanceChanged(*e.shown, s.amount, RecoveryTitle);
    const db::Money advance = advanceHeld(c, e.prNo);
    if (s.amount.isZero() && advance.isZero()) {
        tx.commit();
        return s;
    }
    // Cash moves for a General admission's balance only; applying the advance moves none.
    const bool cash = e.type == AdmissionType::General && !s.amount.isZero();
    if (cash && s.session == 0) return frame::Refusal{{}, NoAdmissionSessionText, SessionTitle};
    e.token = receiptTokenOr(c, e.token);
    s.token = e.token;
    // Read before the settlement row, which brings the balance to 0.
    const db::Money revenue = s.amount > db::Money() ? ledgerBalance(c, e.prNo, OwnJournalLocations) : db::Money();
    if (cash) insertSettlementRow(e, s.amount, s.session, ctx, c);
    const frame::TransactionParams shared = cashJournalLine(ctx, e.prNo, e.token, frame::Loc::Admission, s.session);
    if (revenue > db::Money()) {
        postRevenue(shared, revenue, c);
        s.revenue = revenue;
    }
    if (cash) postCash(shared, e.prNo, s.amount, c);
    if (!advance.isZero()) {
        applyAdvance(shared, e.prNo, advance, c);
        s.advance = advance;
    }
    tx.commit();
    return s;
}

QString drawDischargeCode(db::Connection &c) { return frame::MakeRndt(c, 5, QStringLiteral("PAccount")).toUpper(); }

frame::SaveOutcome<Settlement> dischargePatient(const DischargeEntry &e, const frame::SaveContext &ctx, db::Connection &c) {
    db::Transaction tx(c);
    const QString &prNo = e.settlement.prNo;
    if (auto gone = lockAdmission(c, prNo, DischargeTitle)) return *gone;
    const QVariant firstDay =
        c.scalar(QStringLiteral("select FDate from Admissions where PRNO = ? and TDate is null order by SNO desc"), {prNo});
    const QDate stayBegan = firstDay.isNull() || !firstDay.isValid() ? QDate() : db::toDate(firstDay);
    if (!e.day.isValid() || e.day > ctx.day || (stayBegan.isValid() && e.day < stayBegan))
        return frame::Refusal{{}, DischargeDateText.arg(stayBegan.isValid() ? stayBegan.toString(QStringLiteral("dd-MMM-yyyy")) : QStringLiteral("-")),
                              DischargeTitle};
    // The balance as the desk showed it today, read before the discharge changes it.
    const db::Money today = AccountOfDay::read(prNo, ctx.day, c).balance();
    // Only an admitted visit is discharged: another desk may have discharged it meanwhile.
    if (c.execute(QStringLiteral("update PHistory set admitted = 2, DischargeDate = ?, DischRem = ? where PRNO = ? and admitted = 1"),
                  {e.day, e.remarks.trimmed(), prNo}) == 0)
        return frame::Refusal{{}, NotAdmittedText, DischargeTitle};
    if (e.settlement.shown && *e.settlement.shown != today) return balanceChanged(*e.settlement.shown, today, DischargeTitle);
    c.execute(QStringLiteral("update Beds set PID = 0 where PID = ?"), {e.pid});
    c.execute(QStringLiteral("update Admissions set TDate = ? where PRNO = ? and TDate is null"), {e.day, prNo});
    c.execute(QStringLiteral("update PHistory set Leval1 = 0 where PRNO = ? and Leval1 is null"), {prNo});
    c.execute(QStringLiteral("update PHistory set Leval2 = 0 where PRNO = ? and Leval2 is null"), {prNo});
    // The room charges follow the stays as they now end, before the balance is read from them:
    // the last stay keeps the day the desk showed for it, however short.
    StayStore(c).chargeToDate(prNo, e.day, {ctx.day, e.settlement.consultant, ctx.desk, ctx.userId});
    SettlementEntry settlement = e.settlement;
    settlement.shown.reset();  // compared above, as it stood before the discharge
    const frame::SaveOutcome<Settlement> settled = PostFinalSettlement(settlement, ctx, c);
    if (settled.isRefused()) return settled;
    tx.commit();
    return settled;
}

}  // namespace inpatient
