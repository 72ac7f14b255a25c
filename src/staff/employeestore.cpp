/*
 * Reads and writes the staff register, with Staff as the table written and the view QStaffMain as
 * the source for loading, searching and printing, and keeps in DepReg which departments an
 * employee is attached to. A save turns the typed Employee into one list of bound values, then, in
 * a single transaction, holds him as he was read, holds the master entries he names, and only then
 * writes. Status changes and attaching follow the same hold-then-write order, so a refusal returns
 * before any write. The field checks of refusal() are not part of save(), so a caller runs them
 * first. Lists, search and report are handed back as statements for the caller to run.
 */
#include "staff/employeestore.h"

#include "frame/data/masteruses.h"
#include "frame/data/namedrecords.h"
#include "frame/data/shownrecord.h"
#include "platform/db/dialect.h"
#include "platform/db/like.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"
#include "reports/staff/rptEmpMain.h"
#include "staff/masters.h"
#include "staff/staffbasics.h"

namespace staff {

namespace {

// Text of spaces alone counts as blank, and any other text comes back trimmed: "  Lahore " gives
// "Lahore", "   " gives the default.
QString orDefault(const QString &text, const QString &blank) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? blank : trimmed;
}

// An invalid QDate, which is what load() gives for a null column, is bound as a null that still
// carries the date type, so an unset date goes back to the table as null.
QVariant dateOrNull(const QDate &d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); }

// The delete of the employee as his register shows him: refused while anything names him, a
// user's "See Patient of" among them.
frame::MasterDelete employeeDelete(qint64 eid, const frame::Shown &shown) {
    // One refusal serves both the general in-use answer and the user entry below, so the message
    // is the same whatever names him.
    const frame::Refusal attached{{}, QStringLiteral("There are some records attached to this person. Cannot be deleted."), QStringLiteral("Records")};
    return {.master = employeeTable(), .key = {eid}, .shown = shown, .shownRecordName = EmployeeStore::employeeName(eid, shown.name()), .inUse = attached,
            .uses = {listEntryUse(QStringLiteral("Users"), QStringLiteral("SeePat"), {}, eid, attached)}};
}

}  // namespace

// Only a forecast for display: the number that counts is the one the insert in save() returns. If
// 8 is expected and another desk saves first, this employee gets a later one.
qint64 EmployeeStore::expectedNumber() { return db::nextNumber(m_connection, QStringLiteral("Staff"), QStringLiteral("EID")); }

qint64 EmployeeStore::highestNumber() {
    // max() over an empty table is null, which coalesce turns into 0.
    return m_connection.scalar(QStringLiteral("select coalesce(max(EID), 0) from Staff")).toLongLong();
}

// Gives nullopt when the view has no row for the number. Employee::read is left as it is by
// default, so the screen has to put its own read there before saving, or the save holds him by
// number and name alone.
std::optional<Employee> EmployeeStore::load(qint64 eid) {
    db::Result r = m_connection.query(QStringLiteral("select * from QStaffMain where EID = ?"), {eid});
    if (!r.next()) return std::nullopt;
    auto text = [&](const char *column) { return r.value(QString::fromLatin1(column)).toString(); };
    // A null code converts to 0, the value that save() and the checks take as nothing chosen.
    auto code = [&](const char *column) { return r.value(QString::fromLatin1(column)).toLongLong(); };
    Employee e;
    e.eid = eid;
    e.active = r.value(QStringLiteral("act")).toInt() != 0;
    e.name = text("EmpName");
    e.fatherName = text("Fname");
    e.cnic = text("CNIC");
    e.gender = text("Gender");
    e.birth = r.value(QStringLiteral("DOB")).toDate();
    e.hired = r.value(QStringLiteral("DOH")).toDate();
    e.mobile = text("ContactNo1");
    e.contact = text("ContactNo2");
    e.academic = text("Academic");
    e.professional = text("Prof");
    e.specialization = text("Speciality");
    e.address = text("Address");
    e.remarks = text("Remarks");
    e.payScale = text("BPS");
    e.designation = code("DgID");
    e.department = code("DepID");
    e.category = code("CID");
    e.staffType = code("TypID");
    e.dutyType = code("DtyID");
    e.dutyRemarks = text("DutyRemarks");
    e.consultant = r.value(QStringLiteral("isConsultant")).toInt() != 0;
    e.fee = db::Money::fromVariant(r.value(QStringLiteral("CFee")));
    e.departed = r.value(QStringLiteral("DODep")).toDate();
    e.departureRemarks = text("DepartureRem");
    e.designationName = text("Designation");
    e.departmentName = text("DepName");
    e.categoryName = text("CategName");
    e.staffTypeName = text("TypeName");
    e.dutyTypeName = text("DutyName");
    return e;
}

