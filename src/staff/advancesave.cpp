/*
 * Pays one advance inside a retried transaction: hold the table, check that what the screen showed
 * still stands, then write the deduction, the journal pair and the ledger line, and recompute the
 * balance. Each check that fails leaves before the first write, with its refusal as the outcome.
 */
#include "staff/advancesave.h"

#include "platform/db/numbering.h"
#include "platform/db/transaction.h"
#include "staff/employeestore.h"
#include "staff/payrollposting.h"
#include "staff/payrollstore.h"

namespace staff {

frame::SaveOutcome<SavedAdvance> saveAdvance(const AdvancePayment &p, const frame::SaveContext &ctx, db::Connection &c) {
    if (p.amount.cents() <= 0)
        return frame::Refusal{QStringLiteral("Text4"), QStringLiteral("Enter a valid amount as advance payment, please."), QStringLiteral("Amount?")};
    const QVariant eid = QVariant::fromValue<qlonglong>(p.eid);
    frame::SaveOutcome<SavedAdvance> outcome;
    // The body can run again after a number conflict, so it repeats its checks and takes a fresh
    // SNO each time; the outcome lives outside it and is set by the run that finishes.
    db::saveWithNumberRetry(c, [&] {
        const QString title = QStringLiteral("Advance");
        // The salary run holds the advances' table before it writes the employees' standing
        // deductions; this save takes the two in the same order, or each would wait for the other.
        db::holdTablesForWriting(c, {QStringLiteral("Advance")});
        std::optional<frame::Refusal> refused = frame::holdNamed({EmployeeStore::namedAsShown(p.eid, frame::Shown::as(p.name), QStringLiteral("Text1"))}, title, c);
        if (!refused && p.byBank) refused = holdBank(p.bank, p.bankName, title, c);
        if (!refused) refused = p.read.holdAsRead(title, c, QStringLiteral("Text6"));
        if (refused) {
            outcome = *refused;
            return;
        }
        // Read only after the employee is held. A missing row converts to 0 and is refused as
        // well.
        if (c.scalar(QStringLiteral("select act from Staff where EID = ?"), {eid}).toInt() != 1) {
            outcome = frame::Refusal{QStringLiteral("Text4"), QStringLiteral("This employee is not active: no advance can be paid."),
                                     QStringLiteral("Staff")};
            return;
        }
        // An employee without a PayRoll row gets none here; the update then matches nothing.
        c.execute(QStringLiteral("update PayRoll set Dadv = ? where EID = ?"), {p.monthlyDeduction.toVariant(), eid});
        PostAdvancePayment(p.byBank, p.amount, p.eid, p.bank, ctx, c);
        // SNO counts within one employee's ledger, not over the whole table.
        const qint64 sno = db::nextNumber(c, QStringLiteral("Advance"), QStringLiteral("SNO"), QStringLiteral("EID = ?"), {eid});
        c.execute(QStringLiteral("insert into Advance (SNO, EID, Mont, Dat, Credit, Debit, Bal, UID) values (?, ?, ?, ?, ?, 0, 0, ?)"),
                  {sno, eid, SalaryMonth{ctx.day.month(), ctx.day.year()}.text(), ctx.day, p.amount.toVariant(), ctx.userId});
        // The line went in with Bal 0, so the recomputation has to come after the insert.
        outcome = SavedAdvance{RecalcAdvanceBalance(p.eid, c)};
    });
    return outcome;
}

}  // namespace staff
