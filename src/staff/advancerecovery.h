#pragma once
// A salary month's recovery of an employee's advance: how much the month recovers of what he
// owes, its one line in his advance ledger and its journal pair. The salary run works it out for
// every employee at once; a month's save restates it for one employee to the deduction saved.
//
//   const db::Money recovered = staff::restateMonthRecovery(eid, QStringLiteral("Jan-2025"), deduction, ctx, c);
//   row.dadv = recovered;   // the month deducts what it recovers
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"

namespace staff {

// An employee's advance ledger beside one salary month.
struct MonthAdvance {
    db::Money owedBefore;         // credits less debits, the month's recovery lines left out
    db::Money recoveredBefore;    // the month's recovery as last written
    QList<qint64> recoveryLines;  // SNO of the month's recovery lines, in line order
    qint64 lastSno = 0;           // of all his lines, 0 before the first
};

// The ledgers of every employee who has advance lines, or of `only`; one without lines is
// not in the result (a default MonthAdvance stands for him).
QHash<qint64, MonthAdvance> monthAdvances(const QString &month, db::Connection &connection, std::optional<qint64> only = std::nullopt);

// What the month recovers: its deduction, never more than was owed before the month, nothing
// when nothing was owed.
db::Money monthRecovery(db::Money deduction, const MonthAdvance &advance);

// Makes the month's line of the ledger recover `recovered`: its first recovery line rewritten
// (removed when nothing is recovered), any further one removed; a line still needed is added
// to newLines (SNO, EID, Mont, Dat, Debit, UID) for writeRecoveryLines. Gives whether the
// ledger changed, so that its balances are worked out again.
bool restateRecoveryLine(qint64 employee, const QString &month, db::Money recovered, const MonthAdvance &advance, const QDate &day,
                         int user, QList<QVariantList> &newLines, db::Connection &connection);
void writeRecoveryLines(const QList<QVariantList> &newLines, db::Connection &connection);

// One employee's recovery of the month restated to the deduction, on the caller's transaction:
// the ledger's line and balances, and the recovery pair (kept, at 0, when it stands and
// nothing is recovered now). Gives what the month recovers.
db::Money restateMonthRecovery(qint64 employee, const QString &month, db::Money deduction, const frame::SaveContext &context,
                               db::Connection &connection);

}  // namespace staff
