/*
 * Turns payroll events into pairs of journal lines. payrollPairShape gives the accounts, location
 * and narrations of a kind, pairOf adds employee, month, amount and bank, and AddTransactions
 * writes the result. The named Post functions pick the kind and go through postPayroll.
 * restatePayroll instead looks for lines already posted, matching on values that pairOf and the
 * shape set, so changing a location or title there also stops it from finding older lines.
 */
#include "staff/payrollposting.h"

#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "platform/db/error.h"
#include "platform/db/transaction.h"

namespace staff {

namespace {

using E = PayrollEntry;

frame::TransactionPair pairOf(const PayrollPosting &p, const frame::SaveContext &ctx) {
    const PayrollPairShape shape = payrollPairShape(p.entry);
    frame::TransactionParams shared = ctx.journalLine();
    shared.RND = QStringLiteral("0");
    shared.LC = shape.loc;
    shared.PrD = p.employee;
    shared.RSN = int(p.employee);
    shared.SND = 0;
    shared.Inv = 0;
    shared.PRN = p.month;
    // Both lines are made from shared, so what they have in common must be set before this call,
    // and what differs, the narrations and the bank's party, after it.
    frame::TransactionPair pair = frame::makePair(shared, shape.debitTitle, shape.creditTitle, p.amount);
    pair.debit.Dsc = shape.debitNarration;
    pair.credit.Dsc = shape.creditNarration;
    pair.creditFirst = shape.creditFirst;
    // For employee 12 paid through bank 3, the debit line keeps party 12 and the credit line gets
    // party 3. RSN is not touched here.
    if (shape.bankOnCredit) pair.credit.PrD = p.bank;
    return pair;
}

// Rewrites the lines of one side of the pair; gives how many it found.
int rewriteSide(const frame::TransactionParams &line, db::Connection &c) {
    // Amount and narration are not part of the match, so a line is found whatever sum it held. A
    // result of 0 means the side is missing, 2 or more that it was written repeatedly.
    return c.execute(QStringLiteral("update AccTransactions set DR = ?, CR = ?, Description = ? "
                                    "where LOC = ? and AccTID = ? and RefID = ? and PerID = ? and PRNo = ? and RNDT = '0'"),
                     {line.DrM.toVariant(), line.CrM.toVariant(), line.Dsc, line.LC, line.AccTD, line.Ref,
                      QVariant::fromValue<qlonglong>(line.PrD), line.PRN});
}

// The conditions must stay the same as in rewriteSide, so that exactly the lines counted there are
// the ones removed here.
int removeSide(const frame::TransactionParams &line, db::Connection &c) {
    return c.execute(QStringLiteral("delete from AccTransactions "
                                    "where LOC = ? and AccTID = ? and RefID = ? and PerID = ? and PRNo = ? and RNDT = '0'"),
                     {line.LC, line.AccTD, line.Ref, QVariant::fromValue<qlonglong>(line.PrD), line.PRN});
}

}  // namespace

// The two flags that close each entry are creditFirst and bankOnCredit, in that order.
PayrollPairShape payrollPairShape(PayrollEntry entry) {
    using namespace frame;
    switch (entry) {
    case E::SalaryAccrual:
        return {Loc::SalaryAccrual, SalaryExpenseAccount, SalaryPayableAccount, QStringLiteral("Salary Debited as Liability "),
                QStringLiteral("Salary to be paid Credited as Liability "), false, false};
    case E::AdvanceRecovery:
        return {Loc::AdvanceRecovered, CashAccount, StaffAdvanceAccount, QStringLiteral("Cash Debited for Advance "),
                QStringLiteral("Advance Credited for Cash "), false, false};
    case E::SalaryPaymentCash:
        return {Loc::SalaryPayment, SalaryPayableAccount, CashAccount, QStringLiteral("Salary due debited for Cash "),
                QStringLiteral("Cash Credited for Salary due"), false, false};
    // The only kind that sets creditFirst; an advance paid by bank keeps the debit line first.
    case E::SalaryPaymentBank:
        return {Loc::SalaryPayment, SalaryPayableAccount, BankAccount, QStringLiteral("Salary due Debited for Bank"),
                QStringLiteral("Bank Credited for Salary due "), true, true};
    // The mirror of SalaryPaymentCash: same location, with the debit and credit titles swapped.
    case E::SalaryDeductionCash:
        return {Loc::SalaryPayment, CashAccount, SalaryPayableAccount, QStringLiteral("cash debited for Salary to pay "),
                QStringLiteral("Salary due Credited for Cash "), false, false};
    case E::SalaryDeductionCredit:
        return {Loc::SalaryPayment, SalaryExpenseAccount, SalaryPayableAccount, QStringLiteral("Salary debited for Salary to pay "),
                QStringLiteral("Salary due Credited for Salary "), false, false};
    case E::AdvancePaymentCash:
        return {Loc::AdvancePaid, StaffAdvanceAccount, CashAccount, QStringLiteral("Advance Debited againt Cash "),
                QStringLiteral("Cash Credited against Advance "), false, false};
    case E::AdvancePaymentBank:
        return {Loc::AdvancePaid, StaffAdvanceAccount, BankAccount, QStringLiteral("Advance Debited againt Bank "),
                QStringLiteral("Bank Credited against Advance "), false, true};
    }
    // The switch has no default, so a compiler can warn when a new kind is left out; a value
    // outside the enum ends here.
    throw db::Error(db::ErrorKind::Statement, QStringLiteral("Unknown payroll posting."));
}

void postPayroll(const PayrollPosting &posting, const frame::SaveContext &context, db::Connection &connection) {
    frame::AddTransactions(pairOf(posting, context), connection);
}

void postPayroll(const QList<PayrollPosting> &postings, const frame::SaveContext &context, db::Connection &connection) {
    QList<frame::TransactionPair> pairs;
    pairs.reserve(postings.size());
    // All pairs are built before any is written, so an unknown kind throws with nothing posted
    // from the list.
    for (const PayrollPosting &p : postings) pairs << pairOf(p, context);
    frame::AddTransactions(pairs, connection);
}

bool restatePayroll(const PayrollPosting &posting, bool addWhenMissing, const frame::SaveContext &context, db::Connection &connection) {
    // Other kinds can occur several times in a month, and the match on party and month would then
    // fold separate payments into one.
    if (posting.entry != E::SalaryAccrual && posting.entry != E::AdvanceRecovery)
        throw db::Error(db::ErrorKind::Statement, QStringLiteral("Only a month's accrual or recovery can be restated."));
    const frame::TransactionPair pair = pairOf(posting, context);
    // Rewriting, removing and adding share one commit, so a month is not left with half a pair.
    db::Transaction tx(connection);
    const int debits = rewriteSide(pair.debit, connection);
    const int credits = rewriteSide(pair.credit, connection);
    // With two debit lines and one credit line this is false: all three are removed and one new
    // pair is added. With none found and addWhenMissing false, nothing is written and the result
    // is false.
    bool stands = debits == 1 && credits == 1;
    if (!stands && (debits > 0 || credits > 0 || addWhenMissing)) {
        // One side missing or written twice: the month gets one whole pair again.
        removeSide(pair.debit, connection);
        removeSide(pair.credit, connection);
        // Unlike a rewritten pair, one added here takes its journal details from this call's
        // context.
        frame::AddTransactions(pair, connection);
        stands = true;
    }
    tx.commit();
    return stands;
}

void PostSalaryAccrual(db::Money total, qint64 employee, const QString &month, const frame::SaveContext &context,
                       db::Connection &connection) {
    // The closing 0 is the bank, which pairOf ignores for a kind without a bank line.
    postPayroll({E::SalaryAccrual, employee, total, month, 0}, context, connection);
}

void PostAdvanceRecovery(db::Money amount, qint64 employee, const QString &month, const frame::SaveContext &context,
                         db::Connection &connection) {
    postPayroll({E::AdvanceRecovery, employee, amount, month, 0}, context, connection);
}

void PostSalaryPayment(PayrollEntry entry, db::Money amount, qint64 employee, const QString &month, qint64 bank,
                       const frame::SaveContext &context, db::Connection &connection) {
    // Accruals, recoveries and advances are turned away here, before anything is built or written.
    if (entry != E::SalaryPaymentCash && entry != E::SalaryPaymentBank && entry != E::SalaryDeductionCash &&
        entry != E::SalaryDeductionCredit)
        throw db::Error(db::ErrorKind::Statement, QStringLiteral("Not a salary payment."));
    postPayroll({entry, employee, amount, month, bank}, context, connection);
}

void PostAdvancePayment(bool byBank, db::Money amount, qint64 employee, qint64 bank, const frame::SaveContext &context,
                        db::Connection &connection) {
    // The bank is passed on either way, but pairOf reads it only for the bank kind, so with cash
    // its value has no effect.
    postPayroll({byBank ? E::AdvancePaymentBank : E::AdvancePaymentCash, employee, amount, QStringLiteral("0"), bank}, context, connection);
}

}  // namespace staff
