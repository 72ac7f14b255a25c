#pragma once
// What the payroll desks share: the salary month's text, the open month, the advance ledger's
// running balance, the bank list and a bank's balance.
//
// A salary month is named "Mmm-yyyy" with the month's English short name ("Oct-2025"), whatever
// the workstation's language, since every stored month and every journal line's PRNo carry it.
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

#include "frame/data/namedrecords.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"

namespace staff {

struct SalaryMonth {
    int month = 0;  // 1 to 12
    int year = 0;
    QString text() const;  // "Oct-2025"
    bool operator==(const SalaryMonth &) const = default;
};

// "Oct-2025" (the English short name, a hyphen, four digits; the name's case is free); nothing
// for any other text.
std::optional<SalaryMonth> parseSalaryMonth(const QString &text);
// The month after: December moves on to January of the next year.
SalaryMonth NextSalaryMonth(int month, int year);
// Rounds the monthly pay to the days paid, over a 30-day month, half away from zero in whole
// units (1001 for 15 days is 501).
db::Money payForDays(db::Money grossPay, int days);
// A month's Total: its pay and two credits less its three deductions, in whole units.
db::Money monthTotal(db::Money pay, db::Money prevC, db::Money pother, db::Money dadv, db::Money dop, db::Money dother);

// The open salary month's text (the newest month not closed); empty when every month is closed.
QString openSalaryMonth(db::Connection &connection = db::mainConnection());

// Rewrites every line's Bal of the employee's advance ledger as the running sum of Credit less
// Debit in SNO order; gives the last balance (0 without lines).
db::Money RecalcAdvanceBalance(qint64 employee, db::Connection &connection = db::mainConnection());
// The same for several employees in one read and at most one write: each one's last balance.
QHash<qint64, db::Money> RecalcAdvanceBalances(const QList<qint64> &employees, db::Connection &connection);
// The Bal of the employee's last advance line by SNO, 0 when he has none.
db::Money lastAdvanceBalance(qint64 employee, db::Connection &connection = db::mainConnection());

// The bank list of the payment frames: BSNO, Name by name.
db::Statement bankList();
// Inside a save paying by bank: the bank held till the commit, as its list shows it ("Bank 2
// Habib Bank"); refused when none is chosen or another desk deleted it meanwhile.
std::optional<frame::Refusal> holdBank(qint64 bank, const QString &name, const QString &title, db::Connection &connection);
// Debits less credits of the bank's lines on the bank title.
db::Money bankBalance(qint64 bank, db::Connection &connection = db::mainConnection());
// "Balance Rs. : 1250" as the payment frames show it, in whole units.
QString bankBalanceText(db::Money balance);

}  // namespace staff
