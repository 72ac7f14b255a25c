#include "reports/reception/rptParchi1.h"

#include "reports/frame/letterhead.h"
#include "reports/reception/visitheading.h"

namespace reports {

report::Layout rptParchi1() {
    using namespace report;
    Layout r(QStringLiteral("rptParchi1"), QStringLiteral("Visit Slip"), PageSetup::a4());

    const QRectF block = DoctorBlockArea;
    Section &header = r.reportHeader(32);
    letterhead(header, 3, VisitLetterheadWidth)
        .box(QStringLiteral("Shape1"), {0, 0, 190, 30})
        .box(QStringLiteral("Shape2"), block)
        .box(QStringLiteral("Shape7"), {block.x(), block.y(), block.width(), 7}).fill(QColor(235, 235, 235))
        .line(QStringLiteral("Line32"), block.x(), block.y() + 7, block.right(), block.y() + 7);
    doctorBlock(header, block);

    constexpr double left = 0, right = 105, cap = 27, wide = 163, half = 75;
    Section &patient = r.pageHeader(34);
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
    detailRow(patient, QStringLiteral("Address:"), QStringLiteral("LbAddress"), left, 25, cap, wide);
    patient.line(QStringLiteral("Line1"), 0, 32, 190, 32);

    // Room to write: each area keeps its height however short the note already on it.
    r.detail(186)
        .label(QStringLiteral("Label5"), QStringLiteral("History:"), {0, 1, 60, 5}).bold()
        .text(QStringLiteral("Text1"), {0, 7, 190, 36}).wrap()
        .label(QStringLiteral("Label6"), QStringLiteral("Prescription:"), {0, 45, 60, 5}).bold()
        .text(QStringLiteral("Text2"), {0, 51, 190, 64}).wrap()
        .label(QStringLiteral("Label7"), QStringLiteral("Advice:"), {0, 117, 60, 5}).bold()
        .text(QStringLiteral("Text3"), {0, 123, 190, 28}).wrap()
        .label(QStringLiteral("Label8"), QStringLiteral("Lab Proposals"), {0, 153, 60, 5}).bold()
        .text(QStringLiteral("Text4"), {0, 159, 190, 27}).wrap();
    return r;
}

}  // namespace reports
