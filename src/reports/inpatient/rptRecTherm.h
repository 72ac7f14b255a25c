#pragma once
#include "platform/report/layout.h"

namespace reports {

// The laboratory receipt of an admission's order on an 80 mm roll: letterhead, dates, PR
// number, patient, bed (Label15), laboratory and patient numbers (Label20, Label21), the blood
// donor the tests are for (Label24), the "SC" mark (Label25, hidden unless shown), then the
// tests (Text2, Text1 over columns AccTitle, Amt) and their total.
report::Layout rptRecTherm();

}  // namespace reports
