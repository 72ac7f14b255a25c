#pragma once
// The journal listings the general voucher and the two ledgers print through rptTranDetails.
// The statements themselves are the frame's (frame/ledger/journallisting.h), shared with the
// supplier ledger.
#include <QDate>

#include "frame/ledger/journallisting.h"
#include "reports/frame/reportrequest.h"

namespace accounts {

using frame::LineFilter;
using frame::mainHeads;
using frame::periodCaption;
using frame::reportingDate;
using frame::titlesOfHead;
using frame::transactionDetails;

// The lines of transactionReportRows on rptTranDetails, with the period and the reporting date.
reports::ReportRequest transactionReport(const QDate &from, const QDate &to, const QDate &today, bool newestFirst,
                                         const LineFilter &filter = {});

}  // namespace accounts
