#pragma once
#include "platform/report/layout.h"

namespace reports {

// The bands both purchase reports share. The header: the letterhead, the title and the filter
// labels Label10 to Label17 and Label6, filled by the caller.
void purchaseReportHeader(report::Layout &layout, const QString &title);
// The page number and the report footer: "Amount Total : " with Label18 and the units label.
void purchaseReportFooter(report::Layout &layout, const QString &unitsLabel);

}  // namespace reports
