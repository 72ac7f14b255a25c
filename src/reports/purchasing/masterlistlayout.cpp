/*
 * Builds a list layout from a table of captions and widths: one pass over the columns writes each
 * caption and its detail box at the same x, so the columns must be given in the statement's order.
 */
#include "reports/purchasing/masterlistlayout.h"

#include "reports/frame/letterhead.h"

namespace reports {

report::Layout masterList(const QString &name, const QString &title, std::initializer_list<MasterListColumn> columns,
                          const QString &totalCaption) {
    using namespace report;
    Layout r(name, title, PageSetup::a4());
    letterhead(r.reportHeader(32)).label(QStringLiteral("Label1"), title, {0, 24, 190, 7}).size(12).bold().center();

    Section &header = r.pageHeader(15);
    header.label(QStringLiteral("Label20"), QStringLiteral("Page #:  {page} of {pages}"), {0, 1, 60, 5})
        .label(QStringLiteral("lblDate"), QStringLiteral("Date:"), {130, 1, 60, 5}).right();
    Section &detail = r.detail(5);
    double x = 0;
    int n = 1;
    for (const MasterListColumn &c : columns) {
        // Label1 is the title, so the first column gets Label2 beside Text1. Seven columns reach
        // Label8; an eighth would take Label9, the footer's caption.
        header.label(QStringLiteral("Label%1").arg(n + 1), QString::fromUtf8(c.caption), {x, 8, c.width, 5}).bold();
        detail.text(QStringLiteral("Text%1").arg(n), {x, 0, c.width, 5});
        // Widths of 30 and 50 start the third column at 80; the sum must stay within 190, which is
        // not checked here.
        x += c.width;
        ++n;
    }
    header.line(QStringLiteral("Line1"), 0, 14, 190, 14);

    r.reportFooter(9)
        .line(QStringLiteral("Line2"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label9"), totalCaption, {0, 2, MasterListCountX, 5}).bold()
        .count(QStringLiteral("Function1"), {MasterListCountX, 2, MasterListCountWidth, 5}).bold();
    return r;
}

}  // namespace reports
