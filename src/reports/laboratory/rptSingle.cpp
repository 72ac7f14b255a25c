/*
 * Sets out a card whose upper sections have no fixed height: the shared card helpers place the
 * letterhead and the patient block and return the space they took, and each section is sized from
 * that. Rows are then grouped by heading, with remarks and signature in the report footer.
 */
#include "reports/laboratory/rptSingle.h"

#include "reports/laboratory/resultcard.h"

namespace reports {

report::Layout rptSingle() {
    using namespace report;
    Layout r(QStringLiteral("rptSingle"), QStringLiteral("Test Result"), PageSetup::a4());
    Section &top = r.reportHeader(0);  // Section4
    top.setHeight(resultCardLetterhead(top));

    Section &page = r.pageHeader(0);  // Section2
    double y = resultCardPatientBlock(page, 0, QStringLiteral("Gender:"), QStringLiteral("Required Tests:"));
    page.label(resultcard::GroupName, QStringLiteral("TEST NAME"), {0, y, ResultCardWidth, 6}).size(11).bold().center();
    y += 7;
    page.label(QStringLiteral("capTestName"), QStringLiteral("Test Name"), {4, y, 90, 5}).bold()
        .label(QStringLiteral("capResult"), QStringLiteral("Result"), {100, y, 90, 5}).bold()
        .line(QStringLiteral("lnCaptions"), 0, y + 5.5, ResultCardWidth, y + 5.5);
    // y has already moved 7 past the group name: a patient block of 40 puts the captions at 47,
    // their rule at 52.5 and the section's end at 54.
    page.setHeight(y + 7);

    r.groupHeader(QStringLiteral("Section6"), 7).text(resultcard::Heading, QStringLiteral("Heading"), {0, 1, ResultCardWidth, 5.5}).bold().underline();
    resultCardDetail(r, {{QStringLiteral("txtDes"), QStringLiteral("Des"), 4, 92}, {QStringLiteral("txtResult"), QStringLiteral("Result"), 100, 90, true}});
    r.groupFooter(QStringLiteral("Section7"), 2);

    Section &end = r.reportFooter(32);  // Section5
    resultCardRemarks(end, 2);
    resultCardSignature(end, 12);
    return r;
}

}  // namespace reports
