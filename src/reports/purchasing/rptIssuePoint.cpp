#include "reports/purchasing/rptIssuePoint.h"

#include "reports/purchasing/masterlistlayout.h"

namespace reports {

// Bound in order: IssID, IssName, Remarks.
report::Layout rptIssuePoint() {
    return masterList(QStringLiteral("rptIssuePoint"), QStringLiteral("ISSUE PONITS LIST"), {{"IssID", 20}, {"Name", 80}, {"Remarks", 90}},
                      QStringLiteral("TOTAL:"));
}

}  // namespace reports
