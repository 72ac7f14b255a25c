#pragma once
// rptIssue of a saved issue or issue return, as both entry screens and both viewers print it.
#include <QString>

#include "platform/db/statement.h"
#include "reports/frame/reportrequest.h"

namespace stores {

// The lines given (SNO, Code, Name, Qty) under the title given, with "Point Name:", "Issue No:"
// and "Date:" as the screen shows them. Every print names its title, so that none inherits
// another's.
reports::ReportRequest pointVoucherReport(const db::Statement &lines, const QString &pointEntry, const QString &number, const QString &date,
                                          const QString &title);

}  // namespace stores
