#pragma once
// rptIssue of a saved issue or issue return, as both entry screens and both viewers print it.
#include <QDate>

#include "reports/frame/reportrequest.h"
#include "stores/pointvouchersave.h"

namespace stores {

// The lines of document number under the title given; the point list's entry and the date go
// beside the number. A number without lines prints an empty list.
reports::ReportRequest pointVoucherReport(const VoucherKind &kind, const QString &title, qint64 number, const QString &pointEntry,
                                          const QDate &date);

}  // namespace stores
