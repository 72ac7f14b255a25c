/*
 * Sets up the viewer of saved issues purely by configuration: the constructor hands
 * PointViewerScreen the issue reads, work table, columns, texts and the StoreIssue right, and the
 * class adds no other member of its own.
 */
#include "stores/screens/frmStockIssVw.h"

#include "stores/pointvoucherwork.h"

namespace stores {

frmStockIssVw::frmStockIssVw()
    : PointViewerScreen({.objectName = QStringLiteral("frmStockIssVw"),
                         .caption = QStringLiteral("Stock Issue View"),
                         .title = QStringLiteral("STOCK ISSUE VIEW"),
                         .reads = PointDocumentReads::issues(),
                         .workTable = issueWork().table,
                         .columns = issueViewColumns(frame::AlignBottomLeft),
                         .printTitle = QStringLiteral("ISSUE REPORT"),
                         .right = frame::Right::StoreIssue,
                         .rightGatesNumber = true}) {}

}  // namespace stores
