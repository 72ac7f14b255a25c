#pragma once
// Each employee's standing salary structure (PayRoll): basic pay, two standing additions and
// three standing deductions, which the monthly run copies into each month; beside it the
// employee's advance account, and the pay slip printed from the saved structure.
#include <QDate>
#include <QString>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"
#include "reports/frame/reportrequest.h"

namespace staff {

struct SalaryStructure {
    db::Money pay;               // Pay
    db::Money bonus;             // PrevC
    db::Money allowances;        // Pother
    db::Money advanceDeduction;  // Dadv, the monthly advance recovery
    db::Money overPayment;       // DOP
    db::Money otherDeductions;   // Dother

    db::Money payAndAllowances() const { return pay + bonus + allowances; }
    db::Money deductions() const { return advanceDeduction + overPayment + otherDeductions; }
    db::Money netPayable() const { return payAndAllowances() - deductions(); }
};

struct SalaryEmployee {
    qint64 eid = 0;
    QString name;
    QString fatherName;
    QString designation;
    bool active = false;
    QDate hired;
    QString address;
};

// The employee's advance account: advances paid, recovered, and the balance of his last line.
struct AdvanceSummary {
    db::Money taken;
    db::Money recovered;
    db::Money balance;
};

class SalaryStructureStore {
public:
    explicit SalaryStructureStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // The employees with a designation, by number, whose name starts with the filter text;
    // EID, empName, Designation, BPS, DOH, ContactNo1, Address, Act.
    db::Statement ListSalaryStaff(bool activeOnly, const QString &filter) const;
    std::optional<SalaryEmployee> employee(qint64 eid);
    // None until the employee's structure was first saved.
    std::optional<SalaryStructure> structure(qint64 eid);
    AdvanceSummary advance(qint64 eid);
    // The advance ledger in line order: SNO, Month, Dated, Credit, Debit, Bal, UID.
    db::Statement advanceLedger(qint64 eid) const;

    // Creates the employee's row on its first save; the row keeps who saved it last.
    void save(qint64 eid, const SalaryStructure &structure, int userId);

    // The pay slip, from the saved structure (an employee never saved prints no amounts).
    reports::ReportRequest paySlip(const SalaryEmployee &employee, const QDate &today, bool letterhead);

private:
    db::Connection &m_connection;
};

}  // namespace staff
