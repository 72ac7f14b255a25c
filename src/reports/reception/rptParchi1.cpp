/*
 * Builds the visit slip as one A4 layout and returns it by value. The letterhead and patient rows
 * come from shared helpers that add controls to the section handed to them, and this code adds the
 * frame, the address row and the note areas. Labels are left for the caller to fill by name.
 */
#include "reports/reception/rptParchi1.h"

#include "reports/frame/visitheading.h"

namespace reports {

report::Layout rptParchi1() {
    using namespace report;
    Layout r(QStringLiteral("rptParchi1"), QStringLiteral("Visit Slip"), PageSetup::a4());

    // The frame and the labels take the same rectangle, so they move together. The grey band is 7
    // mm high because doctorBlock puts its bold first label from 1 to 7 mm below the top and the
    // next one at 8 mm, just under the line.
    const QRectF block = DoctorBlockArea;
    Section &header = r.reportHeader(32);
    visitLetterhead(header)
        .box(QStringLiteral("Shape2"), block)
        .box(QStringLiteral("Shape7"), {block.x(), block.y(), block.width(), 7}).fill(QColor(235, 235, 235))
        .line(QStringLiteral("Line32"), block.x(), block.y() + 7, block.right(), block.y() + 7);
    doctorBlock(header, block);

    Section &patient = r.pageHeader(34);
    patientRows(patient);
    detailRow(patient, QStringLiteral("Address:"), QStringLiteral("LbAddress"), 0, 25, PatientCaptionWidth, 190 - PatientCaptionWidth);
    patient.line(QStringLiteral("Line1"), 0, 32, 190, 32);

    // Room to write: each area keeps its height however short the note already on it.
    r.detail(186)
        .label(QStringLiteral("Label5"), QStringLiteral("History:"), {0, 1, 60, 5}).bold()
        .text(QStringLiteral("Text1"), {0, 7, 190, 36}).freeText().top()
        .label(QStringLiteral("Label6"), QStringLiteral("Prescription:"), {0, 45, 60, 5}).bold()
        .text(QStringLiteral("Text2"), {0, 51, 190, 64}).freeText().top()
        .label(QStringLiteral("Label7"), QStringLiteral("Advice:"), {0, 117, 60, 5}).bold()
        .text(QStringLiteral("Text3"), {0, 123, 190, 28}).freeText().top()
        .label(QStringLiteral("Label8"), QStringLiteral("Lab Proposals"), {0, 153, 60, 5}).bold()
        .text(QStringLiteral("Text4"), {0, 159, 190, 27}).freeText().top();
    return r;
}

}  // namespace reports
