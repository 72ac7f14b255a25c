/*
 * Builds the print request from the rptIssue layout, the caller's statement and four texts keyed
 * by label name; nothing is formatted here, so the date arrives as display text.
 */
#include "stores/pointvoucherreport.h"

#include "reports/stores/rptIssue.h"

namespace stores {

reports::ReportRequest pointVoucherReport(const db::Statement &lines, const QString &pointEntry, const QString &number, const QString &date,
                                          const QString &title) {
    return {reports::rptIssue(),
            lines,
            {{QStringLiteral("Label1"), title},
             {QStringLiteral("LbPoint"), pointEntry},
             {QStringLiteral("LbIssNo"), number},
             {QStringLiteral("LbDate"), date}}};
}

}  // namespace stores
