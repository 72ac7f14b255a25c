#pragma once
#include "platform/report/layout.h"

namespace reports {

// The patient statement of one PR number: letterhead with the two three-line heading blocks
// (Label4, Label2, Label3 and Label9, Label10, Label11, framed by Shape2 and divided by line32),
// the title, the reporting date (lblDate), the visit's details (LbName, LbPhNo, LbDate, LbAge,
// LbGender, LbRef, LbWt, LbBlood, LbConsult, LbDep, LbAddress) with the bed (Label29), the
// ledger lines, their totals and the balance (Label27). Detail boxes bound in order: Dat,
// Details, Amount, Disc, AmountIn, AmtRec (the totals sum the last four by name).
report::Layout rptPAccounts();

}  // namespace reports
