/*
 * Sets out a card of results in three columns; without a unit column the result and range boxes
 * can be wide. The letterhead goes into the report header and the patient block into the page
 * header, so each section is sized by itself from the height its helper returns.
 */
#include "reports/laboratory/rptTestMLR.h"

#include "reports/laboratory/resultcard.h"

namespace reports {

report::Layout rptTestMLR() {
    using namespace report;
    Layout r(QStringLiteral("rptTestMLR"), QStringLiteral("Test Result"), PageSetup::a4());
    Section &top = r.reportHeader(0);  // Section4
    top.setHeight(resultCardLetterhead(top));
    Section &page = r.pageHeader(0);  // Section2
    // The block starts at 0, as nothing stands above it in this section.
    page.setHeight(resultCardPatientBlock(page, 0, QStringLiteral("Gndr:"), QStringLiteral("Req.Tests:")) + 1);

    constexpr double result = 60, range = 130;
    r.groupHeader(QStringLiteral("Section6"), 13)
        .text(resultcard::Heading, QStringLiteral("HeadName"), {0, 1, ResultCardWidth, 6}).size(11).bold().center()
        .label(QStringLiteral("capTestName"), QStringLiteral("TEST NAME"), {4, 7, 54, 5}).bold()
        .label(QStringLiteral("capResult"), QStringLiteral("RESULT"), {result, 7, 68, 5}).bold()
        .label(QStringLiteral("capRange"), QStringLiteral("NORMAL RANGE"), {range, 7, 60, 5}).bold()
        .line(QStringLiteral("lnCaptions"), 0, 12.5, ResultCardWidth, 12.5);
    // The boxes end at 58, 128 and 190, so the first two stop 2 short of the next column.
    resultCardDetail(r, {{QStringLiteral("txtDes"), QStringLiteral("Des"), 4, 54},
                         {QStringLiteral("txtResult"), QStringLiteral("Result"), result, 68, true},
                         {QStringLiteral("txtRange"), QStringLiteral("Range"), range, 60, true}});
    r.groupFooter(QStringLiteral("Section7"), 3);

    resultCardSignature(r.pageFooter(20), 0);  // Section3
    resultCardRemarks(r.reportFooter(10), 2);   // Section5
    return r;
}

}  // namespace reports