// Running it again changes nothing, since a stored default such as "." is itself not blank; save()
// can therefore apply it to an employee whose defaults were already filled in.
void EmployeeStore::fillDefaults(Employee &e) {
    const QString dot = QStringLiteral(".");
    e.cnic = orDefault(e.cnic, QStringLiteral("00000-0000000-0"));
    e.mobile = orDefault(e.mobile, QStringLiteral("00000"));
    e.contact = orDefault(e.contact, QStringLiteral("00000"));
    // The loop goes over pointers so that the assignment reaches the employee's own fields; a list
    // of the strings themselves would change only copies.
    for (QString *text : {&e.academic, &e.professional, &e.specialization, &e.address, &e.remarks, &e.dutyRemarks})
        *text = orDefault(*text, dot);
}

// The department is not asked for: 0 is accepted there, and mastersOf() skips it. The box names
// match those in mastersOf(), so a renamed box has to be changed in both places.
std::optional<frame::Refusal> EmployeeStore::refusal(const Employee &e) {
    if (e.name.trimmed().isEmpty()) return frame::Refusal{QStringLiteral("Text2"), QStringLiteral("Enter Employee Name Please."), QStringLiteral("Name")};
    if (e.fatherName.trimmed().isEmpty())
        return frame::Refusal{QStringLiteral("Text3"), QStringLiteral("Enter Employee Father Name Please."), QStringLiteral("Father Name")};
    if (e.category == 0) return frame::Refusal{QStringLiteral("Combo4"), QStringLiteral("Add Catgory please."), QStringLiteral("Category")};
    if (e.staffType == 0) return frame::Refusal{QStringLiteral("Combo5"), QStringLiteral("Add Staff Type please."), QStringLiteral("Staff Type")};
    if (e.designation == 0)
        return frame::Refusal{QStringLiteral("Combo6"), QStringLiteral("Add Staff Designation please."), QStringLiteral("Designation")};
    if (e.dutyType == 0) return frame::Refusal{QStringLiteral("Combo7"), QStringLiteral("Add Duty Type please."), QStringLiteral("Duty Type")};
    return std::nullopt;
}

frame::RecordShape EmployeeStore::record(qint64 eid) {
    // An unknown number leaves the name empty, and the record is then called by its number alone,
    // such as "Employee 7".
    const QString name = m_connection.scalar(QStringLiteral("select EmpName from Staff where EID = ?"), {eid}).toString();
    // The columns the save writes, and act: a departed employee gets no save.
    static const QList<frame::RecordField> fields{
        {"EmpName", "Name"},
        {"Fname", "Father Name"},
        {"CNIC", "CNIC"},
        {"Gender", "Gender"},
        {"DOB", "Date of Birth"},
        {"ContactNo1", "Mobile #"},
        {"ContactNo2", "Contact #"},
        {"Academic", "Acad: Qualification"},
        {"Prof", "Prof: Qualification"},
        {"Speciality", "Specialization"},
        {"Address", "Address"},
        {"Remarks", "Remarks"},
        {"BPS", "Basic Pay Scale"},
        {"DgID", "Designation"},
        {"DepID", "Department"},
        {"CID", "Category"},
        {"TypID", "Staff Type"},
        {"DtyID", "Duty Type"},
        {"isConsultant", "Is Consultant?"},
        {"DOH", "Date of Hiring"},
        {"DutyRemarks", "Duty Remarks"},
        {"CFee", "Cons. Fee"},
        {"act", "Status"}};
    return {QStringLiteral("Staff"), QStringLiteral("EID = ?"), {eid}, fields, {}, employeeName(eid, name)};
}

