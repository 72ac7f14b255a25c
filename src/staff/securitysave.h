#pragma once
// A security deposit paid back to an employee: the refund line stamped with the open salary
// month, on the context's day. The deposit is kept in its own ledger, not in the journal, so
// the refund posts nothing there: a pair against salary payable would leave the employee owed
// less salary than his months show.
//
//   const auto r = staff::saveRefund({eid, amount}, frame::SaveContext::fromSession(), db::mainConnection());
//   if (const frame::Refusal *refused = r.refusal()) return showRefusal(*refused, this);
#include "frame/core/saveoutcome.h"
#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "staff/securitystore.h"

namespace staff {

struct SavedRefund {
    QString month;  // the salary month the line was stamped with ("0" with none open)
};

// Refused as SecurityStore::refusal refuses, on the account as it stands inside the
// transaction: another desk's refund to the same employee waits for this one, then sees it.
frame::SaveOutcome<SavedRefund> saveRefund(const Refund &refund, const frame::SaveContext &context, db::Connection &connection);

}  // namespace staff
