#pragma once
#include "platform/report/layout.h"

namespace reports {

// The bands the sale reports share. The header: the letterhead, the title and the filter labels
// (Label10 dates, Label11 invoices or doctor, Label13 company, Label14 doctor, Label16 item and
// stock type, Label17 reporting date, Label6 sale or return) across `width` mm, filled by the
// caller; `withItemLines` adds Label13, Label14 and Label16.
void saleReportHeader(report::Layout &layout, const QString &title, double width, bool withItemLines);
// The page number at the foot of each page.
void saleReportPageFooter(report::Layout &layout, double width);

}  // namespace reports
