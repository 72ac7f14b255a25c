#include "stores/screens/frmIssueRetVw.h"

#include "stores/pointvoucherwork.h"

namespace stores {

// Each return shows its own point and date (IssRM), and Up reaches the highest return of any
// point.
frmIssueRetVw::frmIssueRetVw()
    : PointViewerScreen({.objectName = QStringLiteral("frmIssueRetVw"),
                         .caption = QStringLiteral("Stock Issue Return View"),
                         .title = QStringLiteral("ISSUE RETURN VIEW"),
                         .reads = PointDocumentReads::issueReturns(),
                         .workTable = issueReturnWork().table,
                         .columns = issueViewColumns(frame::AlignCentreLeft),
                         .printTitle = QStringLiteral("ISSUE RETURN"),
                         .right = frame::Right::PharmacyIssueReturn}) {}

}  // namespace stores
