#pragma once
// An advance paid to an employee: the ledger line, the standing deduction and the journal pair,
// in one transaction, as the context's user on its day.
//
//   const auto r = staff::saveAdvance({eid, amount, deduction, false, 0}, frame::SaveContext::fromSession(), db::mainConnection());
//   if (const staff::SavedAdvance *saved = r.saved()) ShowAdvanceGrid(eid);
#include "frame/core/saveoutcome.h"
#include "frame/data/recordread.h"
#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"

namespace staff {

struct AdvancePayment {
    qint64 eid = 0;
    db::Money amount;
    db::Money monthlyDeduction;
    bool byBank = false;
    qint64 bank = 0;
    QString bankName;  // the bank as its list shows it
    QString name;      // the employee as the screen shows him
    // His standing deduction as the screen read it (AdvanceStore::deductionRecord); empty: not compared.
    frame::RecordRead read;
};

struct SavedAdvance {
    db::Money balance;   // the ledger's balance after the new line
};

// The line (Credit = amount, dated the context's day, stamped with that day's salary month),
// the standing deduction, the LOC 15 pair. Refused, with nothing written, when the amount is not
// above 0 ("Amount?", back to the amount box Text4), when another desk changed the standing
// deduction since the screen read it (a salary structure saved, a run that cut it), deleted the
// employee or the bank, or de-activated the employee ("Staff", read inside the transaction).
frame::SaveOutcome<SavedAdvance> saveAdvance(const AdvancePayment &payment, const frame::SaveContext &context, db::Connection &connection);

}  // namespace staff
