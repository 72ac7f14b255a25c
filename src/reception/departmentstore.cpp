#include "reception/departmentstore.h"

#include "platform/db/money.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"
#include "reports/reception/rptDepartments.h"

namespace reception {

namespace {
const QString Departments = QStringLiteral("Departments");
}

db::Statement DepartmentStore::codesAndNames() {
    return {QStringLiteral("select DepID, DepName from Departments order by DepID"), {}};
}

reports::ReportRequest DepartmentStore::departmentsReport(const QDate &today, bool heading) {
    reports::ReportRequest request{reports::rptDepartments(), codesAndNames(),
                                   {{QStringLiteral("lblDate"), QStringLiteral("Reporting Date : ") + today.toString(QStringLiteral("dd-MMM-yyyy"))}}};
    request.heading = heading;
    request.logo = heading;
    return request;
}

qint64 DepartmentStore::expectedNumber() { return db::nextNumber(m_connection, Departments, QStringLiteral("DepID")); }

DepartmentStore::SaveResult DepartmentStore::save(qint64 depId, const QString &name, bool mayRename) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return {Refusal{{}, QStringLiteral("Enter Departments Name Please."), QStringLiteral("Department")}, depId};
    SaveResult result;
    db::saveWithNumberRetry(m_connection, [&] {
        result = {};
        if (depId > 0 && m_connection.scalar(QStringLiteral("select DepID from Departments where DepID = ?"), {depId}).isValid()) {
            if (!mayRename) {
                result.refusal = Refusal{{}, QStringLiteral("You are not allowed to edit a saved department."), QStringLiteral("Department")};
                return;
            }
            m_connection.execute(QStringLiteral("update Departments set DepName = ? where DepID = ?"), {trimmed, depId});
            result.depId = depId;
            return;
        }
        result.depId = db::nextNumber(m_connection, Departments, QStringLiteral("DepID"));
        m_connection.execute(QStringLiteral("insert into Departments (DepID, DepName) values (?, ?)"), {result.depId, trimmed});
    });
    return result;
}

std::optional<Refusal> DepartmentStore::remove(qint64 depId) {
    db::Transaction tx(m_connection);
    if (std::optional<Refusal> used = inUse(depId)) return used;
    m_connection.execute(QStringLiteral("delete from Departments where DepID = ?"), {depId});
    tx.commit();
    return std::nullopt;
}

std::optional<Refusal> DepartmentStore::inUse(qint64 depId) {
    const QVariant uses = m_connection.scalar(
        QStringLiteral("select (select count(*) from Staff where DepID = ?) + (select count(*) from PHistory where DepID = ?) "
                       "+ (select count(*) from DepReg where DepID = ?)"),
        {depId, depId, depId});
    if (uses.toInt() > 0)
        return Refusal{{}, QStringLiteral("There are some records attached to this department. Cannot be deleted."),
                       QStringLiteral("Records")};
    return std::nullopt;
}

db::Statement DepartmentStore::consultantsOf(qint64 depId) {
    return {QStringLiteral("select DepReg.EID, Staff.EmpName, Staff.CFee from DepReg inner join Staff on DepReg.EID = Staff.EID "
                           "where Staff.isConsultant = 1 and DepReg.DepID = ? order by Staff.EID"),
            {depId}};
}

db::Money DepartmentStore::consultantFee(qint64 eid) {
    return db::Money::fromVariant(m_connection.scalar(QStringLiteral("select CFee from Staff where EID = ?"), {eid}));
}

}  // namespace reception
