#pragma once
#include "platform/report/layout.h"

namespace reports {

// "Transaction details": journal lines with head, title, date, narration, amounts and user,
// printed by the general voucher, the bank and expense ledgers, the management view and the
// supplier ledger. Callers set Label11 (the period) and lblDate ("Reporting Date : ...").
// Detail boxes bound in order: TrID, AccHID, HeadName, account_title, TrDate, Description,
// DR, CR, Name.
report::Layout rptTranDetails();

}  // namespace reports
