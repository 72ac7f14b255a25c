#pragma once
// A salary payment or adjustment of the open month: the month's row as the screen changed it,
// its accrual and advance recovery restated and the payment's pair, in one transaction, as the
// context's user on its day.
//
//   staff::SalarySave s{eid, month, loaded, typed, amount, staff::PayrollEntry::SalaryPaymentCash, 0};
//   const auto r = staff::saveSalaryPayment(s, frame::SaveContext::fromSession(), db::mainConnection());
//   if (const frame::Refusal *refused = r.refusal()) ui::message(refused->text, refused->title, ui::Icon::Critical);
#include <QString>

#include "frame/core/saveoutcome.h"
#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "staff/payrollposting.h"
#include "staff/salaryadjust.h"

namespace staff {

struct SalarySave {
    qint64 eid = 0;
    QString month;
    SalaryFigures loaded;  // the row as the screen read it
    SalaryFigures typed;   // the days, the pay and the five parts as the boxes hold them
    db::Money amount;      // paid out, or taken back, now; 0 restates the row only
    PayrollEntry mode = PayrollEntry::SalaryPaymentCash;
    qint64 bank = 0;
    QString bankName;  // the bank as its list shows it
};

// Refused, with nothing written, when the month is no longer open, its row is no longer the
// one loaded (another desk regenerated, paid or adjusted it meanwhile), or the bank a cheque is
// paid from was deleted meanwhile. Otherwise the row keeps
// the days, the pay and the parts typed, with the deduction in advance cut to what the month
// can recover; its Total is worked out from them, Paid grows (or shrinks, for a deduction) by
// the amount, Bal follows; the month's accrual and advance recovery (ledger line and pair) are
// restated to the row, and the payment's pair is posted. Gives the row as stored.
frame::SaveOutcome<SalaryFigures> saveSalaryPayment(const SalarySave &save, const frame::SaveContext &context, db::Connection &connection);

// The refusals' texts.
QString salaryChangedMessage(const QString &month);
QString salaryMonthClosedMessage(const QString &month);

}  // namespace staff
