#include "reports/staff/stafflist.h"

#include "reports/frame/letterhead.h"

namespace reports {

report::Layout staffList(const QString &name, const QString &title, const QList<StaffListColumn> &columns) {
    using namespace report;
    Layout r(name, title, PageSetup::a4());
    letterhead(r.reportHeader(36))
        .label(QStringLiteral("Label1"), title, {0, 24, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("lblDate"), QStringLiteral("Reporting Date :"), {0, 31, 190, 5}).right();
    Section &heading = r.pageHeader(8);
    Section &detail = r.detail(5);
    double x = 0;
    for (int k = 0; k < columns.size(); ++k) {
        heading.label(QStringLiteral("Label%1").arg(k + 2), columns.at(k).heading, {x, 1, columns.at(k).width, 5}).bold();
        detail.text(QStringLiteral("Text%1").arg(k + 1), {x, 0, columns.at(k).width, 5});
        x += columns.at(k).width;
    }
    heading.line(QStringLiteral("Line1"), 0, 7, 190, 7);
    r.pageFooter(6).label(QStringLiteral("Label20"), QStringLiteral("Page {page} of {pages}"), {130, 1, 60, 5}).right();
    return r;
}

}  // namespace reports
