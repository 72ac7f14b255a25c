#include "reports/reception/rptPatients.h"

#include "reports/frame/letterhead.h"

namespace reports {

report::Layout rptPatients() {
    using namespace report;
    Layout r(QStringLiteral("rptPatients"), QStringLiteral("Patients Report"), PageSetup::a4());

    constexpr double idX = 0, nameX = 14, genderX = 60, contactX = 78, prX = 106, dateX = 132, doctorX = 154;

    letterhead(r.reportHeader(44))  // Section4
        .label(QStringLiteral("Label1"), QStringLiteral("Patients Report"), {0, 24, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("Label9"), QString(), {0, 32, 190, 5}).bold().shrink()
        .label(QStringLiteral("Label10"), QString(), {0, 38, 190, 5}).bold().shrink();

    r.pageHeader(8)  // Section2
        .box(QStringLiteral("Shape1"), {0, 0.5, 190, 7}).fill(QColor(220, 220, 220))
        .label(QStringLiteral("Label2"), QStringLiteral("ID"), {idX + 1, 1.5, 12, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Name"), {nameX, 1.5, 45, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Gender"), {genderX, 1.5, 17, 5}).bold()
        .label(QStringLiteral("Label5"), QStringLiteral("Contact"), {contactX, 1.5, 27, 5}).bold()
        .label(QStringLiteral("Label6"), QStringLiteral("PRNO"), {prX, 1.5, 25, 5}).bold()
        .label(QStringLiteral("Label7"), QStringLiteral("R.date"), {dateX, 1.5, 21, 5}).bold()
        .label(QStringLiteral("Label8"), QStringLiteral("Consultant Name"), {doctorX, 1.5, 36, 5}).bold();

    r.detail(5)  // Section1
        .text(QStringLiteral("Text1"), {idX + 1, 0, 12, 5})
        .text(QStringLiteral("Text2"), {nameX, 0, 45, 5}).shrink()
        .text(QStringLiteral("Text3"), {genderX, 0, 17, 5})
        .text(QStringLiteral("Text4"), {contactX, 0, 27, 5}).shrink()
        .text(QStringLiteral("Text5"), {prX, 0, 25, 5})
        .text(QStringLiteral("Text6"), {dateX, 0, 21, 5}).format(QStringLiteral("dd-MMM-yyyy"))
        .text(QStringLiteral("Text7"), {doctorX, 0, 36, 5}).shrink();

    r.pageFooter(6)  // Section3
        .label(QStringLiteral("Label20"), QStringLiteral("Page {page} of {pages}"), {130, 1, 60, 5}).right();

    r.reportFooter(8)  // Section5
        .line(QStringLiteral("Line1"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label11"), QStringLiteral("Total :"), {nameX, 1.5, 20, 5}).bold()
        .count(QStringLiteral("Function1"), {nameX + 20, 1.5, 20, 5}).format(QStringLiteral("#,##0")).bold();
    return r;
}

}  // namespace reports
