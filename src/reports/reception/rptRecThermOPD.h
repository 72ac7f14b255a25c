#pragma once
#include "platform/report/layout.h"

namespace reports {

// The laboratory receipt of a visit on an 80 mm roll: letterhead, dates, PR number, patient,
// consultant (Label15), laboratory number (Label20) and patient number (Label21), then the
// tests (columns AccTitle, Net) and their total.
report::Layout rptRecThermOPD();

}  // namespace reports
