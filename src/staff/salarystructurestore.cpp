/*
 * Reads, saves and prints the standing pay figures kept per employee in PayRoll, and reads the
 * Advance ledger beside them. Lists come back as statements with their bound values for the caller
 * to run, while single records are read here into structs. A save depends on two earlier reads by
 * the caller: the employee as shown and the structure as loaded, either of which may be absent.
 * Both are checked again inside the save before anything is written, and the pay slip then works
 * from the stored row, not from unsaved figures.
 */
#include "staff/salarystructurestore.h"

#include "frame/ledger/journallisting.h"
#include "platform/db/dialect.h"
#include "platform/db/like.h"
#include "platform/db/numbering.h"
#include "reports/staff/rptEmpSal.h"
#include "staff/employeestore.h"
#include "staff/masters.h"

namespace staff {

db::Statement SalaryStructureStore::ListSalaryStaff(bool activeOnly, const QString &filter) const {
    const db::Backend backend = m_connection.backend();
    // A date of hire never entered shows blank rather than the grid's 0 for a missing value.
    QString sql = QStringLiteral("select s.EID, s.EmpName as empName, d.Designation, s.BPS, coalesce(") +
                  db::dialect::dayMonthYear(backend, QStringLiteral("s.DOH")) +
                  QStringLiteral(", '') as DOH, s.ContactNo1, s.Address, s.Act from Staff s inner join Designations d on d.DgID = s.DgID");
    QVariantList params;
    // The always-true condition gives the active-only and the full list a where clause alike, so
    // the name condition below can be appended with "and" in both cases.
    sql += activeOnly ? QStringLiteral(" where s.Act <> 0") : QStringLiteral(" where 1 = 1");
    // A filter of blanks only counts as no filter. The condition and its bound value are added
    // together, which keeps the placeholders and params equal in number.
    if (!filter.trimmed().isEmpty()) {
        sql += QStringLiteral(" and ") + db::likePrefixCondition(backend, QStringLiteral("s.EmpName"));
        params << db::likePrefix(filter.trimmed());
    }
    return {sql + QStringLiteral(" order by s.EID"), params};
}

frame::RecordShape SalaryStructureStore::employeeRecord(qint64 eid) {
    const QString name = m_connection.scalar(QStringLiteral("select EmpName from Staff where EID = ?"), {eid}).toString();
    return {QStringLiteral("Staff"), QStringLiteral("EID = ?"), {eid}, {{QStringLiteral("act"), QStringLiteral("Active")}}, {},
            EmployeeStore::employeeName(eid, name)};
}

std::optional<SalaryEmployee> SalaryStructureStore::employee(qint64 eid) {
    db::Result r = m_connection.query(QStringLiteral("select s.EID, s.EmpName, d.Designation, s.Fname, s.Act, s.DOH, s.Address"
                                                     " from Staff s inner join Designations d on d.DgID = s.DgID where s.EID = ?"),
                                      {eid});
    if (!r.next()) return std::nullopt;
    // Values 3 and 2 are swapped on purpose: the query returns Designation before Fname, but the
    // struct holds fatherName before designation. Both are strings, so a mix-up would compile.
    return SalaryEmployee{r.value(0).toLongLong(), r.value(1).toString(), r.value(3).toString(), r.value(2).toString(),
                          r.value(4).toInt() != 0,    db::toDate(r.value(5)),  r.value(6).toString()};
}

std::optional<SalaryStructure> SalaryStructureStore::structure(qint64 eid, bool forSave) {
    // The locking suffix is added only for a save, so that the row compared there cannot change
    // before it is written; plain reads for display take no lock.
    db::Result r = m_connection.query(QStringLiteral("select Pay, PrevC, Pother, Dadv, DOP, Dother from PayRoll where EID = ?") +
                                          (forSave ? db::dialect::lockRows(m_connection.backend()) : QString()),
                                      {eid});
    if (!r.next()) return std::nullopt;
    auto money = [&r](int k) { return db::Money::fromVariant(r.value(k)); };
    // Filled by position: the select list, these indexes and the member order of SalaryStructure
    // must change together, since all six are Money and a slip would go unnoticed.
    return SalaryStructure{money(0), money(1), money(2), money(3), money(4), money(5)};
}

// The totals and the balance come from separate queries: taken sums Credit and recovered sums
// Debit over all lines, whereas the balance is the stored Bal of the line with the highest SNO,
// not their difference.
AdvanceSummary SalaryStructureStore::advance(qint64 eid) {
    const db::Backend backend = m_connection.backend();
    AdvanceSummary a;
    db::Result sums = m_connection.query(QStringLiteral("select ") + db::dialect::moneySum(backend, QStringLiteral("Credit")) +
                                             QStringLiteral(", ") + db::dialect::moneySum(backend, QStringLiteral("Debit")) +
                                             QStringLiteral(" from Advance where EID = ?"),
                                         {eid});
    if (sums.next()) {
        a.taken = db::Money::fromVariant(sums.value(0));
        a.recovered = db::Money::fromVariant(sums.value(1));
    }
    db::Result last = m_connection.query(QStringLiteral("select Bal from Advance where EID = ? order by SNO desc"), {eid});
    // Only the first row is read, the newest line; an employee with no advance lines keeps the
    // default balance.
    if (last.next()) a.balance = db::Money::fromVariant(last.value(0));
    return a;
}

db::Statement SalaryStructureStore::advanceLedger(qint64 eid) const {
    return {QStringLiteral("select SNO, Mont as Month, ") + db::dialect::dayMonthYear(m_connection.backend(), QStringLiteral("Dat")) +
                QStringLiteral(" as Dated, Credit, Debit, Bal, UID from Advance where EID = ? order by SNO"),
            {eid}};
}

frame::SaveOutcome<SalaryStructure> SalaryStructureStore::save(qint64 eid, const std::optional<SalaryStructure> &read,
                                                               const SalaryStructure &s, int userId, const frame::RecordRead &shown) {
    // One list serves both statements of the save: EID stands last because it is the update's
    // where value, and the insert names its columns in the same order to match.
    const QVariantList values{s.pay.toVariant(),         s.bonus.toVariant(),       s.allowances.toVariant(),
                              s.advanceDeduction.toVariant(), s.overPayment.toVariant(), s.otherDeductions.toVariant(),
                              userId,                    eid};
    // Two desks saving one employee's first structure at once: the loser's insert meets the
    // key and its save runs again, and finds the row the other wrote.
    frame::SaveOutcome<SalaryStructure> outcome;
    // The body can run more than once, so each path through it sets the outcome afresh and nothing
    // is carried over from an earlier attempt.
    db::saveWithNumberRetry(m_connection, [&] {
        // A departed employee picked afresh gets no save, nor does one deleted meanwhile: no
        // structure row may name a number no employee holds. Found by the read, he is held by it.
        std::optional<frame::Refusal> refused = shown.holdAsRead(QStringLiteral("Save"), m_connection);
        // Without a row found by the earlier read, the employee is held by his number instead. An
        // empty read has no name to show, so one is built from the number alone.
        if (!refused && !shown.wasFound()) {
            const QString name = shown.isEmpty() ? EmployeeStore::employeeName(eid, {}) : shown.shape().name;
            refused = frame::holdNamed({frame::namedAsShown(employeeTable(), {eid}, shown.shown({eid}), name)}, QStringLiteral("Save"), m_connection);
        }
        if (refused) {
            outcome = *refused;
            return;
        }
        // Absence is compared as well: none against none passes, which allows a first save. If two
        // desks both loaded none and one has inserted its row, the other's rerun compares that row
        // with none and is refused, even when the figures are equal.
        if (structure(eid, true) != read) {
            outcome = frame::Refusal{{}, StructureChangedMessage, QStringLiteral("Save")};
            return;
        }
        outcome = s;
        // A count above zero means the row existed and the save is done; zero falls through to the
        // insert, which creates the employee's first row.
        if (m_connection.execute(QStringLiteral("update PayRoll set Pay = ?, PrevC = ?, Pother = ?, Dadv = ?, DOP = ?, Dother = ?, UID = ?"
                                                " where EID = ?"),
                                 values) > 0)
            return;
        m_connection.execute(QStringLiteral("insert into PayRoll (Pay, PrevC, Pother, Dadv, DOP, Dother, UID, EID)"
                                            " values (?, ?, ?, ?, ?, ?, ?, ?)"),
                             values);
    });
    return outcome;
}

reports::ReportRequest SalaryStructureStore::paySlip(const SalaryEmployee &e, const QDate &today, bool letterhead) {
    const std::optional<SalaryStructure> saved = structure(e.eid);
    // The six amounts are fetched by the report's own query, while the net figure in Label17 is
    // worked out here from the structure just read. With pay 30000, bonus 2000, allowances 1000
    // and deductions of 1500, 0 and 500 it is 33000 - 2000 = 31000.
    reports::ReportRequest request{
        reports::rptEmpSal(),
        {QStringLiteral("select Pay, PrevC, Pother, Dadv, DOP, Dother from PayRoll where EID = ?"), {e.eid}},
        {{QStringLiteral("Label5"), e.name},
         {QStringLiteral("Label6"), e.fatherName},
         {QStringLiteral("Label7"), e.hired.isValid() ? e.hired.toString(QStringLiteral("dd/MM/yyyy")) : QString()},
         {QStringLiteral("Label8"), e.address},
         {QStringLiteral("Label17"), saved ? saved->netPayable().toString(0) : QString()},
         {QStringLiteral("lblDate"), frame::reportingDate(today, QStringLiteral("Date: "))},
         {QStringLiteral("Label25"), frame::reportingDate(today, QStringLiteral("Reporting Date : "))}}};
    request.heading = letterhead;
    request.logo = letterhead;
    return request;
}

}  // namespace staff