frame::RecordRead EmployeeStore::withNameAsStored(const frame::RecordRead &read) {
    return read.withStored({QStringLiteral("EmpName")}, m_connection);
}

QString EmployeeStore::employeeName(qint64 eid, const QString &name) {
    return frame::shownRecord(QStringLiteral("Employee"), eid, name);
}

// Builds the description only; the comparison with the stored row happens when the result is
// passed to frame::holdNamed inside a transaction.
frame::NamedRecord EmployeeStore::namedAsShown(qint64 eid, const frame::Shown &shown, const QString &field) {
    return frame::namedAsShown(employeeTable(), {QVariant::fromValue<qlonglong>(eid)}, shown, employeeName(eid, shown.name()), field);
}

namespace {

// The department as the screen listed it (DepName, its names kept by the reception's model).
frame::NamedRecord namedDepartment(qint64 department, const frame::Shown &shown, const QString &field = {}) {
    return frame::namedAsShown(QStringLiteral("Departments"), {department}, shown, frame::shownRecord(QStringLiteral("Department"), department, shown.name()),
                               field);
}

// The master list entries an employee names, in the order the screen shows their lists.
QList<frame::NamedRecord> mastersOf(const Employee &e) {
    struct Master {
        BasicList list;
        const char *what, *field;
        qint64 code;
        QString name;
    };
    // Each row ties a list to the caption and the box a refusal uses, and to the code and name the
    // employee carries. A new master list needs its row here, or its entry could be deleted
    // between the screen's reading and the save without being noticed.
    const Master masters[] = {{BasicList::Category, "Category", "Combo4", e.category, e.categoryName},
                              {BasicList::StaffType, "Staff type", "Combo5", e.staffType, e.staffTypeName},
                              {BasicList::Designation, "Designation", "Combo6", e.designation, e.designationName},
                              {BasicList::DutyType, "Duty type", "Combo7", e.dutyType, e.dutyTypeName}};
    QList<frame::NamedRecord> named;
    // The department comes from its own table, not from a BasicList, so it is added apart, and
    // first.
    if (e.department != 0) named << namedDepartment(e.department, frame::Shown::as(e.departmentName), QStringLiteral("Combo3"));
    for (const Master &m : masters) {
        // A code of 0 names no entry, so there is nothing to hold; asking for the missing choice
        // is the work of refusal().
        if (m.code == 0) continue;
        frame::NamedRecord entry = namedEntry(m.list, m.code, frame::Shown::as(m.name), QString::fromLatin1(m.field));
        entry.name = frame::shownRecord(QString::fromLatin1(m.what), m.code, m.name);  // as the register names it
        named << entry;
    }
    return named;
}

const QString SaveTitle = QStringLiteral("Save");

}  // namespace

