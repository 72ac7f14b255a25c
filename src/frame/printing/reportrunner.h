#pragma once
// The report runner: puts the hospital's letterhead into a layout, runs its statement on the
// main connection, binds the detail text boxes to the statement's columns by position and
// shows the preview (one window per layout; running it again refreshes that window).
//
//   report::Layout r = reports::rptStockExpiry();
//   r.control("Label14").caption = "Company : All   ( Expiry Upto : Mar-2025)";
//   frame::ShowReport(r, "select ... where ExpDate <= ?", {limit}, true, true);
//
// Grouped reports read a group statement and a detail statement and hang the detail rows
// under their group rows by pairs of columns; group and detail text boxes are bound by name:
//
//   report::Data d = frame::LoadGrouped({groupSql, {from, to}}, {{detailSql, {from, to}, {{"VNo", "VNo"}}}});
//   frame::SetReportHeader(r);
//   frame::ShowGroupedReport(r, d);
//
// Nothing here has a handler of its own: a failing statement (db::Error) or a layout fault
// (report::Error, e.g. more text boxes than columns) goes to the calling handler's guard.
#include <QString>
#include <QVariantList>

#include "platform/db/connection.h"
#include "platform/report/report.h"

namespace frame {

struct Statement {
    QString sql;
    QVariantList params;
};

struct ChildStatement {
    QString sql;
    QVariantList params;
    report::Relation relate;  // parent column, child column
};

// The logo of printed reports, under the workstation folder.
QString logoFile();

// All rows of a statement on the main connection.
report::Table queryTable(const QString &sql, const QVariantList &params = {});
report::Table readTable(db::Result &result);

// Letterhead captions of Section4 (no logo).
void SetReportHeader(report::Layout &layout);
// Letterhead captions of Section2 and, when the file exists, the logo into its Image1.
void SetPageHeader(report::Layout &layout);
// The k-th text box of Section1 in stored order gets column k; labels, lines and the like
// are skipped. Throws report::Error when there are more text boxes than columns.
void BindDetail(report::Layout &layout, const QStringList &columns);

// Letterhead, statement, binding and rendering, without showing anything (receipts print
// the document directly).
report::Document RunReport(report::Layout &layout, const QString &sql, const QVariantList &params, bool heading, bool logo);
// RunReport, then the layout's preview window.
report::Document ShowReport(report::Layout &layout, const QString &sql, const QVariantList &params, bool heading, bool logo);

// A group statement with up to two nested detail statements (three levels).
report::Data LoadGrouped(const Statement &group, const QList<ChildStatement> &children);
report::Document ShowGroupedReport(report::Layout &layout, const report::Data &data);

}  // namespace frame
