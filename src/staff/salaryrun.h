#pragma once
// The monthly salary run: one MonthSalary row per active employee with a salary structure, the
// month's accrual and advance recovery pairs, the recovery line of the advance ledger, the cut
// of the standing deduction and every active employee's salary balances, in one transaction.
//
//   staff::SalaryRunStore store;
//   const QString month = store.proposedMonth(ui::Clock::today());      // "Nov-2025"
//   const staff::SalaryRunOutcome out = store.GenerateSalary(month, ui::Clock::today());
//   if (out.refusal) ui::message(out.refusal->text, out.refusal->title, ui::Icon::Critical);
//
// Months run in sequence: only the month after the newest closed one, or the open month again,
// can be generated. A second run of the open month restates its rows and pairs, keeping each
// row's days and payments.
#include <QDate>
#include <QString>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace staff {

struct SalaryRunRefusal {
    QString text;
    QString title;
};

struct SalaryRunOutcome {
    std::optional<SalaryRunRefusal> refusal;
    int rows = 0;  // salary rows written
};

class SalaryRunStore {
public:
    explicit SalaryRunStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // The month the screen offers: today's month when none was ever made, the newest month
    // while it is open, else the month after it.
    QString proposedMonth(const QDate &today);
    // Whether the month has a row still open (the button is then offered only for a re-run).
    bool isOpenMonth(const QString &month);

    SalaryRunOutcome GenerateSalary(const QString &month, const QDate &today);
    // Closes the month; false when no such open month exists.
    bool CloseMonth(const QString &month);

    // The grid of created months, newest first: SNO, MonthNo, Mont, Clos.
    static db::Statement createdMonths();

private:
    db::Connection &m_connection;
};

}  // namespace staff
