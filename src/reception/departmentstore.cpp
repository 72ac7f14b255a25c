/*
 * Lists, prints, numbers, saves and deletes the rows of the Departments table, and reads a
 * department's consultants and a consultant's fee. Saving runs inside db::saveWithNumberRetry,
 * where frame::landMasterSave settles which number the row goes under and whether a stored row is
 * written over. The delete, the check before its question and the in-use check all start from the
 * one description departmentDelete builds, so they agree on the key and on the wording of a
 * refusal. The static functions only build a statement, report or record shape for the caller to
 * use.
 */
#include "reception/departmentstore.h"

#include "frame/data/masteronscreen.h"
#include "frame/data/masteruses.h"
#include "frame/data/shownrecord.h"
#include "platform/db/money.h"
#include "platform/db/numbering.h"
#include "reception/masters.h"
#include "reports/reception/rptDepartments.h"

namespace reception {

namespace {

const QString Departments = QStringLiteral("Departments");
const QString DepartmentTitle = QStringLiteral("Department");

// The delete of the department its screen shows, refused while anything names it.
frame::MasterDelete departmentDelete(qint64 depId, const frame::Shown &shown) {
    return {.master = departmentTable(),
            .key = {depId},
            .shown = shown,
            .shownRecordName = frame::shownRecord(DepartmentTitle, depId, shown.name()),
            .inUse = {{}, QStringLiteral("There are some records attached to this department. Cannot be deleted."), QStringLiteral("Records")}};
}

}  // namespace

db::Statement DepartmentStore::codesAndNames() {
    return {QStringLiteral("select DepID, DepName from Departments order by DepID"), {}};
}

reports::ReportRequest DepartmentStore::departmentsReport(const QDate &today, bool heading) {
    reports::ReportRequest request{reports::rptDepartments(), codesAndNames(),
                                   {{QStringLiteral("lblDate"), QStringLiteral("Reporting Date : ") + today.toString(QStringLiteral("dd-MMM-yyyy"))}}};
    // One flag drives both, so the heading and the logo are printed together or left out together.
    request.heading = heading;
    request.logo = heading;
    return request;
}

// Reserves nothing: save draws its number afresh with the same call, so the number finally saved
// can differ from the one given here.
qint64 DepartmentStore::expectedNumber() { return db::nextNumber(m_connection, Departments, QStringLiteral("DepID")); }

frame::RecordShape DepartmentStore::record(qint64 depId) {
    return {Departments, QStringLiteral("DepID = ?"), {depId}, {{QStringLiteral("DepName"), QStringLiteral("Department Name")}}, {},
            QStringLiteral("Department ") + QString::number(depId)};
}

std::optional<QString> DepartmentStore::name(qint64 depId) {
    const QVariant stored = m_connection.scalar(QStringLiteral("select DepName from Departments where DepID = ?"), {depId});
    // An invalid variant is taken as no such department; anything else is returned as text, even
    // when that text is empty.
    if (!stored.isValid()) return std::nullopt;
    return stored.toString();
}

DepartmentStore::SaveResult DepartmentStore::save(const frame::MasterTarget &department, const QString &name, bool mayRename) {
    const QString trimmed = name.trimmed();
    // Refused before the database is touched. The number handed back is the one the target came
    // with, or 0 when its key is empty, because value(0) of an empty list converts to 0.
    if (trimmed.isEmpty()) return {Refusal{{}, QStringLiteral("Enter Departments Name Please."), DepartmentTitle}, department.key.value(0).toLongLong()};
    frame::MasterTarget target = department;
    // A number of 0 or less counts as no number: key {0} becomes an empty key, while {7} stays as
    // it is.
    if (target.key.value(0).toLongLong() <= 0) target.key.clear();
    SaveResult result;
    db::saveWithNumberRetry(m_connection, [&] {
        // The block may be run again after a number clash, so each run starts from an empty
        // result; otherwise a refusal or number from the earlier run could be carried into this
        // one.
        result = {};
        // The next number is drawn by a callback inside the retried block, so that a repeated run
        // can draw a new one instead of clashing again on the old.
        const frame::MasterLanding at = frame::landMasterSave(
            departmentTable(), target, [&] { return QVariantList{db::nextNumber(m_connection, Departments, QStringLiteral("DepID"))}; },
            DepartmentTitle, m_connection, QStringLiteral("Text2"));
        result.depId = at.key.value(0).toLongLong();
        // The single = is meant: it copies the refusal into the result and tests whether there is
        // one. The number is set a line earlier, so a refused save still reports it.
        if ((result.refusal = at.refusal)) return;
        if (!at.writesOver()) {
            m_connection.execute(QStringLiteral("insert into Departments (DepID, DepName) values (?, ?)"), {result.depId, trimmed});
            return;
        }
        // Checked only once the save is known to write over a stored row, so a desk without the
        // right to rename can still add a department. The return leaves the block, and save then
        // hands back the refusal.
        if (!mayRename) {
            result.refusal = Refusal{{}, QStringLiteral("You are not allowed to edit a saved department."), DepartmentTitle};
            return;
        }
        m_connection.execute(QStringLiteral("update Departments set DepName = ? where DepID = ?"), {trimmed, result.depId});
    });
    return result;
}

std::optional<Refusal> DepartmentStore::remove(qint64 depId, const frame::Shown &shown) {
    // Nothing under the number when the delete held it (the department listed was deleted at
    // another desk after the list was read): the screen is told so, never left to say nothing.
    return frame::removeMasterOrSayWhy(departmentDelete(depId, shown), QStringLiteral("department"), m_connection).refusal;
}

std::optional<Refusal> DepartmentStore::gone(qint64 depId, const frame::Shown &shown) {
    return frame::goneBeforeDelete(departmentDelete(depId, shown), m_connection);
}

// No name is passed for comparison here, so the department is told by its number alone.
std::optional<Refusal> DepartmentStore::inUse(qint64 depId) { return frame::usesRefusal(departmentDelete(depId, frame::Shown::typedAlone()), m_connection); }

db::Statement DepartmentStore::consultantsOf(qint64 depId) {
    // The inner join leaves out registrations whose EID has no staff row, and the isConsultant
    // condition leaves out other staff registered to the department.
    return {QStringLiteral("select DepReg.EID, Staff.EmpName, Staff.CFee from DepReg inner join Staff on DepReg.EID = Staff.EID "
                           "where Staff.isConsultant = 1 and DepReg.DepID = ? order by Staff.EID"),
            {depId}};
}

db::Money DepartmentStore::consultantFee(qint64 eid) {
    return db::Money::fromVariant(m_connection.scalar(QStringLiteral("select CFee from Staff where EID = ?"), {eid}));
}

}  // namespace reception
