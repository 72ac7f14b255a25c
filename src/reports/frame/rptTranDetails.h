#pragma once
#include <QDate>

#include "platform/report/layout.h"
#include "reports/frame/reportrequest.h"

namespace reports {

// "Transaction details": journal lines with head, title, date, narration, amounts and user,
// printed by the general voucher, the bank and expense ledgers, the management view and the
// supplier ledger. Callers set Label11 (the period) and lblDate ("Reporting Date : ...").
// Detail boxes bound in order: TrID, AccHID, HeadName, account_title, TrDate, Description,
// DR, CR, Name.
report::Layout rptTranDetails();

// The layout on the given lines (frame::transactionReportRows), with Label11 the period and
// lblDate the reporting date.
ReportRequest tranDetailsRequest(const db::Statement &rows, const QDate &from, const QDate &to, const QDate &today);

}  // namespace reports
