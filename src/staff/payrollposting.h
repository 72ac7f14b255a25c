#pragma once
// The payroll's journal pairs: the month's salary accrual and advance recovery, salary payments
// and deductions, and advances paid. Every pair goes through one function,
// postPayroll, on the caller's transaction (a salary run, a payment or an advance is one save),
// as the save's context says: its user, period, day and time on both lines.
//
//   staff::PostSalaryAccrual(row.total, eid, QStringLiteral("Oct-2025"), ctx, c);
//   staff::PostSalaryPayment(staff::PayrollEntry::SalaryPaymentBank, amount, eid, month, bank, ctx, c);
//
// Payroll lines are not vouchers: RNDT "0", SnID 0, InvNo 0, the employee as party (PerID) and
// RSNO on every line except a bank line, whose party is the bank. Narrations are stored exactly
// as the ledgers have always shown them, trailing blanks included.
#include <QString>

#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"

namespace staff {

enum class PayrollEntry {
    SalaryAccrual,          // LOC 13: salary expense 138 against salary payable 137
    AdvanceRecovery,        // LOC 16: cash 107 against staff advances 140
    SalaryPaymentCash,      // LOC 14: 137 against cash
    SalaryPaymentBank,      // LOC 14: 137 against bank 130, bank line first
    SalaryDeductionCash,    // LOC 14: cash back against 137
    SalaryDeductionCredit,  // LOC 14: 138 against 137
    AdvancePaymentCash,     // LOC 15: 140 against cash
    AdvancePaymentBank,     // LOC 15: 140 against bank
};

struct PayrollPosting {
    PayrollEntry entry = PayrollEntry::SalaryAccrual;
    qint64 employee = 0;
    db::Money amount;
    // PRNo: the salary month the pair belongs to ("Mmm-yyyy"); "0" on an advance paid.
    QString month = QStringLiteral("0");
    qint64 bank = 0;  // Bank.BSNO, the party of the bank line
};

// The titles, location and narrations of one kind of pair.
struct PayrollPairShape {
    int loc = 0;
    int debitTitle = 0;
    int creditTitle = 0;
    QString debitNarration;
    QString creditNarration;
    bool creditFirst = false;
    bool bankOnCredit = false;  // the credit line is the bank's: the bank is its party
};
PayrollPairShape payrollPairShape(PayrollEntry entry);

// Appends the pair (both lines or neither).
void postPayroll(const PayrollPosting &posting, const frame::SaveContext &context, db::Connection &connection);
// Appends the pairs in their order, as one call each would, in a few statements (a salary run's).
void postPayroll(const QList<PayrollPosting> &postings, const frame::SaveContext &context, db::Connection &connection);

// Afterwards the employee has exactly one pair of this kind for the month, with this amount:
// the lines found by location, titles, party and month are rewritten, lines written twice are
// folded into one pair. When there is none, the pair is appended unless addWhenMissing is
// false. Gives whether a pair now stands. Accrual and recovery only: they are the pairs a month
// has one of.
// A rewritten pair keeps the user, day and time it was first posted with.
bool restatePayroll(const PayrollPosting &posting, bool addWhenMissing, const frame::SaveContext &context, db::Connection &connection);

// The named postings of the payroll desks.
void PostSalaryAccrual(db::Money total, qint64 employee, const QString &month, const frame::SaveContext &context,
                       db::Connection &connection);
void PostAdvanceRecovery(db::Money amount, qint64 employee, const QString &month, const frame::SaveContext &context,
                         db::Connection &connection);
// entry: one of the four salary payment and deduction kinds.
void PostSalaryPayment(PayrollEntry entry, db::Money amount, qint64 employee, const QString &month, qint64 bank,
                       const frame::SaveContext &context, db::Connection &connection);
void PostAdvancePayment(bool byBank, db::Money amount, qint64 employee, qint64 bank, const frame::SaveContext &context,
                        db::Connection &connection);

}  // namespace staff
