#pragma once
// Advances paid to employees: the search over active staff, an employee's ledger with its
// running balance and the printed ledger. The payment is staff/advancesave.h.
//
//   staff::AdvanceStore store;
//   const QList<staff::AdvanceStaff> found = store.LoadAdvanceStaff(typed);
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "frame/data/recordread.h"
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
    bool found = false;  // the employee is in the register
};

class AdvanceStore {
public:
    explicit AdvanceStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // Active employees whose name begins with the text or whose number it is, by number.
    QList<AdvanceStaff> LoadAdvanceStaff(const QString &typed);
    // The ledger's balance (recomputed line by line first) and the standing deduction.
    AdvanceAccount account(qint64 eid);
    // The standing deduction an advance's save writes, named for its employee: the screen reads
    // it before it shows the account, and the save refuses when another desk changed it since.
    static frame::RecordShape deductionRecord(qint64 eid, const QString &name);
    // The ledger grid: SNO, Month, Dated, Paid, Recocery, Balance, UID in line order.
    db::Statement ledger(qint64 eid) const;

    // rptAdv: the ledger in line order with "Employee : <number> / <name>".
    reports::ReportRequest report(qint64 eid, const QString &name, const QDate &today) const;

private:
    db::Connection &m_connection;
};

}  // namespace staff
