#include "staff/salarypaymentsave.h"

#include "platform/db/dialect.h"
#include "platform/db/numbering.h"
#include "staff/advancerecovery.h"
#include "staff/payrollstore.h"

namespace staff {

QString salaryChangedMessage(const QString &month) {
    return QStringLiteral("This salary of %1 was changed at another desk since it was loaded. It is shown again as it now stands: "
                          "repeat the changes.")
        .arg(month);
}

QString salaryMonthClosedMessage(const QString &month) {
    return QStringLiteral("%1 was closed at another desk since this salary was loaded: it can no longer be changed.").arg(month);
}

frame::SaveOutcome<SalaryFigures> saveSalaryPayment(const SalarySave &s, const frame::SaveContext &ctx, db::Connection &c) {
    const bool deduction = s.mode == PayrollEntry::SalaryDeductionCash || s.mode == PayrollEntry::SalaryDeductionCredit;
    const db::Money change = deduction ? -s.amount : s.amount;
    const QString month = s.month.trimmed();
    const QString title = QStringLiteral("Salary");
    frame::SaveOutcome<SalaryFigures> outcome;
    // A new recovery line takes the employee's next line number, which an advance paid at
    // another desk may take first: the save then runs again and finds it.
    db::saveWithNumberRetry(c, [&] {
        // The month, then its row, held as the salary run and the close take them: a run, a close
        // or a payment at another desk waits for this save, or this one for it and then sees it.
        const QVariant closed = c.scalar(QStringLiteral("select Clos from MonthCrt where Mont = ?") + db::dialect::lockRows(c.backend()),
                                         {month});
        if (!closed.isValid() || closed.toInt() != 0) {
            outcome = frame::Refusal{{}, salaryMonthClosedMessage(month), title};
            return;
        }
        const std::optional<SalaryFigures> stored = SalaryAdjustStore(c).monthRow(s.eid, month, true);
        if (!stored || *stored != s.loaded) {
            outcome = frame::Refusal{{}, salaryChangedMessage(month), title};
            return;
        }
        if (s.mode == PayrollEntry::SalaryPaymentBank) {
            if (auto refused = holdBank(s.bank, s.bankName, title, c)) {
                outcome = *refused;
                return;
            }
        }
        SalaryFigures f = *stored;
        f.days = s.typed.days;
        f.pay = s.typed.pay;
        f.prevC = s.typed.prevC;
        f.pother = s.typed.pother;
        f.dop = s.typed.dop;
        f.dother = s.typed.dother;
        // The month deducts what it recovers of the advance, and the ledger recovers what it deducts.
        f.dadv = restateMonthRecovery(s.eid, month, s.typed.dadv, ctx, c);
        f.paid = stored->paid + change;
        f = salaryTotals(f);
        c.execute(QStringLiteral("update MonthSalary set Dys = ?, Pay = ?, PrevC = ?, Pother = ?, Dadv = ?, DOP = ?, Dother = ?, Total = ?, "
                                 "Paid = ?, Bal = ? where EID = ? and Mont = ?"),
                  {f.days, f.pay.toVariant(), f.prevC.toVariant(), f.pother.toVariant(), f.dadv.toVariant(), f.dop.toVariant(),
                   f.dother.toVariant(), f.total.toVariant(), f.paid.toVariant(), f.balance.toVariant(), QVariant::fromValue<qlonglong>(s.eid),
                   month});
        restatePayroll({PayrollEntry::SalaryAccrual, s.eid, f.total, month}, true, ctx, c);
        if (!s.amount.isZero()) PostSalaryPayment(s.mode, s.amount, s.eid, month, s.bank, ctx, c);
        outcome = f;
    });
    return outcome;
}

}  // namespace staff
