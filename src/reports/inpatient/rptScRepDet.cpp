/*
 * Lays out an account statement with one group per case: the group header identifies the case and
 * carries the column captions, the detail prints its account lines, and the group footer totals
 * them and sets out the case's settlement. The line total is summed by the layout and the case
 * amounts are bound to fields, while the share and profit figures are empty labels that callers
 * must fill by name. The flag only changes which controls show.
 */
#include "reports/inpatient/rptScRepDet.h"

#include "reports/frame/letterhead.h"
#include "reports/frame/pagenumbers.h"

namespace reports {

report::Layout rptScRepDet(bool byAccount) {
    using namespace report;
    Layout r(QStringLiteral("rptScRepDet"), QStringLiteral("Sehat Card Patients Accounts"), PageSetup::a4());
    // Captions, lines and totals share these positions; the amount column ends at 150 + 40 = 190,
    // the right end of the rules.
    constexpr double headX = 0, detailsX = 70, amountX = 150, amountW = 40;
    letterhead(r.reportHeader(38))
        .label(QStringLiteral("Label1"), QStringLiteral("Sehat Card Patients Accounts"), {0, 23, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("lblDate"), QStringLiteral("Reporting Date :"), {0, 31, 190, 5}).right();

    // The column captions stand here and not in a page header, so they come under each case's own
    // particulars. They sit at y 15, with the rule at 21 closing the 22 high section.
    r.groupHeader(QStringLiteral("GroupHeader1"), 22)
        .label(QStringLiteral("Label2"), QStringLiteral("PR#"), {0, 1, 12, 5}).bold()
        .text(QStringLiteral("txtPRNO"), QStringLiteral("PRNo"), {12, 1, 40, 5})
        .label(QStringLiteral("Label3"), QStringLiteral("Name"), {60, 1, 14, 5}).bold()
        .text(QStringLiteral("txtName"), QStringLiteral("PName"), {74, 1, 116, 5})
        .label(QStringLiteral("Label4"), QStringLiteral("Doctor:"), {0, 7, 20, 5}).bold()
        .text(QStringLiteral("txtDoctor"), QStringLiteral("EmpName"), {20, 7, 60, 5})
        .label(QStringLiteral("Label5"), QStringLiteral("Treatment Case:"), {85, 7, 30, 5}).bold()
        .text(QStringLiteral("txtTreatment"), QStringLiteral("TrtName"), {118, 7, 72, 5})
        .label(QStringLiteral("Label6"), QStringLiteral("Head"), {headX, 15, 70, 5}).bold()
        .label(QStringLiteral("Label7"), QStringLiteral("Details"), {detailsX, 15, 80, 5}).bold()
        .label(QStringLiteral("Label8"), QStringLiteral("Amount"), {amountX, 15, amountW, 5}).bold().right()
        .line(QStringLiteral("Line1"), 0, 21, 190, 21);
    // Details may run over several lines; Net prints without decimals, so 12500 shows as 12,500.
    r.detail(5)
        .text(QStringLiteral("txtHead"), QStringLiteral("account_title"), {headX, 0, 70, 5})
        .text(QStringLiteral("txtDetails"), QStringLiteral("Details"), {detailsX, 0, 80, 5}).freeText()
        .text(QStringLiteral("txtNet"), QStringLiteral("Net"), {amountX, 0, amountW, 5}).format(QStringLiteral("#,##0")).right();

    constexpr double captionX = 100, captionW = 50;
    // The last row ends at 35 + 5 = 40, which leaves 6 clear before the next case.
    Section &foot = r.groupFooter(QStringLiteral("GroupFooter1"), 46);
    // Lines of 1,000 and 2,500 give 3,500 in sumNet. The rows under it do not depend on that sum:
    // they come from the case's fields or from callers. The 40% and 60% are caption text only, so
    // a change of split has to be made both here and where lblDSH and lblHSP are filled.
    foot.line(QStringLiteral("Line2"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label9"), QStringLiteral("Total:"), {captionX, 1, captionW, 5}).bold()
        .sum(QStringLiteral("sumNet"), QStringLiteral("Net"), {amountX, 1, amountW, 5}).format(QStringLiteral("#,##0")).bold().right()
        .label(QStringLiteral("Label10"), QStringLiteral("Case Amount"), {captionX, 7, captionW, 5})
        .text(QStringLiteral("txtCaseAmt"), QStringLiteral("CaseAmt"), {amountX, 7, amountW, 5}).format(QStringLiteral("#,##0")).right()
        .label(QStringLiteral("Label11"), QStringLiteral("Deduction %"), {captionX, 12, captionW, 5})
        .text(QStringLiteral("txtDedP"), QStringLiteral("DedP"), {amountX, 12, amountW, 5}).right()
        .label(QStringLiteral("Label12"), QStringLiteral("Net Case Amount:"), {captionX, 17, captionW, 5}).bold()
        .text(QStringLiteral("txtNetCaseAmt"), QStringLiteral("NetCaseAmt"), {amountX, 17, amountW, 5}).format(QStringLiteral("#,##0")).bold().right()
        .label(QStringLiteral("Label13"), QStringLiteral("Dr. 40%"), {captionX, 23, captionW, 5})
        .label(QStringLiteral("lblDSH"), QString(), {amountX, 23, amountW, 5}).right()
        .label(QStringLiteral("Label14"), QStringLiteral("Hosp.S. 60%"), {captionX, 28, captionW, 5})
        .label(QStringLiteral("lblHSP"), QString(), {amountX, 28, amountW, 5}).right()
        .line(QStringLiteral("Line3"), captionX, 34, 190, 34)
        .label(QStringLiteral("Label15"), QStringLiteral("H.Net Profit:"), {captionX, 35, captionW, 5}).bold()
        .label(QStringLiteral("lblProfit"), QString(), {amountX, 35, amountW, 5}).bold().right();
    addPageNumbers(r);

    // The controls are found by name, so renaming either one above means renaming it here. Caption
    // and text box are hidden together, and the other columns keep their places.
    if (byAccount) {
        r.control(QStringLiteral("Label7")).visible = false;
        r.control(QStringLiteral("txtDetails")).visible = false;
    }
    return r;
}

}  // namespace reports
