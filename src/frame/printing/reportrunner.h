#pragma once
// The report runner: runs a request's statement on the main connection, puts the hospital's
// letterhead and the caller's captions into its layout, binds the detail text boxes to the
// statement's columns by position and shows the preview (one window per layout; running it
// again refreshes that window). The owner's model builds the request:
//
//   reports::ReportRequest StoresReports::stockExpiry(const QDate &limit) const {
//       return {reports::rptStockExpiry(), m_store.stockExpiry(limit),
//               {{QStringLiteral("Label14"), expiryCaption(limit)}}};
//   }
//   frame::ShowReport(reports.stockExpiry(limit));
//
// Grouped reports read a group statement and a detail statement, both from the store, and
// hang the detail rows under their group rows by pairs of columns; group and detail text
// boxes are bound by name:
//
//   report::Data d = frame::LoadGrouped(store.vouchers(from, to), {{store.voucherLines(from, to), {{"VNo", "VNo"}}}});
//   frame::SetReportHeader(r);
//   frame::ShowGroupedReport(r, d);
//
// Nothing here has a handler of its own: a failing statement (db::Error) or a layout fault
// (report::Error, e.g. more text boxes than columns, a caption for a control the layout lacks)
// goes to the calling handler's guard.
#include <QList>
#include <QStringList>

#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "platform/report/report.h"
#include "reports/frame/reportrequest.h"

namespace frame {

struct ChildStatement {
    db::Statement statement;
    report::Relation relate;  // parent column, child column
};

// All rows of a statement on the main connection.
report::Table queryTable(const db::Statement &statement);
// The rows a request's report prints: its owner's read, or else its statement's rows.
report::Table readReport(const reports::ReportRequest &request);

// Letterhead captions of Section4 (no logo).
void SetReportHeader(report::Layout &layout);
// Letterhead captions of Section2 and, when the file exists, the logo into its Image1.
void SetPageHeader(report::Layout &layout);
// The k-th text box of Section1 in stored order gets column k; labels, lines and the like
// are skipped. Throws report::Error when there are more text boxes than columns.
void BindDetail(report::Layout &layout, const QStringList &columns);

// Captions, letterhead, statement, binding and rendering, without showing anything (receipts
// print the document directly).
report::Document RunReport(const reports::ReportRequest &request);
// RunReport, then the layout's preview window.
report::Document ShowReport(const reports::ReportRequest &request);

// A group statement with up to two nested detail statements (three levels).
report::Data LoadGrouped(const db::Statement &group, const QList<ChildStatement> &children);
// LoadGrouped of two levels: a group statement and one line statement (also what a model's
// grouped summary asks for as reports::ReadGrouped).
report::Data readGrouped(const db::Statement &groups, const db::Statement &lines, const report::Relation &relate);
report::Document ShowGroupedReport(report::Layout &layout, const report::Data &data);

}  // namespace frame
