/*
 * Builds a list from a table of columns: the letterhead, title and date line first, then the
 * headings and detail boxes in one loop, then the page footer and, if asked for, the row count.
 * The running x puts each heading over its own box.
 */
#include "reports/staff/stafflist.h"

#include "reports/frame/letterhead.h"

namespace reports {

report::Layout staffList(const QString &name, const QString &title, const QList<StaffListColumn> &columns,
                         const StaffListShape &shape) {
    using namespace report;
    Layout r(name, title, shape.page);
    const double width = shape.page.printableWidth();
    letterhead(r.reportHeader(36))
        .label(QStringLiteral("Label1"), title, {0, 24, width, 7}).size(12).bold().center()
        .label(shape.dateName, shape.dateCaption, {0, 31, width, 5}).right();
    Section &heading = r.pageHeader(8);
    Section &detail = r.detail(5);
    double x = 0;
    for (int k = 0; k < columns.size(); ++k) {
        // Label1 is the title, so headings start at Label2; with more than eighteen columns they
        // would reach Label20, the page footer's name.
        heading.label(QStringLiteral("Label%1").arg(k + 2), columns.at(k).heading, {x, 1, columns.at(k).width, 5}).bold();
        detail.text(QStringLiteral("Text%1").arg(k + 1), {x, 0, columns.at(k).width, 5});
        if (columns.at(k).freeText) detail.freeText();
        // Nothing scales the columns, so the widths together must fit the printable width; 20, 40
        // and 35 put the fourth column at 95.
        x += columns.at(k).width;
    }
    heading.line(QStringLiteral("Line1"), 0, 7, width, 7);
    r.pageFooter(6).label(QStringLiteral("Label20"), QStringLiteral("Page {page} of {pages}"), {width - 60, 1, 60, 5}).right();
    if (shape.total)
        r.reportFooter(8)
            .line(QStringLiteral("Line2"), 0, 0.5, width, 0.5)
            .label(QStringLiteral("Label21"), QStringLiteral("TOTAL:"), {0, 2, 25, 5}).bold()
            .count(QStringLiteral("Function1"), {25, 2, 25, 5}).bold();
    return r;
}

}  // namespace reports
