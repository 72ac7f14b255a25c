#include "frame/ledger/titlesums.h"

#include <QStringList>
#include <QVariantList>

namespace frame {

db::Statement titleSumsStatement(const QDate &from, const QDate &to, int title) {
    QStringList where;
    QVariantList params;
    // A line without a date belongs to no range; only the whole journal counts it.
    if (from.isValid() || to.isValid()) {
        where << QStringLiteral("Dy >= ?");
        params << qMax(from.isValid() ? dayKey(from) : 0, 1);
    }
    if (to.isValid()) {
        where << QStringLiteral("Dy <= ?");
        params << dayKey(to);
    }
    if (title) {
        where << QStringLiteral("AccTID = ?");
        params << title;
    }
    // The totals and this transaction's own differences not yet moved into them (PostgreSQL;
    // other transactions' pending rows are not visible, and none outlive a commit).
    const QString days = QStringLiteral("select AccTID, Dy, DrCents, CrCents, Lines from %1").arg(DayTotalsTable);
    const QString pending = QStringLiteral("select AccTID, Dy, DrCents, CrCents, Lines from %1").arg(PendingDayTotalsTable);
    return {QStringLiteral("select AccTID, sum(DrCents) as DrCents, sum(CrCents) as CrCents, sum(Lines) as Lines from (%1 union all %2) d%3 "
                           "group by AccTID")
                .arg(days, pending, where.isEmpty() ? QString() : QStringLiteral(" where ") + where.join(QStringLiteral(" and "))),
            params};
}

}  // namespace frame
