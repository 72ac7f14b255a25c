/*
 * Sets out a card of results in four columns, with the captions in the group header so that they
 * come again with each report group. Letterhead and patient block share the page header, whose
 * height is known only after the shared helpers have placed them.
 */
#include "reports/laboratory/rptTestM.h"

#include "reports/laboratory/resultcard.h"

namespace reports {

report::Layout rptTestM() {
    using namespace report;
    Layout r(QStringLiteral("rptTestM"), QStringLiteral("Test Result"), PageSetup::a4());
    Section &page = r.pageHeader(0);  // Section2
    double y = resultCardLetterhead(page);
    // The helper takes its top as an offset and returns the height it used, not its bottom; hence
    // the addition. A letterhead of 30 and a block of 25 give a page header of 56.
    y += resultCardPatientBlock(page, y, QStringLiteral("Gndr:"), QStringLiteral("Req. Tests:"));
    page.setHeight(y + 1);

    constexpr double result = 80, range = 120, unit = 165;
    r.groupHeader(QStringLiteral("Section6"), 13)
        .text(resultcard::Heading, QStringLiteral("HeadName"), {0, 1, ResultCardWidth, 6}).size(11).bold().center()
        .label(QStringLiteral("capTestName"), QStringLiteral("TEST NAME"), {4, 7, 74, 5}).bold()
        .label(QStringLiteral("capResult"), QStringLiteral("RESULT"), {result, 7, 38, 5}).bold()
        .label(QStringLiteral("capRange"), QStringLiteral("NORMAL RANGE"), {range, 7, 43, 5}).bold()
        .label(QStringLiteral("capUnit"), QStringLiteral("UNITS"), {unit, 7, 25, 5}).bold()
        .line(QStringLiteral("lnCaptions"), 0, 12.5, ResultCardWidth, 12.5);
    // The left edges are those of the captions above: 4, 80, 120 and 165, with the unit ending at
    // 190.
    resultCardDetail(r, {{QStringLiteral("txtDes"), QStringLiteral("Des"), 4, 74},
                         {QStringLiteral("txtResult"), QStringLiteral("Result"), result, 38, true},
                         {QStringLiteral("txtRange"), QStringLiteral("Range"), range, 43, true},
                         {QStringLiteral("txtUnit"), QStringLiteral("Unit"), unit, 25}});
    r.groupFooter(QStringLiteral("Section7"), 3);

    resultCardSignature(r.pageFooter(20), 0);  // Section3
    resultCardRemarks(r.reportFooter(10), 2);   // Section5
    return r;
}

}  // namespace reports
