#include "accounts/journalsums.h"

#include "accounts/daytotals.h"

namespace accounts {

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

TitleSums titleSums(int title, const QDate &from, const QDate &to, db::Connection &connection) {
    db::Result r = connection.query(titleSumsStatement(from, to, title));
    TitleSums sums;
    if (r.next()) {
        sums.debit = db::Money::fromCents(r.value(1).toLongLong());
        sums.credit = db::Money::fromCents(r.value(2).toLongLong());
        sums.lines = r.value(3).toLongLong();
    }
    return sums;
}

db::Money closingBalance(int title, const QDate &upTo, db::Connection &connection) {
    return titleSums(title, {}, upTo, connection).balance();
}

db::Money openingBalance(int title, const QDate &from, db::Connection &connection) {
    return closingBalance(title, from.addDays(-1), connection);
}

db::Statement trialBalance(const QDate &from, const QDate &to) {
    const db::Statement sums = titleSumsStatement(from, to);
    return {QStringLiteral("select s.AccTID, t.account_title, s.DrCents / 100.0 as Dr1, s.CrCents / 100.0 as Cr1 "
                           "from (%1) s inner join AccTitles t on t.AccTID = s.AccTID inner join AccHeads h on h.AccHID = t.AccHID "
                           "where s.Lines > 0 order by s.AccTID")
                .arg(sums.sql),
            sums.params};
}

db::Statement titleLedger(int title, const QDate &from, const QDate &to, int firstLines) {
    db::Statement s{QStringLiteral("select a.TrID, a.TrDate, a.TrTime, a.Description, a.DR, a.CR, a.UID, "
                                   "(select u.Name from Users u where u.UID = a.UID) as Name from AccTransactions a "
                                   "where a.AccTID = ? and a.TrDate >= ? and a.TrDate <= ? order by a.TrDate, a.TrID"),
                    {title, from, to}};
    if (firstLines > 0) {
        s.sql += QStringLiteral(" limit ?");
        s.params << firstLines;
    }
    return s;
}

}  // namespace accounts
