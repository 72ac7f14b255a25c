#include "reports/reception/rptParchi2.h"

#include "reports/frame/letterhead.h"
#include "reports/reception/visitheading.h"

namespace reports {

report::Layout rptParchi2() {
    using namespace report;
    Layout r(QStringLiteral("rptParchi2"), QStringLiteral("Consultation Receipt"), PageSetup::a4());

    Section &header = r.reportHeader(32);
    letterhead(header, 3, VisitLetterheadWidth)
        .box(QStringLiteral("Shape1"), {0, 0, 190, 30})
        .box(QStringLiteral("Shape6"), DoctorBlockArea);
    doctorBlock(header, DoctorBlockArea);

    constexpr double left = 0, right = 105, cap = 27, half = 75, amountX = 150;
    Section &patient = r.pageHeader(42);
    detailRow(patient, QStringLiteral("Patient Name:"), QStringLiteral("LbName"), left, 1, cap, half);
    detailRow(patient, QStringLiteral("PR. No:"), QStringLiteral("LbPhNo"), right, 1, cap, 58);
    detailRow(patient, QStringLiteral("Age:"), QStringLiteral("LbAge"), left, 7, cap, 20);
    detailRow(patient, QStringLiteral("Gender:"), QStringLiteral("LbGender"), 50, 7, 15, 20);
    detailRow(patient, QStringLiteral("Date:"), QStringLiteral("LbDate"), right, 7, cap, 58);
    detailRow(patient, QStringLiteral("Refered by:"), QStringLiteral("LbRef"), left, 13, cap, half);
    detailRow(patient, QStringLiteral("Weight:"), QStringLiteral("LbWt"), right, 13, cap, 20);
    detailRow(patient, QStringLiteral("Blood:"), QStringLiteral("LbBlood"), 150, 13, 12, 28);
    detailRow(patient, QStringLiteral("Consultant:"), QStringLiteral("LbConsult"), left, 19, cap, half);
    detailRow(patient, QStringLiteral("Department:"), QStringLiteral("LbDep"), right, 19, cap, 58);
    detailRow(patient, QStringLiteral("Address:"), QStringLiteral("LbAddress"), left, 25, cap, half);
    detailRow(patient, QStringLiteral("Bed:"), QStringLiteral("Label23"), right, 25, cap, 58);
    patient.line(QStringLiteral("Line1"), 0, 32, 190, 32)
        .label(QStringLiteral("Label24"), QStringLiteral("Description"), {0, 34, 120, 6}).bold()
        .label(QStringLiteral("Label25"), QStringLiteral("Amount(Rs.)"), {amountX, 34, 40, 6}).bold().right()
        .line(QStringLiteral("Line2"), 0, 41, 190, 41);

    r.detail(6)
        .text(QStringLiteral("Text1"), {0, 0.5, 140, 5})
        .text(QStringLiteral("Text4"), {amountX, 0.5, 40, 5}).format(QStringLiteral("#,##0.00")).right();

    r.reportFooter(24)
        .line(QStringLiteral("Line3"), 0, 1, 190, 1)
        .label(QStringLiteral("Label26"), QStringLiteral("TOTAL:"), {110, 2, 35, 6}).bold().right()
        .sum(QStringLiteral("Function1"), QStringLiteral("Net"), {amountX, 2, 40, 6}).format(QStringLiteral("#,##0.00")).right().bold()
        .label(QStringLiteral("Label27"), QStringLiteral("Accontant Sign:"), {110, 17, 35, 6}).right()
        .line(QStringLiteral("Line4"), amountX, 22, 190, 22);
    return r;
}

}  // namespace reports
