#pragma once
// Employees' security deposits (StaffSecurity): the account of one employee, why a refund
// cannot be paid out of it, and its printed statement. The refund is staff/securitysave.h;
// deposits are not written here.
#include <QDate>
#include <QString>
#include <optional>

#include "frame/core/refusal.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"
#include "reports/frame/reportrequest.h"
#include "staff/staffstanding.h"

namespace staff {

struct SecurityEmployee {
    qint64 eid = 0;
    QString name;
    QString designation;
};

struct SecurityAccount {
    db::Money deposits;
    db::Money refunds;
    db::Money balance() const { return deposits - refunds; }
};

struct Refund {
    qint64 eid = 0;
    db::Money amount;
    // The balance the desk showed when the amount was typed, as it shows it: in whole units, as
    // the statement does. A balance that shows another figure since then refuses the refund.
    // None for a caller that showed none.
    std::optional<db::Money> shownBalance = std::nullopt;
};

class SecurityStore {
public:
    explicit SecurityStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // The newest open salary month; "0" when none is open.
    QString openMonth();

    // The employees whose number is the typed number or whose name holds the typed text.
    QList<qint64> matches(const QString &typed, StaffStanding standing);
    // The search list for a name: EID, EmpName, Designation, BPS.
    static db::Statement search(const QString &typed, StaffStanding standing);

    std::optional<SecurityEmployee> employee(qint64 eid);
    SecurityAccount account(qint64 eid);
    // Month, Dated, Security, Paid in date order.
    static db::Statement ledger(qint64 eid);

    // Why the refund cannot be paid, read as the account stands now (and against the balance
    // the desk showed, when it says which); none when it can.
    std::optional<frame::Refusal> refusal(const Refund &refund);

    // The employee's statement; none when there is no such employee.
    std::optional<reports::ReportRequest> report(qint64 eid, const QDate &today, bool letterhead);

private:
    db::Connection &m_connection;
};

}  // namespace staff
