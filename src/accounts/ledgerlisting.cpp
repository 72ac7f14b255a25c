/*
 * Pairs the frame's row statement with the print request, so sort order and filter shape the rows
 * while today reaches only the request.
 */
#include "accounts/ledgerlisting.h"

#include "reports/frame/rptTranDetails.h"

namespace accounts {

reports::ReportRequest transactionReport(const QDate &from, const QDate &to, const QDate &today, bool newestFirst,
                                         const LineFilter &filter) {
    return reports::tranDetailsRequest(frame::transactionReportRows(from, to, newestFirst, filter), from, to, today);
}

}  // namespace accounts
