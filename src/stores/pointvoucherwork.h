#pragma once
// What the stock issue and issue return desks keep while a document is typed: the work table of
// its lines, the column of the expected number stamped on them, and that expected number (the
// highest saved plus one; the save takes its own inside its transaction).
#include <QString>

namespace stores {

struct PointVoucherWork {
    QString table;         // TempIssue, TempIssRet
    QString numberColumn;  // IssNo, IRNo
};

PointVoucherWork issueWork();
PointVoucherWork issueReturnWork();

qint64 expectedIssueNumber();
qint64 expectedIssueReturnNumber();

}  // namespace stores
