/*
 * Lays out a list with one row per ordered test and a closing count. The column positions are set
 * once and used by the page header, the detail and the footer, so moving a column there moves its
 * caption and its figures together. Widths are written out at each box, though, and must be
 * changed in both places.
 */
#include "reports/laboratory/rptTestDetails.h"

#include "reports/frame/pagenumbers.h"
#include "reports/laboratory/testreportheading.h"

namespace reports {

report::Layout rptTestDetails() {
    using namespace report;
    Layout r(QStringLiteral("rptTestDetails"), QStringLiteral("Test Detail Report"), PageSetup::a4());

    // The three names hold 30 letters at the least size; the page has no room to spare.
    constexpr double noX = 0, dateX = 12, nameX = 32, ageX = 72, genderX = 84, doctorX = 98, labX = 137, testX = 151;

    // This takes the names Label1, lblCaption1 and lblCaption2, so the captions below number from
    // Label2.
    testReportHeading(r.reportHeader(TestReportHeadingHeight), QStringLiteral("TEST DETAIL REPORT"));

    r.pageHeader(8)  // Section2
        .box(QStringLiteral("Shape1"), {0, 0.5, 190, 7}).fill(QColor(220, 220, 220))
        .label(QStringLiteral("Label2"), QStringLiteral("S.No"), {noX + 1, 1.5, 11, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Date"), {dateX, 1.5, 19, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Patient Name"), {nameX, 1.5, 39, 5}).bold()
        .label(QStringLiteral("Label5"), QStringLiteral("Age"), {ageX, 1.5, 11, 5}).bold()
        .label(QStringLiteral("Label6"), QStringLiteral("Gender"), {genderX, 1.5, 14, 5}).bold()
        .label(QStringLiteral("Label7"), QStringLiteral("Doctor Name"), {doctorX, 1.5, 39, 5}).bold()
        .label(QStringLiteral("Label8"), QStringLiteral("Lab No"), {labX, 1.5, 13, 5}).bold()
        .label(QStringLiteral("Label9"), QStringLiteral("Test Name"), {testX, 1.5, 39, 5}).bold();

    // Binding goes by the order of the calls, not by the box names: exchanging Text6 and Text7
    // would print the doctor under Lab No. Gender ends at 98 and Doctor Name at 137, exactly where
    // the next column begins.
    r.detail(5)  // Section1, bound in this order: SrNo, Dat, PName, Age, Gender, EmpName, InvNo, NAME
        .text(QStringLiteral("Text1"), {noX + 1, 0, 11, 5})
        .text(QStringLiteral("Text2"), {dateX, 0, 19, 5}).format(QStringLiteral("dd-MM-yyyy"))
        .text(QStringLiteral("Text3"), {nameX, 0, 39, 5})
        .text(QStringLiteral("Text4"), {ageX, 0, 11, 5})
        .text(QStringLiteral("Text5"), {genderX, 0, 14, 5})
        .text(QStringLiteral("Text6"), {doctorX, 0, 39, 5})
        .text(QStringLiteral("Text7"), {labX, 0, 13, 5})
        .text(QStringLiteral("Text8"), {testX, 0, 39, 5});

    addPageNumbers(r);  // Section3

    // The count is of rows, so a patient with three tests adds three.
    r.reportFooter(8)  // Section5
        .line(QStringLiteral("Line1"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label10"), QStringLiteral("T O T A L : "), {nameX, 1.5, 50, 5}).bold()
        .count(QStringLiteral("Function1"), {doctorX, 1.5, 20, 5}).format(QStringLiteral("#,##0")).bold();
    return r;
}

}  // namespace reports
