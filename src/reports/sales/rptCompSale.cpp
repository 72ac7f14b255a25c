/*
 * Builds the A4 sale report per company on the frame that the sale reports share. The shared
 * header comes first, because one of its labels is then changed by name; captions, detail and
 * totals follow on common column positions.
 */
#include "reports/sales/rptCompSale.h"

#include "reports/sales/salereportheader.h"

namespace reports {

report::Layout rptCompSale() {
    using namespace report;
    Layout r(QStringLiteral("rptCompSale"), QStringLiteral("Company Sale Report"), PageSetup::a4());
    constexpr double W = 190;
    saleReportHeader(r, QStringLiteral("C O M P A N Y  S A L E   R E P O R T"), W, false);
    // Label11 is looked up among the controls saleReportHeader has added, so this must come after
    // that call. The text stands until a caller replaces it.
    r.control(QStringLiteral("Label11")).caption = QStringLiteral("Doctors : All");

    // Both money columns are 34 mm wide: gross ends at 154, leaving a 2 mm gap, and net ends at
    // 190, the full width W.
    constexpr double codeX = 0, nameX = 20, grossX = 120, netX = 156;
    r.pageHeader(8)  // Section2
        .label(QStringLiteral("Label2"), QStringLiteral("Code"), {codeX, 1, 20, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Company Name"), {nameX, 1, 100, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Gross Sale"), {grossX, 1, 34, 5}).bold().right()
        .label(QStringLiteral("Label5"), QStringLiteral("Net Sale"), {netX, 1, 34, 5}).bold().right()
        .line(QStringLiteral("Line2"), 0, 7, W, 7);
    // The numbers in the names do not follow the columns. Position decides the binding, so sorting
    // these calls by name would put data in the wrong boxes.
    r.detail(5)  // Section1
        .text(QStringLiteral("Text7"), {codeX, 0, 20, 5})
        .text(QStringLiteral("Text4"), {nameX, 0, 100, 5})
        .text(QStringLiteral("Text9"), {grossX, 0, 34, 5}).format(QStringLiteral("0.00")).right()
        .text(QStringLiteral("Text10"), {netX, 0, 34, 5}).format(QStringLiteral("0.00")).right();
    saleReportPageFooter(r, W);
    r.reportFooter(9)  // Section5
        .line(QStringLiteral("Line3"), 0, 0.5, W, 0.5)
        .label(QStringLiteral("Label21"), QStringLiteral("Sale Total :"), {70, 2, 50, 5}).bold().right()
        .sum(QStringLiteral("Function1"), QStringLiteral("Gross"), {grossX, 2, 34, 5}).format(QStringLiteral("0.00")).right().bold()
        .sum(QStringLiteral("Function2"), QStringLiteral("NetAmt"), {netX, 2, 34, 5}).format(QStringLiteral("0.00")).right().bold();
    return r;
}

}  // namespace reports
