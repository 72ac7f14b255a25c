/*
 * Describes the three-column issue point list for columnList; the widths 20, 80 and 90 add up to
 * 190, the width of the band.
 */
#include "reports/purchasing/rptIssuePoint.h"

#include "reports/frame/columnlist.h"

namespace reports {

// Bound in order: IssID, IssName, Remarks.
report::Layout rptIssuePoint() {
    return columnList(QStringLiteral("rptIssuePoint"), QStringLiteral("ISSUE PONITS LIST"), {{"IssID", 20}, {"Name", 80}, {"Remarks", 90, true}},
                      ListHeading::PageAndDateOnEveryPage,
                      QStringLiteral("TOTAL:"));
}

}  // namespace reports
