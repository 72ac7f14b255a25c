#pragma once
#include "platform/report/layout.h"

namespace reports {

// The general receipt of one patient-ledger row: letterhead with the title, the date (Label14),
// PR number (Label12), patient (Label16 to Label19) and bed (Label15), then the row's details
// and amount (Text2, Text1 over columns Details, Net) and their total.
report::Layout rptGenReceipt();

}  // namespace reports
