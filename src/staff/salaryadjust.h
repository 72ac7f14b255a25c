#pragma once
// Salary payments and adjustments of the open month: finding the employee among the month's
// rows, the row with his particulars, the recomputation the boxes show and the salary slip.
// The save is staff/salarypaymentsave.h.
//
//   staff::SalaryAdjustStore store;
//   const staff::SalaryFind found = store.FindSalaryStaff(typed, month);
//   if (found.eid) loaded = store.LoadMonthSalary(*found.eid, month);
//   const staff::SalaryFigures f = staff::RecalcMonthSalary(typedFigures);
#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"
#include "reports/frame/reportrequest.h"

namespace staff {

// The figures of a month's row as the boxes hold them.
struct SalaryFigures {
    int days = 30;
    db::Money grossPay, pay, prevC, pother, dadv, dop, dother, total, prevT, grandTotal, paid, balance;
    bool operator==(const SalaryFigures &) const = default;
};

// Total from the pay and the five parts, Grand Total = Total + PrevT, Balance = Grand Total -
// Paid: what the screen shows and the save stores.
SalaryFigures salaryTotals(SalaryFigures f);
// Pay for the days (half away from zero, as at generation), then the totals.
SalaryFigures RecalcMonthSalary(SalaryFigures f);
// The balance the preview shows while an amount is typed: less for a payment, more for a deduction.
db::Money previewBalance(const SalaryFigures &f, db::Money amount, bool deduction);

// The days box's limit.
inline constexpr int MostDays = 31;
inline const QString TooManyDaysMessage =
    QStringLiteral("Days more than 31 can not be enter. Please adjust in Previous Credit Section.");

struct SalaryFind {
    std::optional<qint64> eid;  // exactly one of the month's rows matched
    bool several = false;       // more matched: list them (searchList)
};

struct SalaryParticulars {
    QString name, designation, category, bps, contact;
};

struct LoadedSalary {
    qint64 eid = 0;
    std::optional<SalaryParticulars> particulars;
    std::optional<SalaryFigures> figures;  // the month's row; none when he has no row in it
    db::Money advanceBalance;              // his latest advance line's balance
};

class SalaryAdjustStore {
public:
    explicit SalaryAdjustStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // The number typed, or a part of the name, among the month's salary rows.
    SalaryFind FindSalaryStaff(const QString &typed, const QString &month);
    // The several found: EID, EmpName, Designation, BPS of active staff by name.
    db::Statement searchList(const QString &typed) const;
    LoadedSalary LoadMonthSalary(qint64 eid, const QString &month);
    // The employee's row of the month; none when he has none. forSave: inside the save's
    // transaction, the row held until it ends.
    std::optional<SalaryFigures> monthRow(qint64 eid, const QString &month, bool forSave = false);
    // The photograph's bytes; empty when none.
    QByteArray photo(qint64 eid);

    // The next active employee number beyond `from` (down when step is -1) among the month's
    // range of employees; none past the month's first or last.
    std::optional<qint64> stepEmployee(qint64 from, int step, const QString &month);
    // Whether any department exists (the previous and next buttons need one).
    bool hasDepartments();

    bool employeeExists(qint64 eid);
    // rptEmpSSlip for the employee's month: the row, the totals over all his months, the
    // advance balance and the photograph.
    reports::ReportRequest slip(qint64 eid, const QString &month, const QString &advanceBalance, const QDate &today);

private:
    db::Connection &m_connection;
};

}  // namespace staff
