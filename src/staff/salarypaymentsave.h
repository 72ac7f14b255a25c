#pragma once
// A salary payment or adjustment of the open month: the month's row, its accrual restated and
// the payment's pair, in one transaction, as the context's user on its day.
//
//   const auto r = staff::saveSalaryPayment({eid, month, f.pay, days, f.total, amount, staff::PayrollEntry::SalaryPaymentCash, 0},
//                                           frame::SaveContext::fromSession(), db::mainConnection());
//   Text18->setText(units(r.saved()->balance));
#include <QString>

#include "frame/core/saveoutcome.h"
#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "staff/payrollposting.h"

namespace staff {

struct SalarySave {
    qint64 eid = 0;
    QString month;
    db::Money pay;
    int days = 30;
    db::Money total;
    db::Money amount;  // paid out, or taken back, now; 0 restates the row only
    PayrollEntry mode = PayrollEntry::SalaryPaymentCash;
    qint64 bank = 0;
};

struct SalarySaved {
    db::Money paid;
    db::Money balance;
};

// Paid grows (or shrinks, for a deduction) by the amount in the database; Bal from the stored
// PrevT; the month's accrual restated to the total; the payment's pair. A row removed meanwhile
// is an error (db::Error), with nothing written.
frame::SaveOutcome<SalarySaved> saveSalaryPayment(const SalarySave &save, const frame::SaveContext &context, db::Connection &connection);

}  // namespace staff
