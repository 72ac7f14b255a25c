/*
 * Reads the security ledger of an employee, finds employees for the search, and judges whether a
 * refund may be paid. The balance is worked out from the ledger's sums on each call to account, on
 * which both refusal and report rest. saveRefund calls refusal inside its own transaction and on
 * the same connection, so the sums are read after the employee's row is locked. The static methods
 * only build a statement and leave running it to the caller.
 */
#include "staff/securitystore.h"

#include "frame/ledger/journallisting.h"
#include "platform/db/dialect.h"
#include "platform/db/like.h"
#include "reports/staff/rptStaffSD.h"

namespace staff {

namespace {

// Gives the tail of a where clause, beginning with "and", so the caller must already have a
// condition in front of it. The column goes into the SQL text as it is and has to be a fixed name,
// not typed text.
QString securityStandingCondition(StaffStanding standing, const QString &column) {
    switch (standing) {
    case StaffStanding::Active: return QStringLiteral(" and ") + column + QStringLiteral(" = 1");
    case StaffStanding::NonActive: return QStringLiteral(" and ") + column + QStringLiteral(" = 0");
    case StaffStanding::All: break;
    }
    return {};
}

}  // namespace

QString SecurityStore::openMonth() {
    // Only the first row is read, so the descending order makes the choice: with SNO 4 and 5 both
    // open, the month of 5 is taken.
    db::Result r = m_connection.query(QStringLiteral("select Mont from MonthCrt where Clos = 0 order by SNO desc"));
    return r.next() ? r.value(0).toString() : QStringLiteral("0");
}

QList<qint64> SecurityStore::matches(const QString &typed, StaffStanding standing) {
    bool isNumber = false;
    const qint64 n = typed.trimmed().toLongLong(&isNumber);
    // The brackets hold the two tests together. Without them the standing would bind to the name
    // test alone, and a typed number would find an employee of any standing. Text that is not a
    // whole number is bound as 0, which leaves the finding to the name test.
    db::Result r = m_connection.query(QStringLiteral("select EID from Staff where (EID = ? or ") + db::likeCondition(QStringLiteral("EmpName")) +
                                          QStringLiteral(")") + securityStandingCondition(standing, QStringLiteral("act")) +
                                          QStringLiteral(" order by EID"),
                                      {isNumber ? n : 0, db::likeContains(typed.trimmed())});
    QList<qint64> found;
    while (r.next()) found << r.value(0).toLongLong();
    return found;
}

db::Statement SecurityStore::search(const QString &typed, StaffStanding standing) {
    return {QStringLiteral("select EID, EmpName, Designation, BPS from QStaff2 where ") + db::likeCondition(QStringLiteral("EmpName")) +
                securityStandingCondition(standing, QStringLiteral("act")) + QStringLiteral(" order by EmpName"),
            {db::likeContains(typed.trimmed())}};
}

std::optional<SecurityEmployee> SecurityStore::employee(qint64 eid) {
    db::Result r = m_connection.query(QStringLiteral("select EID, EmpName, Designation from QStaff2 where EID = ?"), {eid});
    if (!r.next()) return std::nullopt;
    return SecurityEmployee{r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toString()};
}

SecurityAccount SecurityStore::account(qint64 eid) {
    const db::Backend backend = m_connection.backend();
    // A sum without "group by" gives one row even for an employee who has no ledger lines.
    db::Result r = m_connection.query(QStringLiteral("select ") + db::dialect::moneySum(backend, QStringLiteral("Security")) +
                                          QStringLiteral(", ") + db::dialect::moneySum(backend, QStringLiteral("Paid")) +
                                          QStringLiteral(" from StaffSecurity where EID = ?"),
                                      {eid});
    SecurityAccount a;
    if (r.next()) {
        a.deposits = db::Money::fromVariant(r.value(0));
        a.refunds = db::Money::fromVariant(r.value(1));
    }
    return a;
}

db::Statement SecurityStore::ledger(qint64 eid) {
    // SecID settles the order of lines that carry the same date, so the ledger does not reshuffle
    // between two readings.
    return {QStringLiteral("select Mont as Month, Dat as Dated, Security, Paid from StaffSecurity where EID = ? order by Dat, SecID"), {eid}};
}

// The checks run from the employee to the amount and stop at the first that fails. Each refusal
// names the box that is to get the focus, so these strings must match the screen's object names.
std::optional<frame::Refusal> SecurityStore::refusal(const Refund &refund) {
    if (m_connection.scalar(QStringLiteral("select count(*) from Staff where EID = ?"), {refund.eid}).toInt() == 0)
        return frame::Refusal{QStringLiteral("Text1"), QStringLiteral("Employee with this ID does not exist."), QStringLiteral("Staff")};
    if (refund.amount <= db::Money())
        return frame::Refusal{QStringLiteral("Text5"), QStringLiteral("Enter amount please."), QStringLiteral("Amount")};
    // Something must stay in the deposit: a refund of the whole balance is refused, weighed
    // against the balance as the desk shows it (in whole units: 1000.40 shows as 1000, which a
    // refund of 1000 would empty) as well as the balance itself.
    const db::Money balance = account(refund.eid).balance();
    // Neither test covers the other. Were a balance of 999.60 shown as 1000, a refund of 999.80
    // would pass against the shown figure and be refused only by the balance itself.
    const db::Money shown = balance.roundedToUnits();
    if (balance <= refund.amount || shown <= refund.amount)
        return frame::Refusal{QStringLiteral("Text5"), QStringLiteral("Correct the amount please."), QStringLiteral("Amount")};
    // The amount was weighed against the balance shown; another desk's line since then leaves
    // it weighed against a balance that is no more.
    if (refund.shownBalance && *refund.shownBalance != balance)
        return frame::Refusal{QStringLiteral("Text5"),
                              QStringLiteral("The security balance changed since it was shown: it is now %1."
                                             " Nothing was saved; check the amount, please.")
                                  .arg(balance.toString(0)),
                              QStringLiteral("Amount")};
    return std::nullopt;
}

std::optional<reports::ReportRequest> SecurityStore::report(qint64 eid, const QDate &today, bool letterhead) {
    // Looked up first because the heading needs the name and designation; an unknown number ends
    // here, before a request is built.
    const std::optional<SecurityEmployee> e = employee(eid);
    if (!e) return std::nullopt;
    // Employee 12 with the name A and the designation Clerk is headed "12/ A (Clerk)". The lines
    // are ordered as in ledger, but the columns differ: here the date comes first and the names
    // are not aliased.
    reports::ReportRequest request{
        reports::rptStaffSD(),
        {QStringLiteral("select Dat, Mont, Security, Paid from StaffSecurity where EID = ? order by Dat, SecID"), {eid}},
        {{QStringLiteral("Label1"), QString::number(e->eid) + QStringLiteral("/ ") + e->name + QStringLiteral(" (") + e->designation +
                                        QStringLiteral(")")},
         {QStringLiteral("Label7"), account(eid).balance().toString(0)},
         {QStringLiteral("Label25"), frame::reportingDate(today, QStringLiteral("Reporting Date : "))}}};
    request.heading = letterhead;
    request.logo = letterhead;
    return request;
}

}  // namespace staff