// Gives the employee's number or the refusal that stopped it. All checks come before the write,
// and they share its transaction so that what they hold stays held until the commit.
frame::SaveOutcome<qint64> EmployeeStore::save(const Employee &typed) {
    Employee e = typed;
    fillDefaults(e);
    // Somebody who is not a consultant gets a default fee whatever was typed: with a fee of 500
    // and the consultant mark removed, the 500 is dropped from the row.
    const db::Money fee = e.consultant ? e.fee : db::Money();
    // These 22 values are bound by position to both statements below, so their order must follow
    // the update's set list and the insert's column list. A new column goes into all three at the
    // same place, and into the fields of record(), so that another desk's change to it is noticed.
    const QVariantList values{e.name.trimmed(), e.fatherName.trimmed(), e.cnic, e.gender, dateOrNull(e.birth), e.mobile, e.contact,
                              e.academic, e.professional, e.specialization, e.address, e.remarks, e.payScale,
                              e.designation, e.department, e.category, e.staffType, e.dutyType, e.consultant ? 1 : 0,
                              dateOrNull(e.hired), e.dutyRemarks, fee.toVariant()};
    db::Transaction tx(m_connection);
    // A loaded employee is written only as he was read: a field another desk changed is not
    // written back, and one deleted meanwhile is not stored again under a new number.
    if (auto refused = e.read.holdAsRead(SaveTitle, m_connection)) return *refused;
    QList<frame::NamedRecord> named = mastersOf(e);
    // Found by his read, he is held by it already; a loaded number handed no read is held here.
    if (e.eid > 0 && !e.read.wasFound()) named.prepend(EmployeeStore::namedAsShown(e.eid, e.read.shown({e.eid})));
    // An employee prepended above is checked ahead of his master entries, so a refusal about him
    // comes first.
    if (auto refused = frame::holdNamed(named, SaveTitle, m_connection)) return *refused;
    qint64 eid = e.eid;
    if (eid > 0) {
        // Leaves act and the departure columns out, as those belong to activate() and
        // deactivate(). The number is appended to a copy of the values because it fills the last
        // placeholder, the one in the where clause.
        m_connection.execute(QStringLiteral("update Staff set AccTID = 137, EmpName = ?, Fname = ?, CNIC = ?, Gender = ?, DOB = ?,"
                                            " ContactNo1 = ?, ContactNo2 = ?, Academic = ?, Prof = ?, Speciality = ?, Address = ?,"
                                            " Remarks = ?, BPS = ?, DgID = ?, DepID = ?, CID = ?, TypID = ?, DtyID = ?,"
                                            " isConsultant = ?, DOH = ?, DutyRemarks = ?, CFee = ? where EID = ?"),
                             QVariantList(values) << eid);
    } else {
        // act is written as 1 whatever Employee::active says, so a new employee always starts
        // active. The key returned becomes his number.
        eid = m_connection.insertReturningKey(
            QStringLiteral("insert into Staff (act, AccTID, EmpName, Fname, CNIC, Gender, DOB, ContactNo1, ContactNo2, Academic,"
                           " Prof, Speciality, Address, Remarks, BPS, DgID, DepID, CID, TypID, DtyID, isConsultant, DOH, DutyRemarks,"
                           " CFee) values (1, 137, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            values, QStringLiteral("EID"));
    }
    tx.commit();
    return eid;
}

bool EmployeeStore::exists(qint64 eid) {
    // Relies on the scalar being invalid when no row matches, so the number itself is selected and
    // not a count, which would be valid even at 0.
    return m_connection.scalar(QStringLiteral("select EID from Staff where EID = ?"), {eid}).isValid();
}

// Uses the same description of uses as remove(), so the two agree on what counts as attached. It
// is an answer for the moment only; remove() makes its own check when it deletes.
std::optional<frame::Refusal> EmployeeStore::attachedRecords(qint64 eid) { return frame::usesRefusal(employeeDelete(eid, frame::Shown::typedAlone()), m_connection); }

frame::MasterRemoval EmployeeStore::remove(qint64 eid, const frame::Shown &shown) {
    // What is his alone goes with him: a later employee never inherits it.
    return frame::removeMaster(employeeDelete(eid, shown), m_connection);
}

// Shared by activate() and deactivate(), which differ only in title and statement. The update runs
// in the transaction that holds the employee, so no other change can come between the check and
// the write.
std::optional<frame::Refusal> EmployeeStore::setStatus(qint64 eid, const frame::RecordRead &shown, const QString &title, const db::Statement &update) {
    db::Transaction tx(m_connection);
    std::optional<frame::Refusal> refused = shown.holdAsRead(title, m_connection);
    // A read that found no row cannot hold him, so he is held by number and by whatever name the
    // read carries.
    if (!refused && !shown.wasFound()) refused = frame::holdNamed({EmployeeStore::namedAsShown(eid, shown.shown({eid}))}, title, m_connection);
    if (refused) return refused;
    m_connection.execute(update.sql, update.params);
    tx.commit();
    return std::nullopt;
}

std::optional<frame::Refusal> EmployeeStore::activate(qint64 eid, const frame::RecordRead &shown) {
    // The departure date and remarks are cleared together with the status, so an active employee
    // carries no trace of an earlier departure.
    return setStatus(eid, shown, QStringLiteral("Activate"),
                     {QStringLiteral("update Staff set act = 1, DODep = null, DepartureRem = '' where EID = ?"), {eid}});
}

std::optional<frame::Refusal> EmployeeStore::deactivate(qint64 eid, const QDate &departed, const QString &remarks, const frame::RecordRead &shown) {
    // An invalid departure date is stored as null while the status still changes.
    return setStatus(eid, shown, QStringLiteral("De-Activate"),
                     {QStringLiteral("update Staff set act = 0, DODep = ?, DepartureRem = ? where EID = ?"), {dateOrNull(departed), remarks.trimmed(), eid}});
}

std::optional<frame::Refusal> EmployeeStore::attach(qint64 eid, const frame::Shown &employee, qint64 department, const frame::Shown &departmentShown) {
    db::Transaction tx(m_connection);
    // Both ends of the link are held before it is written, so neither can be deleted under the new
    // row.
    if (auto refused = frame::holdNamed({EmployeeStore::namedAsShown(eid, employee), namedDepartment(department, departmentShown)},
                                        QStringLiteral("Departments"), m_connection))
        return refused;
    // Makes a repeated attach harmless: attaching employee 7 to department 3 twice leaves one row,
    // and the second call also returns no refusal.
    if (!m_connection.scalar(QStringLiteral("select EID from DepReg where EID = ? and DepID = ?"), {eid, department}).isValid())
        m_connection.execute(QStringLiteral("insert into DepReg (EID, DepID) values (?, ?)"), {eid, department});
    tx.commit();
    return std::nullopt;
}

std::optional<frame::Refusal> EmployeeStore::attachAll(qint64 eid, const frame::Shown &employee) {
    db::Transaction tx(m_connection);
    if (auto refused = frame::holdNamed({EmployeeStore::namedAsShown(eid, employee)}, QStringLiteral("Departments"), m_connection)) return refused;
    // The departments it attaches are held as it reads them: none is deleted under the new rows.
    const QString held = db::dialect::keepRows(m_connection.backend());
    // The rows returned are not used; the query is run for the hold its ending places on them. It
    // has to come before the insert, in the same transaction, and with the same condition, so that
    // it covers the departments the insert picks.
    m_connection.query(QStringLiteral("select DepID from Departments where DepID not in (select DepID from DepReg where EID = ?)") + held, {eid});
    // The number is bound twice, once as the value inserted and once to leave out what he already
    // has. With departments 1, 2 and 3 and him attached to 2, rows for 1 and 3 are added; a second
    // run adds none.
    m_connection.execute(QStringLiteral("insert into DepReg (EID, DepID) select ?, DepID from Departments"
                                        " where DepID not in (select DepID from DepReg where EID = ?)"),
                         {eid, eid});
    tx.commit();
    return std::nullopt;
}

void EmployeeStore::detach(qint64 eid, qint64 department) {
    // A pair that is not there deletes nothing and is not reported.
    m_connection.execute(QStringLiteral("delete from DepReg where EID = ? and DepID = ?"), {eid, department});
}

void EmployeeStore::detachAll(qint64 eid) { m_connection.execute(QStringLiteral("delete from DepReg where EID = ?"), {eid}); }

db::Statement EmployeeStore::unattachedDepartments(qint64 eid) {
    return {QStringLiteral("select DepID, DepName from Departments where DepID not in (select DepID from DepReg where EID = ?)"
                           " order by DepID"),
            {eid}};
}

db::Statement EmployeeStore::attachedDepartments(qint64 eid) {
    // The inner join lists a link only while its department exists. The employee's number comes
    // along so that a listed row holds both keys detach() takes.
    return {QStringLiteral("select DepReg.EID, DepReg.DepID, Departments.DepName from DepReg inner join Departments"
                           " on DepReg.DepID = Departments.DepID where DepReg.EID = ? order by DepReg.DepID"),
            {eid}};
}

db::Statement EmployeeStore::departments() { return {QStringLiteral("select DepID, DepName from Departments order by DepID"), {}}; }
db::Statement EmployeeStore::designationsOfCategory(qint64 category) {
    return {QStringLiteral("select DgID, Designation from Designations where CID = ? order by DgID"), {category}};
}
db::Statement EmployeeStore::dutyTypes() { return {QStringLiteral("select DtyID, DutyName from DutyType order by DtyID"), {}}; }

// Conditions and values are added in step, so the placeholders and the parameters stay in the same
// order. With the name "ali" and department 3, the text gains a contains condition on EmpName and
// then "DepID = ?", and the parameters are the pattern for "ali" followed by 3.
db::Statement EmployeeStore::search(const EmployeeFilter &f) const {
    QString sql = QStringLiteral("select EID, EmpName, Gender, ContactNo1, Prof, BPS, CategName, Designation, DepName, TypeName, Address"
                                 " from QStaffMain where act = 1");
    QVariantList params;
    const db::Backend backend = m_connection.backend();
    // Text of spaces alone adds no condition. The condition depends on the backend, while the
    // typed text travels as a bound value.
    auto contains = [&](const QString &column, const QString &typed) {
        if (typed.trimmed().isEmpty()) return;
        sql += QStringLiteral(" and ") + db::likeContainsCondition(backend, column);
        params << db::likeContains(typed.trimmed());
    };
    auto equals = [&](const QString &column, qint64 code) {
        if (code == 0) return;
        // Only the column name, fixed in the calls below, is put into the text; the code is bound.
        sql += QStringLiteral(" and %1 = ?").arg(column);
        params << code;
    };
    contains(QStringLiteral("EmpName"), f.name);
    contains(QStringLiteral("PContactNo"), f.contact);
    contains(QStringLiteral("Address"), f.address);
    equals(QStringLiteral("DepID"), f.department);
    equals(QStringLiteral("CID"), f.category);
    equals(QStringLiteral("DgID"), f.designation);
    // Added last because the filters extend the where clause and must all stand before the
    // ordering.
    sql += QStringLiteral(" order by EID");
    return {sql, params};
}

// Has no condition on act, unlike the search, so a departed employee can be printed too, with "No"
// as his status and his departure date and remarks.
reports::ReportRequest EmployeeStore::employeeReport(qint64 eid, const QDate &today, bool heading) {
    reports::ReportRequest request{
        reports::rptEmpMain(),
        {QStringLiteral("select EID, EmpName, Fname as FName, Gender, CNIC, BPS, DOB, DOH, ContactNo1, ContactNo2, Designation,"
                        " DepName, CategName, DutyName, Academic, Prof, Speciality, DODep, Remarks, DepartureRem,"
                        " case when act = 0 then 'No' else 'Yes' end as Stat, Address from QStaffMain where EID = ?"),
         {eid}},
        {{QStringLiteral("lblDate"), QStringLiteral("Reporting Date : ") + today.toString(QStringLiteral("dd-MMM-yyyy"))}}};
    request.heading = heading;
    // The logo follows the heading: without the one, the other is left out as well.
    request.logo = heading;
    return request;
}

}  // namespace staff
