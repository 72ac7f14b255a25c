#pragma once
// What the viewers of saved point documents read: stock issues (IssueM, IssueDet), issue
// returns (IssRM, IssRetDet) and, through laboratory, consumption vouchers (ConsM, ConsumeDet).
// The documents share one shape: a header numbered by the server with a date and a point, and
// lines ordered by their sno.
//
//   const stores::PointDocumentReads reads = stores::PointDocumentReads::issues();
//   frame::FillGrid(reads.lines(12), MSFG);
//   const frame::Row head = frame::ReadRow(reads.header(12), 3);   // date, IssID, IssName
#include <QString>

#include "platform/db/statement.h"

namespace stores {

struct PointDocumentReads {
    QString headerTable;   // IssueM
    QString numberColumn;  // IssNo
    QString dateColumn;    // IssDate
    QString linesTable;    // IssueDet
    QString lineColumns;   // the columns the viewer's grid shows, in order

    static PointDocumentReads issues();
    static PointDocumentReads issueReturns();

    // The highest document number (Null when there is none).
    db::Statement highestNumber() const;
    // The number of lines of document n.
    db::Statement lineCount(qint64 n) const;
    // The lines of document n in line order, with lineColumns.
    db::Statement lines(qint64 n) const;
    // Date, point and point name of document n.
    db::Statement header(qint64 n) const;
    // The printed lines: SNO, Code, Name, qty.
    db::Statement printLines(qint64 n) const;
};

}  // namespace stores
