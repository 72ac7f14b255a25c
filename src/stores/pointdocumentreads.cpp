/*
 * Builds the viewers' queries from one set of table and column names, so issues and issue returns
 * share the same statements. The names are written into the SQL text and must come from code,
 * while the document number is bound as a parameter.
 */
#include "stores/pointdocumentreads.h"

namespace stores {

PointDocumentReads PointDocumentReads::issues() {
    return {QStringLiteral("IssueM"), QStringLiteral("IssNo"), QStringLiteral("IssDate"), QStringLiteral("IssueDet"),
            QStringLiteral("SNO, Code, Name, Batch, Qty")};
}

PointDocumentReads PointDocumentReads::issueReturns() {
    return {QStringLiteral("IssRM"), QStringLiteral("IRNo"), QStringLiteral("IRDate"), QStringLiteral("IssRetDet"),
            QStringLiteral("SNO, Code, Name, Batch, Qty")};
}

// On an empty table max still returns one row, holding null.
db::Statement PointDocumentReads::highestNumber() const {
    return {QStringLiteral("select max(%1) from %2").arg(numberColumn, headerTable), {}};
}

db::Statement PointDocumentReads::lineCount(qint64 n) const {
    return {QStringLiteral("select count(*) from %1 where %2 = ?").arg(linesTable, numberColumn), {n}};
}

db::Statement PointDocumentReads::lines(qint64 n) const {
    return {QStringLiteral("select %1 from %2 where %3 = ? order by SNO").arg(lineColumns, linesTable, numberColumn), {n}};
}

// The left join keeps the header when its point has no row in IssuePoints; IssName is then null.
db::Statement PointDocumentReads::header(qint64 n) const {
    return {QStringLiteral("select h.%1, h.IssID, p.IssName from %2 h left join IssuePoints p on p.IssID = h.IssID "
                           "where h.%3 = ?")
                .arg(dateColumn, headerTable, numberColumn),
            {n}};
}

db::Statement PointDocumentReads::printLines(qint64 n) const {
    return {QStringLiteral("select SNO, Code, Name, Qty from %1 where %2 = ? order by SNO").arg(linesTable, numberColumn), {n}};
}

}  // namespace stores
