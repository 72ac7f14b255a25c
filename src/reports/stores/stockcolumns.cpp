/*
 * Walks the column list once, moving x to the right, and puts a heading and a detail box at each
 * position; the report footer appears only when a column asks for a sum.
 */
#include "reports/stores/stockcolumns.h"

#include <algorithm>

namespace reports {

void addStockColumns(report::Layout &layout, std::initializer_list<StockColumn> columns) {
    using namespace report;
    Section &head = layout.pageHeader(8);
    Section &detail = layout.detail(5);
    Section *footer = nullptr;
    double x = 0, firstSumX = 190;
    int n = 0, sums = 0;
    for (const StockColumn &c : columns) {
        // A 'y' in the format marks a date: "dd-MMM-yyyy" stays left-aligned, "#,##0" goes right.
        const bool number = c.format && !QString::fromLatin1(c.format).contains(u'y');
        head.label(QStringLiteral("Label%1").arg(n + 2), QString::fromLatin1(c.head), {x, 1, c.width, 5}).bold();
        detail.text(QStringLiteral("Text%1").arg(n + 1), n, {x, 0, c.width, 5});
        if (c.format) detail.format(QString::fromLatin1(c.format));
        if (c.freeText) detail.freeText();
        if (number) {
            head.right();
            detail.right();
        }
        if (c.sum) {
            // Made at the first summed column, so a list without sums asks for no footer.
            if (!footer) footer = &layout.reportFooter(9).line(QStringLiteral("Line2"), 0, 0.5, 190, 0.5);
            footer->sum(QStringLiteral("Function%1").arg(++sums), QString::fromLatin1(c.sum), {x, 2, c.width, 5})
                .format(QString::fromLatin1(c.format ? c.format : "#,##0")).right().bold();
            firstSumX = std::min(firstSumX, x);
        }
        x += c.width + 1;
        ++n;
    }
    head.line(QStringLiteral("Line1"), 0, 7, 190, 7);
    // Ends 1 short of the first sum: sums from 125 put the label at 94 to 124.
    if (footer) footer->label(QStringLiteral("Label30"), QStringLiteral("Total :"), {firstSumX - 31, 2, 30, 5}).bold().right();
}

}  // namespace reports
