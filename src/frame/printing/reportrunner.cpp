#include "frame/printing/reportrunner.h"

#include <QFileInfo>
#include <QImage>

#include "frame/core/session.h"

namespace frame {

QString logoFile() { return session().systemPath + QStringLiteral("Mono/WLKMono.jpg"); }

report::Table readTable(db::Result &result) {
    report::Table t;
    for (int i = 0; i < result.columnCount(); ++i) t.columns << result.columnName(i);
    t.rows = result.rows();
    return t;
}

report::Table queryTable(const QString &sql, const QVariantList &params) {
    db::Result r = db::mainConnection().query(sql, params);
    return readTable(r);
}

static void putLetterhead(report::Section &section) {
    section.control(QStringLiteral("LbSC")).caption = session().headerName;
    section.control(QStringLiteral("LbAdr")).caption = session().headerAddress;
    section.control(QStringLiteral("LbPh")).caption = session().headerPhone;
}

// A missing file leaves the image as the layout has it.
static void putLogo(report::Section &section) {
    const QString file = logoFile();
    if (!QFileInfo::exists(file)) return;
    QImage logo(file);
    if (logo.isNull()) return;
    section.control(QStringLiteral("Image1")).image = logo;
}

void SetReportHeader(report::Layout &layout) { putLetterhead(layout.section(report::sections::ReportHeader)); }

void SetPageHeader(report::Layout &layout) {
    report::Section &s = layout.section(report::sections::PageHeader);
    putLetterhead(s);
    putLogo(s);
}

void BindDetail(report::Layout &layout, const QStringList &columns) {
    report::Section &detail = layout.section(report::sections::Detail);
    int k = 0;
    for (report::Control &c : detail.controls()) {
        if (c.kind != report::Kind::TextBox) continue;
        if (k >= columns.size())
            throw report::Error(QStringLiteral("%1: the text box %2 has no column to show (the statement gives %3)")
                                    .arg(layout.name(), c.name).arg(columns.size()));
        c.field = columns[k++];
        c.column = -1;
    }
}

report::Document RunReport(report::Layout &layout, const QString &sql, const QVariantList &params, bool heading, bool logo) {
    if (heading) SetReportHeader(layout);
    // The file first: a layout without a report header prints without a logo.
    if (logo && QFileInfo::exists(logoFile()))
        if (report::Section *header = layout.findSection(report::sections::ReportHeader)) putLogo(*header);
    report::Table table = queryTable(sql, params);
    // From here on a failure leaves the layout's window hidden, not showing an older run.
    report::hidePreview(layout.name());
    BindDetail(layout, table.columns);
    return report::render(layout, report::Data(std::move(table)));
}

report::Document ShowReport(report::Layout &layout, const QString &sql, const QVariantList &params, bool heading, bool logo) {
    report::Document doc = RunReport(layout, sql, params, heading, logo);
    report::showPreview(doc);
    return doc;
}

report::Data LoadGrouped(const Statement &group, const QList<ChildStatement> &children) {
    if (children.size() > 2) throw report::Error(QStringLiteral("A grouped report nests at most three levels"));
    report::Data data(queryTable(group.sql, group.params));
    for (const ChildStatement &child : children) data.nest(queryTable(child.sql, child.params), child.relate);
    return data;
}

report::Document ShowGroupedReport(report::Layout &layout, const report::Data &data) {
    report::hidePreview(layout.name());
    report::Document doc = report::render(layout, data);
    report::showPreview(doc);
    return doc;
}

}  // namespace frame
