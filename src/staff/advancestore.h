#pragma once
// Advances paid to employees: the search over active staff, an employee's ledger with its
// running balance, the payment (ledger line, standing deduction and journal pair in one
// transaction) and the printed ledger.
//
//   staff::AdvanceStore store;
//   const QList<staff::AdvanceStaff> found = store.LoadAdvanceStaff(typed);
//   const staff::AdvanceSaved saved = store.save({eid, db::Money::fromUnits(5000), db::Money::fromUnits(500), false, 0, today});
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"
#include "reports/frame/reportrequest.h"

namespace staff {

struct AdvanceStaff {
    qint64 eid = 0;
    QString name, fatherName, designation;
};

struct AdvanceAccount {
    db::Money balance;                        // credits less debits
    std::optional<db::Money> monthlyDeduction; // PayRoll.Dadv; none without a salary structure
    bool active = false;
};

struct AdvancePayment {
    qint64 eid = 0;
    db::Money amount;
    db::Money monthlyDeduction;
    bool byBank = false;
    qint64 bank = 0;
    QDate today;
};

struct AdvanceSaved {
    std::optional<QString> refusal;  // the message, critical
    QString refusalTitle = QStringLiteral("Amount?");
    db::Money balance;               // the ledger's balance after the new line
};

class AdvanceStore {
public:
    explicit AdvanceStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // Active employees whose name begins with the text or whose number it is, by number.
    QList<AdvanceStaff> LoadAdvanceStaff(const QString &typed);
    // The ledger's balance (recomputed line by line first) and the standing deduction.
    AdvanceAccount account(qint64 eid);
    // The ledger grid: SNO, Month, Dated, Paid, Recocery, Balance, UID in line order.
    db::Statement ledger(qint64 eid) const;

    // The line (Credit = amount, the month of today), the standing deduction, the LOC 15 pair;
    // refused when the amount is not above 0 or the employee is no longer active.
    AdvanceSaved save(const AdvancePayment &payment);

    // rptAdv: the ledger in line order with "Employee : <number> / <name>".
    reports::ReportRequest report(qint64 eid, const QString &name, const QDate &today) const;

private:
    db::Connection &m_connection;
};

}  // namespace staff
