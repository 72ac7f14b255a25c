/*
 * Builds the query that lists a day's discharged patients with their ledger sums, and sets the
 * confirmation flag of one of them. The list is only composed here, as SQL text with its bound
 * values, and runs where the caller passes it; the confirmation is executed at once. Both take a
 * level, and any value other than 2 acts as level 1.
 */
#include "accounts/financeclearance.h"

#include "frame/ledger/locationcodes.h"
#include "platform/db/dialect.h"
#include "platform/db/like.h"

namespace accounts {

namespace {

// Only a flag of 0 reads as pending; a Null fails the comparison and falls to the else branch.
QString statusOf(const QString &flag, const QString &alias) {
    return QStringLiteral("case when r.%1 = 0 then '%2' else '%3' end as \"%4\"").arg(flag, PendingStatus, ConfirmedStatus, alias);
}

}  // namespace

db::Statement clearanceList(int level, const QDate &day, const QString &name, db::Backend backend) {
    using db::dialect::moneySum;
    QString statuses = statusOf(QStringLiteral("Leval1"), QStringLiteral("Status1"));
    if (level == 2) statuses += QStringLiteral(", ") + statusOf(QStringLiteral("Leval2"), QStringLiteral("Status2"));
    QString sql = QStringLiteral("select r.PRNo as \"PRNo\", r.PName as \"Patient Name\", r.Address as \"Address\", r.PContactNo as \"PContactNo\", "
                                 "r.EmpName as \"Doctor Name\", %1, %2 as \"DueAmount\", %3 as \"RecAmount\", %4 as \"Balance\" "
                                 "from PAccount a inner join QPatientRecord r on a.PRNO = r.PRNo "
                                 "where r.DischargeDate = ? and r.Admitted = 2")
                      .arg(statuses, moneySum(backend, QStringLiteral("a.AmountIn")), moneySum(backend, QStringLiteral("a.AmtRec")),
                           moneySum(backend, QStringLiteral("a.AmountIn"), QStringLiteral("a.AmtRec")));
    // Values are bound by position, so each condition appended below must add its values in the
    // same step: day, then the four codes, then the name.
    QVariantList params{day};
    if (level == 2) {
        // The out-patient desks' lines belong to the visits before the admission.
        sql += QStringLiteral(" and a.LOC not in (?, ?, ?, ?)");
        params << frame::Loc::OpdLaboratory << frame::Loc::OpdConsultation << frame::Loc::OpdSpecialDiagnostics
               << frame::Loc::OpdOtherCharges;
    }
    const QString typed = name.trimmed();
    if (!typed.isEmpty()) {
        sql += QStringLiteral(" and ") + db::likePrefixCondition(backend, QStringLiteral("r.PName"));
        params << db::likePrefix(typed);
    }
    // The flags are grouped because the status columns read them outside any sum.
    sql += QStringLiteral(" group by r.PRNo, r.PName, r.Address, r.PContactNo, r.EmpName, r.Leval1, r.Leval2 order by r.PRNo");
    return {sql, params};
}

int confirmClearance(int level, const QString &prNo, db::Connection &connection) {
    const QString flag = level == 2 ? QStringLiteral("Leval2") : QStringLiteral("Leval1");
    // The column name cannot be bound, so it comes from the two literals above.
    return connection.execute(QStringLiteral("update PHistory set %1 = 1 where PRNO = ?").arg(flag), {prNo.trimmed()});
}

}  // namespace accounts
