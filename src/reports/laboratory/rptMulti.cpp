/*
 * Assembles a test result card from the shared card parts: a page header that identifies patient
 * and test, a group per heading with its result lines, the signature at the foot of the page and
 * the remarks at the end. The page header is stacked from the heights the shared parts return.
 */
#include "reports/laboratory/rptMulti.h"

#include "reports/laboratory/resultcard.h"

namespace reports {

report::Layout rptMulti() {
    using namespace report;
    Layout r(QStringLiteral("rptMulti"), QStringLiteral("Test Result"), PageSetup::a4());
    // Opened with height 0 because its real height is known only once the parts are placed; it is
    // set below.
    Section &page = r.pageHeader(0);  // Section2
    double y = resultCardLetterhead(page);
    y += resultCardPatientBlock(page, y, QStringLiteral("Gender:"), QStringLiteral("Req. Tests:"));
    page.label(resultcard::GroupName, QStringLiteral("Report Heading"), {0, y, ResultCardWidth, 6}).size(11).bold().center();
    // The group name is 6 high and 1 is left under it before the headings begin.
    page.setHeight(y + 7);

    constexpr double result = 80, unit = 120, range = 145;
    r.groupHeader(QStringLiteral("Section6"), 12)
        .text(resultcard::Heading, QStringLiteral("Heading"), {0, 1, 80, 5.5}).bold().underline()
        .label(QStringLiteral("capResult"), QStringLiteral("Result"), {result, 6, 38, 5}).bold()
        .label(QStringLiteral("capUnit"), QStringLiteral("Unit"), {unit, 6, 24, 5}).bold()
        .label(QStringLiteral("capRange"), QStringLiteral("Range"), {range, 6, 45, 5}).bold()
        .line(QStringLiteral("lnCaptions"), 0, 11.5, ResultCardWidth, 11.5);
    // Result and range may wrap, while name and unit keep to one line. The x constants are those
    // of the captions above.
    resultCardDetail(r, {{QStringLiteral("txtDes"), QStringLiteral("Des"), 4, 74},
                         {QStringLiteral("txtResult"), QStringLiteral("Result"), result, 38, true},
                         {QStringLiteral("txtUnit"), QStringLiteral("Unit"), unit, 24},
                         {QStringLiteral("txtRange"), QStringLiteral("Range"), range, 45, true}});
    r.groupFooter(QStringLiteral("Section7"), 2);

    // The signature block ends at 18.5, inside the footer's 20.
    resultCardSignature(r.pageFooter(20), 0);  // Section3
    resultCardRemarks(r.reportFooter(10), 2);   // Section5
    return r;
}

}  // namespace reports
