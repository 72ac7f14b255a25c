#pragma once
// The monthly salary run: one MonthSalary row per active employee with a salary structure, the
// month's accrual and advance recovery pairs, the recovery line of the advance ledger, the cut
// of the standing deduction and every active employee's salary balances, in one transaction.
//
//   const QString month = staff::SalaryRunStore().proposedMonth(ui::Clock::today());      // "Nov-2025"
//   const auto out = staff::GenerateSalary(month, frame::SaveContext::fromSession(), db::mainConnection());
//   if (const frame::Refusal *refused = out.refusal()) ui::message(refused->text, refused->title, ui::Icon::Critical);
//
// Months run in sequence: only the month after the newest closed one, or the open month again,
// can be generated. A second run of the open month restates its rows and pairs, keeping each
// row's days and payments.
#include <QDate>
#include <QString>
#include <optional>

#include "frame/core/saveoutcome.h"
#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace staff {

struct SalaryRun {
    int rows = 0;  // salary rows written
};

// The run of the typed month as the context's user, dated the context's day, whose month
// decides which month may run. Refused (titled "Staff" or "Salary") without active staff, for
// a text that is no month, and for a month other than the one proposedMonth offers.
frame::SaveOutcome<SalaryRun> GenerateSalary(const QString &month, const frame::SaveContext &context, db::Connection &connection);

class SalaryRunStore {
public:
    explicit SalaryRunStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // The month the screen offers: today's month when none was ever made, the newest month
    // while it is open, else the month after it.
    QString proposedMonth(const QDate &today);
    // Whether the month has a row still open (the button is then offered only for a re-run).
    bool isOpenMonth(const QString &month);

    // Closes the month; false when no such open month exists (another desk closed it meanwhile,
    // or it was never made), which notOpenText says.
    bool CloseMonth(const QString &month);
    static QString notOpenText(const QString &month);

    // The grid of created months, newest first: SNO, MonthNo, Mont, Clos.
    static db::Statement createdMonths();

private:
    db::Connection &m_connection;
};

}  // namespace staff
