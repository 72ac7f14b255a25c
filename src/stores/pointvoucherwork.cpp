/*
 * Ties each document kind to its work table and number column; the expected number is looked up in
 * the header table, IssueM or IssRM, not in the work rows.
 */
#include "stores/pointvoucherwork.h"

#include "frame/data/dataaccess.h"

namespace stores {

PointVoucherWork issueWork() { return {QStringLiteral("TempIssue"), QStringLiteral("IssNo")}; }

PointVoucherWork issueReturnWork() { return {QStringLiteral("TempIssRet"), QStringLiteral("IRNo")}; }

qint64 expectedIssueNumber() { return frame::NextNumber(QStringLiteral("IssueM"), QStringLiteral("IssNo")); }

qint64 expectedIssueReturnNumber() { return frame::NextNumber(QStringLiteral("IssRM"), QStringLiteral("IRNo")); }

}  // namespace stores
