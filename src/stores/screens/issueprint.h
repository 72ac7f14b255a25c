#pragma once
// The print of a saved issue or issue return on rptIssue: "Point Name:", "Issue No:" and
// "Date:" as the screen shows them, the lines given, and the title the caller sets ("ISSUE
// REPORT" for an issue, "ISSUE RETURN" for a return), so that no print inherits another's.
#include <QString>

#include "platform/db/statement.h"

namespace stores {

void PrintIssue(const db::Statement &lines, const QString &point, const QString &number, const QString &date,
                const QString &title);

}  // namespace stores
