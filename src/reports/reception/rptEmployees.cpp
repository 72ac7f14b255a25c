#include "reports/reception/rptEmployees.h"

#include "reports/frame/letterhead.h"

namespace reports {

report::Layout rptEmployees() {
    using namespace report;
    Layout r(QStringLiteral("rptEmployees"), QStringLiteral("Emloyees Report"), PageSetup::a4());

    constexpr double idX = 0, nameX = 14, depX = 54, desX = 86, dohX = 118, contactX = 140, categX = 166;

    letterhead(r.reportHeader(44))  // Section4
        .label(QStringLiteral("Label1"), QStringLiteral("Emloyees Report"), {0, 24, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("Label9"), QString(), {0, 32, 190, 5}).bold().shrink()
        .label(QStringLiteral("Label10"), QString(), {0, 38, 190, 5}).bold().shrink();

    r.pageHeader(8)  // Section2
        .box(QStringLiteral("Shape1"), {0, 0.5, 190, 7}).fill(QColor(220, 220, 220))
        .label(QStringLiteral("Label2"), QStringLiteral("ID"), {idX + 1, 1.5, 12, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Name"), {nameX, 1.5, 39, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Department"), {depX, 1.5, 31, 5}).bold()
        .label(QStringLiteral("Label5"), QStringLiteral("Designation"), {desX, 1.5, 31, 5}).bold()
        .label(QStringLiteral("Label6"), QStringLiteral("DOH"), {dohX, 1.5, 21, 5}).bold()
        .label(QStringLiteral("Label7"), QStringLiteral("Contact #"), {contactX, 1.5, 25, 5}).bold()
        .label(QStringLiteral("Label8"), QStringLiteral("Category"), {categX, 1.5, 24, 5}).bold();

    r.detail(5)  // Section1
        .text(QStringLiteral("Text1"), {idX + 1, 0, 12, 5})
        .text(QStringLiteral("Text2"), {nameX, 0, 39, 5}).shrink()
        .text(QStringLiteral("Text3"), {depX, 0, 31, 5}).shrink()
        .text(QStringLiteral("Text4"), {desX, 0, 31, 5}).shrink()
        .text(QStringLiteral("Text5"), {dohX, 0, 21, 5}).format(QStringLiteral("dd-MMM-yyyy"))
        .text(QStringLiteral("Text6"), {contactX, 0, 25, 5}).shrink()
        .text(QStringLiteral("Text7"), {categX, 0, 24, 5}).shrink();

    r.pageFooter(6)  // Section3
        .label(QStringLiteral("Label20"), QStringLiteral("Page {page} of {pages}"), {130, 1, 60, 5}).right();

    r.reportFooter(8)  // Section5
        .line(QStringLiteral("Line1"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label11"), QStringLiteral("Total :"), {nameX, 1.5, 20, 5}).bold()
        .count(QStringLiteral("Function1"), {nameX + 20, 1.5, 20, 5}).format(QStringLiteral("#,##0")).bold();
    return r;
}

}  // namespace reports
