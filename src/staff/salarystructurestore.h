#pragma once
// Each employee's standing salary structure (PayRoll): basic pay, two standing additions and
// three standing deductions, which the monthly run copies into each month; beside it the
// employee's advance account, and the pay slip printed from the saved structure.
#include <QDate>
#include <QString>
#include <optional>

#include "frame/core/saveoutcome.h"
#include "frame/data/recordread.h"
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
    bool operator==(const SalaryStructure &) const = default;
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

inline const QString StructureChangedMessage =
    QStringLiteral("This salary structure was changed at another desk since it was loaded. It is shown again as it now stands: "
                   "repeat the changes.");

class SalaryStructureStore {
public:
    explicit SalaryStructureStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // The employees with a designation, by number, whose name starts with the filter text;
    // EID, empName, Designation, BPS, DOH, ContactNo1, Address, Act.
    db::Statement ListSalaryStaff(bool activeOnly, const QString &filter) const;
    // The employee as the screen shows him ("Active:"), named "Employee 31 Zara Khan": read before
    // he is shown, his save refuses when another desk de-activated or deleted him since.
    frame::RecordShape employeeRecord(qint64 eid);
    std::optional<SalaryEmployee> employee(qint64 eid);
    // None until the employee's structure was first saved. forSave: inside the save's
    // transaction, the row held until it ends.
    std::optional<SalaryStructure> structure(qint64 eid, bool forSave = false);
    AdvanceSummary advance(qint64 eid);
    // The advance ledger in line order: SNO, Month, Dated, Credit, Debit, Bal, UID.
    db::Statement advanceLedger(qint64 eid) const;

    // Creates the employee's row on its first save; the row keeps who saved it last. Refused,
    // with nothing written, when the employee is gone or no longer as `shown` (de-activated at
    // the register since he was picked), or the row is no longer as `read` (another desk saved
    // the structure, set the deduction with an advance, or a salary run cut it, since it was read).
    frame::SaveOutcome<SalaryStructure> save(qint64 eid, const std::optional<SalaryStructure> &read, const SalaryStructure &structure,
                                             int userId, const frame::RecordRead &shown);

    // The pay slip, from the saved structure (an employee never saved prints no amounts).
    reports::ReportRequest paySlip(const SalaryEmployee &employee, const QDate &today, bool letterhead);

private:
    db::Connection &m_connection;
};

}  // namespace staff
