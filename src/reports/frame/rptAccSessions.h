#pragma once
#include "frame/ledger/opensession.h"
#include "platform/db/statement.h"
#include "platform/report/layout.h"
#include "reports/frame/reportrequest.h"

namespace reports {

// The sessions of one cash desk: number, opening and closing, who handed the cash over and
// who received it, the cash and the user, with the total cash at the end. Label3 is the
// desk's title. Detail boxes bound in order: SnID, StDate, StTime, ClDate, ClTime, DepName,
// RecName, Cash, user name.
report::Layout rptAccSessions();

// The layout on the desk's rows (frame::SessionStore::reportRows), titled for the desk.
ReportRequest accSessionsRequest(frame::CashDesk desk, const db::Statement &rows, const QDate &today);

}  // namespace reports
