#pragma once
// The lines of a printed purchase or purchase-return card: column headings, one row per line
// (bound in stored order to S.No, Code, Name, TP, Qty, Bon, Disc, STax, Net), the page count
// and the total of the Net column in the given format. Each card prints its own heading.
#include "platform/report/layout.h"

namespace reports {

void purchaseCardBody(report::Layout &r, const QString &totalFormat);

}  // namespace reports
