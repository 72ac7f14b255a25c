#pragma once
// The values every reception charge line passes to the journal: the visit's party number,
// the tab's voucher token, the line's serial, session and token.
#include "frame/ledger/posting.h"
#include "frame/ledger/savecontext.h"

namespace reception {

frame::TransactionParams chargeLineParams(const frame::SaveContext &context, int loc, const QString &prNo, const QString &voucherToken, const QString &narration,
                                          int serial, int session, const QString &lineToken);

}  // namespace reception
