#include "staff/salarypaymentsave.h"

#include "platform/db/error.h"
#include "platform/db/transaction.h"

namespace staff {

frame::SaveOutcome<SalarySaved> saveSalaryPayment(const SalarySave &s, const frame::SaveContext &ctx, db::Connection &c) {
    const bool deduction = s.mode == PayrollEntry::SalaryDeductionCash || s.mode == PayrollEntry::SalaryDeductionCredit;
    const db::Money change = deduction ? -s.amount : s.amount;
    const QVariant eid = QVariant::fromValue<qlonglong>(s.eid);
    db::Transaction tx(c);
    // Paid grows in the database, so that two desks paying at once both count; the second
    // waits on the row until the first is done.
    if (c.execute(QStringLiteral("update MonthSalary set Pay = ?, Dys = ?, Total = ?, Paid = coalesce(Paid, 0) + ? where EID = ? and Mont = ?"),
                  {s.pay.toVariant(), s.days, s.total.toVariant(), change.toVariant(), eid, s.month}) != 1)
        throw db::Error(db::ErrorKind::Statement, QStringLiteral("The salary of employee %1 for %2 is no longer there.").arg(s.eid).arg(s.month));
    SalarySaved saved;
    {
        db::Result r = c.query(QStringLiteral("select PrevT, Paid from MonthSalary where EID = ? and Mont = ?"), {eid, s.month});
        r.next();
        saved.paid = db::Money::fromVariant(r.value(1));
        saved.balance = db::Money::fromVariant(r.value(0)) + s.total - saved.paid;
    }
    c.execute(QStringLiteral("update MonthSalary set Bal = ? where EID = ? and Mont = ?"), {saved.balance.toVariant(), eid, s.month});
    restatePayroll({PayrollEntry::SalaryAccrual, s.eid, s.total, s.month}, true, ctx, c);
    if (!s.amount.isZero()) PostSalaryPayment(s.mode, s.amount, s.eid, s.month, s.bank, ctx, c);
    tx.commit();
    return saved;
}

}  // namespace staff
