/*
 * Takes the plain column list from columnList, then adjusts it by control name to turn the last
 * column into a right-aligned amount with a sum.
 */
#include "reports/purchasing/rptSupp.h"

#include "reports/frame/columnlist.h"

namespace reports {

// Bound in order: SID, Name, Address, Contact, Balance.
report::Layout rptSupp() {
    // The Balance column starts where the four before it end: 15 + 55 + 55 + 40 = 165. Changing
    // one of those widths means changing balanceX, or the sum leaves its column.
    constexpr double balanceX = 165, balanceW = 25;
    report::Layout r = columnList(QStringLiteral("rptSupp"), QStringLiteral("SUPPLIERS  LIST"),
                                  {{"Code", 15}, {"Name", 55}, {"Address", 55, true}, {"Contact", 40}, {"Balance", balanceW}},
                                  ListHeading::PageAndDateOnEveryPage, QStringLiteral("TOTAL"));
    r.section(report::sections::PageHeader).control(QStringLiteral("Label6")).align = Qt::AlignRight | Qt::AlignVCenter;
    r.section(report::sections::Detail).control(QStringLiteral("Text5")).format = QStringLiteral("#,##0");
    r.section(report::sections::Detail).control(QStringLiteral("Text5")).align = Qt::AlignRight | Qt::AlignVCenter;
    r.section(report::sections::ReportFooter)
        .sum(QStringLiteral("Function2"), QStringLiteral("Balance"), {balanceX, 2, balanceW, 5})
        .format(QStringLiteral("#,##0"))
        .right()
        .bold();
    return r;
}

}  // namespace reports
