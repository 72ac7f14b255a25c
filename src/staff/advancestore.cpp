/*
 * Supplies the advance screen and its printout with the staff search, the account summary and the
 * ledger. The two ledger methods only build statements for their callers to run, and both read the
 * stored Bal column, which the account summary recomputes before it returns its figure.
 */
#include "staff/advancestore.h"

#include "frame/ledger/journallisting.h"
#include "platform/db/dialect.h"
#include "platform/db/like.h"
#include "reports/staff/rptAdv.h"
#include "staff/employeestore.h"
#include "staff/payrollstore.h"

namespace staff {

namespace {

QVariant advanceEid(qint64 eid) { return QVariant::fromValue<qlonglong>(eid); }

}  // namespace

QList<AdvanceStaff> AdvanceStore::LoadAdvanceStaff(const QString &typed) {
    const QString text = typed.trimmed();
    bool isNumber = false;
    const qlonglong number = text.toLongLong(&isNumber);
    // The brackets keep the active test on both alternatives; without them an inactive employee
    // could be found by name.
    const QString sql = QStringLiteral("select EID, EmpName, FName, Designation from QStaff2 where (%1 or EID = ?) and act = 1 order by EID")
                            .arg(db::likePrefixCondition(m_connection.backend(), QStringLiteral("EmpName")));
    // Typing 12 finds employee 12 and names beginning with 12. Text that is not a number binds -1
    // in place of the 0 a failed conversion gives.
    db::Result r = m_connection.query(sql, {db::likePrefix(text), isNumber ? number : -1});
    QList<AdvanceStaff> found;
    while (r.next()) found.append({r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString()});
    return found;
}

AdvanceAccount AdvanceStore::account(qint64 eid) {
    AdvanceAccount a;
    a.balance = RecalcAdvanceBalance(eid, m_connection);
    const QVariant deduction = m_connection.scalar(QStringLiteral("select Dadv from PayRoll where EID = ?"), {advanceEid(eid)});
    // Without a PayRoll row the deduction stays unset, which differs from a stored deduction of 0.
    if (deduction.isValid()) a.monthlyDeduction = db::Money::fromVariant(deduction);
    const QVariant act = m_connection.scalar(QStringLiteral("select act from Staff where EID = ?"), {advanceEid(eid)});
    // Any row at all means found, whatever its act; a missing row also reads as 0 below and so is
    // not active.
    a.found = act.isValid();
    a.active = act.toInt() == 1;
    return a;
}

frame::RecordShape AdvanceStore::deductionRecord(qint64 eid, const QString &name) {
    // Dadv is the column saveAdvance overwrites, so it is the one listed for comparison.
    return {QStringLiteral("PayRoll"), QStringLiteral("EID = ?"), {advanceEid(eid)}, {{QStringLiteral("Dadv"), QStringLiteral("Monthly Deduction")}},
            {}, QStringLiteral("The salary structure of ") + EmployeeStore::employeeName(eid, name)};
}

db::Statement AdvanceStore::ledger(qint64 eid) const {
    const db::Backend b = m_connection.backend();
    // Amounts leave here already formatted as text, for display only. The order by SNO matters
    // because Bal is a running balance and reads correctly only in line order.
    return {QStringLiteral("select SNO, Mont as Month, %1 as Dated, %2 as Paid, %3 as Recocery, %4 as Balance, UID "
                           "from Advance where EID = ? order by SNO")
                .arg(db::dialect::dayMonthYear(b, QStringLiteral("Dat")), db::dialect::moneyText(b, QStringLiteral("Credit")),
                     db::dialect::moneyText(b, QStringLiteral("Debit")), db::dialect::moneyText(b, QStringLiteral("Bal"))),
            {advanceEid(eid)}};
}

reports::ReportRequest AdvanceStore::report(qint64 eid, const QString &name, const QDate &today) const {
    const db::Backend b = m_connection.backend();
    // Unlike the grid's statement, this one formats just the date and passes the amounts as
    // stored.
    return {reports::rptAdv(),
            {QStringLiteral("select SNO, Mont as Month, %1 as Dated, Credit, Debit, Bal, UID from Advance where EID = ? order by SNO")
                 .arg(db::dialect::dayMonthYear(b, QStringLiteral("Dat"))),
             {advanceEid(eid)}},
            {{QStringLiteral("lblDate"), frame::reportingDate(today)},
             {QStringLiteral("Label15"), QStringLiteral("Employee : %1 / %2").arg(eid).arg(name)}}};
}

}  // namespace staff
