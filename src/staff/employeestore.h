#pragma once
// The employee register: an employee read, saved, deleted, activated; his out-patient
// departments; the statements of the register's lists and of the employee search.
#include <QDate>
#include <QString>
#include <optional>

#include "frame/core/refusal.h"
#include "frame/core/saveoutcome.h"
#include "frame/data/namedrecords.h"
#include "frame/data/recordread.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"
#include "reports/frame/reportrequest.h"

namespace staff {

// An employee as the register shows and saves him.
struct Employee {
    qint64 eid = 0;      // the loaded employee; 0 for a new one
    bool active = true;  // read only: saving never changes it, activation does
    QString name, fatherName, cnic, gender = QStringLiteral("Male");
    QDate birth, hired;
    QString mobile, contact, academic, professional, specialization, address, remarks;
    QString payScale = QStringLiteral("10");
    qint64 designation = 0, department = 0, category = 0, staffType = 0, dutyType = 0;
    QString dutyRemarks;
    bool consultant = false;
    db::Money fee;
    QDate departed;
    QString departureRemarks;
    // Names of the masters, as the view gives them or the lists show them; a refusal names them.
    QString designationName, departmentName, categoryName, staffTypeName, dutyTypeName;
    // The register's row as the screen read it before showing him; empty for a new employee.
    frame::RecordRead read;
};

// The filters of the employee search; an empty text or a zero code filters nothing.
struct EmployeeFilter {
    QString name, contact, address;
    qint64 department = 0, category = 0, designation = 0;
};

class EmployeeStore {
public:
    explicit EmployeeStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // The number a new employee is expected to get, and the highest one (0 with none).
    qint64 expectedNumber();
    qint64 highestNumber();
    std::optional<Employee> load(qint64 eid);

    // Blank optional texts take their stored defaults ("00000-0000000-0", "00000", ".").
    static void fillDefaults(Employee &e);
    // The first validation failure of an employee to be saved, with the box it is about: name,
    // father's name, then the four master codes, in the order they are asked for.
    static std::optional<frame::Refusal> refusal(const Employee &e);
    // The register's row of an employee as his save writes it, named "Employee 7 Saleem": the
    // screen reads it before it shows him and hands it to the save in Employee::read.
    frame::RecordShape record(qint64 eid);
    // His read once the doctor block, a window of the register, saved his name: the name as
    // stored now, the rest as read, so that what another desk changed there still refuses.
    frame::RecordRead withNameAsStored(const frame::RecordRead &read);
    // "Employee 7 Saleem" ("Employee 7" without a name).
    static QString employeeName(qint64 eid, const QString &name);
    // The employee as a screen listed him (`shown`, his name as picked): one made anew under the
    // number since is refused, one renamed since is not.
    static frame::NamedRecord namedAsShown(qint64 eid, const frame::Shown &shown, const QString &field = {});

    // Inserts a new employee (eid 0) and gives the number the server assigned; updates a loaded
    // one and gives his number, act kept. Refused, nothing written, when the loaded employee was
    // changed or deleted at another desk since his read, or a master list entry he names
    // (department, category, staff type, designation, duty type) was deleted meanwhile.
    frame::SaveOutcome<qint64> save(const Employee &e);

    // What a delete would be refused for now: anything that names the employee
    // (staff::employeeTable, and a user who sees his patients); nothing while nothing does.
    std::optional<frame::Refusal> attachedRecords(qint64 eid);
    bool exists(qint64 eid);
    // Removes the employee as his register showed him (`shown`: his name there; empty: the number
    // alone tells him) with his departments, pictures and salary structure, his row held before
    // what names him is counted; refused while records attach to him, and when the employee now
    // under the number is one registered after the shown one was deleted.
    frame::MasterRemoval remove(qint64 eid, const frame::Shown &shown);

    // Activation: DODep and DepartureRem cleared; de-activation: stamped with the date and
    // remarks. `shown` is the screen's read of him (which it takes again afterwards; an empty
    // read: a number acted on with nothing shown): refused when another desk changed him since,
    // or deleted him (and maybe registered another under his number) meanwhile.
    std::optional<frame::Refusal> activate(qint64 eid, const frame::RecordRead &shown);
    std::optional<frame::Refusal> deactivate(qint64 eid, const QDate &departed, const QString &remarks, const frame::RecordRead &shown);

    // Out-patient departments of a consultant, the employee and the department as the screen
    // showed them: refused when either was deleted meanwhile, or made anew under its number.
    std::optional<frame::Refusal> attach(qint64 eid, const frame::Shown &employee, qint64 department, const frame::Shown &departmentShown);
    std::optional<frame::Refusal> attachAll(qint64 eid, const frame::Shown &employee);
    void detach(qint64 eid, qint64 department);
    void detachAll(qint64 eid);
    static db::Statement unattachedDepartments(qint64 eid);  // DepID, DepName
    static db::Statement attachedDepartments(qint64 eid);    // EID, DepID, DepName

    // The lists of the register and the search (code, name; in number order); the category,
    // staff type and designation-of-a-type lists are frame/data/stafflists.h.
    static db::Statement departments();
    static db::Statement designationsOfCategory(qint64 category);
    static db::Statement dutyTypes();

    // Active employees matching every filter given, for the search grid.
    db::Statement search(const EmployeeFilter &filter) const;

    // The one-page employee report.
    static reports::ReportRequest employeeReport(qint64 eid, const QDate &today, bool heading);

private:
    // The employee held as shown, then his status written.
    std::optional<frame::Refusal> setStatus(qint64 eid, const frame::RecordRead &shown, const QString &title, const db::Statement &update);

    db::Connection &m_connection;
};

}  // namespace staff
