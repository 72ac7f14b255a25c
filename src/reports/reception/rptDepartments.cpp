/*
 * Builds a two-column department list with a letterhead, captions and page numbers, and no totals
 * band. The caller replaces the caption of lblDate, which holds only the prefix until then.
 */
#include "reports/reception/rptDepartments.h"

#include "reports/frame/letterhead.h"
#include "reports/frame/pagenumbers.h"

namespace reports {

report::Layout rptDepartments() {
    using namespace report;
    Layout r(QStringLiteral("rptDepartments"), QStringLiteral("Departments"), PageSetup::a4());

    constexpr double idX = 0, nameX = 25;

    letterhead(r.reportHeader(36))
        .label(QStringLiteral("Label1"), QStringLiteral("Departments"), {0, 24, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("lblDate"), QStringLiteral("Reporting Date :"), {0, 31, 190, 5}).right();

    r.pageHeader(8)
        .label(QStringLiteral("Label2"), QStringLiteral("ID"), {idX, 1, 20, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Department Name"), {nameX, 1, 150, 5}).bold()
        .line(QStringLiteral("Line1"), 0, 7, 190, 7);

    // Neither box names a column: the first value returned goes under ID and the second under
    // Department Name, so the query must keep that order.
    r.detail(5)
        .text(QStringLiteral("Text1"), {idX, 0, 20, 5})
        .text(QStringLiteral("Text2"), {nameX, 0, 150, 5});

    addPageNumbers(r);
    return r;
}

}  // namespace reports
