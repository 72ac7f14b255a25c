/*
 * Turns a report request into a rendered document: a copy of the layout gets the captions and the
 * letterhead, the rows are read, the detail text boxes are tied to columns by position, and the
 * renderer receives layout and rows together. Showing is a separate last step, so receipts can
 * print the same document without a window. Grouped reports load their nested rows first and are
 * rendered with a layout the caller has already prepared.
 */
#include "frame/printing/reportrunner.h"

#include <QFileInfo>

#include "platform/report/tableread.h"
#include "reports/frame/letterhead.h"

namespace frame {

report::Table queryTable(const db::Statement &statement) { return report::readWhole(db::mainConnection(), statement); }

// The owner's own read wins; the statement runs only when the request carries no read.
report::Table readReport(const reports::ReportRequest &request) { return request.read ? request.read() : queryTable(request.statement); }

void SetReportHeader(report::Layout &layout) { reports::fillLetterhead(layout.section(report::sections::ReportHeader)); }

void SetPageHeader(report::Layout &layout) {
    report::Section &s = layout.section(report::sections::PageHeader);
    reports::fillLetterhead(s);
    reports::fillLogo(s);
}

void BindDetail(report::Layout &layout, const QStringList &columns) {
    report::Section &detail = layout.section(report::sections::Detail);
    int k = 0;
    for (report::Control &c : detail.controls()) {
        if (c.kind != report::Kind::TextBox) continue;
        // Surplus columns are no error: two text boxes and the columns A, B, C show A and B, and C
        // stays unused.
        if (k >= columns.size())
            throw report::Error(QStringLiteral("%1: the text box %2 has no column to show (the statement gives %3)")
                                    .arg(layout.name(), c.name).arg(columns.size()));
        c.field = columns[k++];
        c.column = -1;
    }
}

report::Document RunReport(const reports::ReportRequest &request) {
    // Captions and bindings go into this copy, so the request stays unchanged and can run again.
    report::Layout layout = request.layout;
    for (auto it = request.captions.cbegin(); it != request.captions.cend(); ++it) layout.control(it.key()).caption = it.value();
    if (request.heading) SetReportHeader(layout);
    // The file first: a layout without a report header prints without a logo.
    if (request.logo && QFileInfo::exists(reports::logoFile()))
        if (report::Section *header = layout.findSection(report::sections::ReportHeader)) reports::fillLogo(*header);
    // The read comes before the hide, so a failing statement leaves an earlier preview as it was.
    report::Table table = readReport(request);
    // From here on a failure leaves the layout's window hidden, not showing an older run.
    report::hidePreview(layout.name());
    // The column names are needed here, before the next line moves the table away.
    BindDetail(layout, table.columns);
    return report::render(layout, report::Data(std::move(table)));
}

report::Document ShowReport(const reports::ReportRequest &request) {
    report::Document doc = RunReport(request);
    report::showPreview(doc);
    return doc;
}

report::Data LoadGrouped(const db::Statement &group, const QList<ChildStatement> &children) {
    // Tested before the first statement runs; the group and two children make the three levels.
    if (children.size() > 2) throw report::Error(QStringLiteral("A grouped report nests at most three levels"));
    report::Data data(queryTable(group));
    for (const ChildStatement &child : children) data.nest(queryTable(child.statement), child.relate);
    return data;
}

report::Data readGrouped(const db::Statement &groups, const db::Statement &lines, const report::Relation &relate) {
    return LoadGrouped(groups, {{lines, relate}});
}

report::Document ShowGroupedReport(report::Layout &layout, const report::Data &data) {
    // Hidden first, so a render that throws does not leave an older run on view.
    report::hidePreview(layout.name());
    report::Document doc = report::render(layout, data);
    report::showPreview(doc);
    return doc;
}

}  // namespace frame
