#pragma once
#include "platform/report/layout.h"

namespace reports {

// The report header both purchase reports share: the letterhead, the title and the filter
// labels Label10 to Label17 and Label6, filled by the caller.
void purchaseReportHeader(report::Layout &layout, const QString &title);

}  // namespace reports
