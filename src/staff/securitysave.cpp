/*
 * Writes a refund line in one transaction: lock the employee's row, check the refund, insert,
 * commit.
 */
#include "staff/securitysave.h"

#include "platform/db/dialect.h"
#include "platform/db/transaction.h"

namespace staff {

frame::SaveOutcome<SavedRefund> saveRefund(const Refund &refund, const frame::SaveContext &ctx, db::Connection &c) {
    db::Transaction tx(c);
    // Run for its lock, not its result. Were the check made before it, two desks could each refund
    // 600 from a balance of 1000.
    c.query(QStringLiteral("select EID from Staff where EID = ?") + db::dialect::lockRows(c.backend()), {refund.eid});
    SecurityStore store(c);
    if (std::optional<frame::Refusal> refused = store.refusal(refund)) return *refused;
    const QString month = store.openMonth();
    c.execute(QStringLiteral("insert into StaffSecurity (EID, Mont, Dat, Security, Paid) values (?, ?, ?, 0, ?)"),
              {refund.eid, month, ctx.day, refund.amount.toVariant()});
    tx.commit();
    return SavedRefund{month};
}

}  // namespace staff
