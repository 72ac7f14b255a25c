/*
 * Lays out one row per PR number, the tests gathered in a single wide text at the right. Heading,
 * captions, rows and count are added from top to bottom, and the shared column positions keep them
 * in line.
 */
#include "reports/laboratory/rptTestDetails2.h"

#include "reports/frame/pagenumbers.h"
#include "reports/laboratory/testreportheading.h"

namespace reports {

report::Layout rptTestDetails2() {
    using namespace report;
    Layout r(QStringLiteral("rptTestDetails2"), QStringLiteral("Test Detail Report"), PageSetup::a4());

    // With their widths the columns end at 25, 41, 89 and 190, so the tests get more than half the
    // line.
    constexpr double prX = 0, pidX = 26, nameX = 42, testsX = 90;

    testReportHeading(r.reportHeader(TestReportHeadingHeight), QStringLiteral("TEST DETAIL REPORT"));

    r.pageHeader(8)  // Section2
        .box(QStringLiteral("Shape1"), {0, 0.5, 190, 7}).fill(QColor(220, 220, 220))
        .label(QStringLiteral("Label2"), QStringLiteral("PRNO"), {prX + 1, 1.5, 24, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("PID"), {pidX, 1.5, 15, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Patient Name"), {nameX, 1.5, 47, 5}).bold()
        .label(QStringLiteral("Label5"), QStringLiteral("Test Name"), {testsX, 1.5, 100, 5}).bold();

    // The format 0 prints a PID of 1234 without a thousands separator.
    r.detail(5)  // Section1, bound in this order: A1, A2, B1, Des; a long list of tests wraps
        .text(QStringLiteral("Text1"), {prX + 1, 0, 24, 5})
        .text(QStringLiteral("Text2"), {pidX, 0, 15, 5}).format(QStringLiteral("0"))
        .text(QStringLiteral("Text3"), {nameX, 0, 47, 5})
        .text(QStringLiteral("Text4"), {testsX, 0, 100, 5}).freeText();

    addPageNumbers(r);  // Section3

    // Counts rows, not tests: a PR number with four tests in Des adds one.
    r.reportFooter(8)  // Section5
        .line(QStringLiteral("Line1"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label6"), QStringLiteral("T O T A L : "), {nameX, 1.5, 40, 5}).bold()
        .count(QStringLiteral("Function1"), {testsX, 1.5, 20, 5}).format(QStringLiteral("#,##0")).bold();
    return r;
}

}  // namespace reports
