/*
 * Supplies the pieces of an A4 visit header: the framed letterhead, the rows of patient details
 * and the consultant's lines. Each function adds its labels to the section it is given and returns
 * a section reference, so that a caller can go on chaining. Values are set later through the label
 * names, which makes those names part of the contract with the callers.
 */
#include "reports/frame/visitheading.h"

#include "reports/frame/letterhead.h"

namespace reports {

report::Section &visitLetterhead(report::Section &section) {
    // The left offset of 3 and the width of 125 add up to 128, the left edge of DoctorBlockArea.
    return letterhead(section, 3, VisitLetterheadWidth, LetterheadLines::ToTheEdge).box(QStringLiteral("Shape1"), {0, 0, 190, 30});
}

report::Section &patientRows(report::Section &section, double top, const PatientRowCaptions &captions) {
    // Rows follow every 6 mm from top + 1. The left half ends at 27 + 75 = 102, before the right
    // column at 105, which itself ends at 105 + 27 + 58 = 190.
    constexpr double left = 0, right = PatientRightColumn, cap = PatientCaptionWidth, half = 75, rightWidth = 58;
    detailRow(section, QStringLiteral("Patient Name:"), QStringLiteral("LbName"), left, top + 1, cap, half);
    detailRow(section, captions.prNo, QStringLiteral("LbPhNo"), right, top + 1, cap, rightWidth);
    detailRow(section, QStringLiteral("Age:"), QStringLiteral("LbAge"), left, top + 7, cap, 20);
    detailRow(section, QStringLiteral("Gender:"), QStringLiteral("LbGender"), 50, top + 7, 15, 20);
    detailRow(section, captions.date, QStringLiteral("LbDate"), right, top + 7, cap, rightWidth);
    detailRow(section, QStringLiteral("Refered by:"), QStringLiteral("LbRef"), left, top + 13, cap, half);
    // Weight ends at 105 + 27 + 17 = 149, leaving room for Blood from 150 to 190 on the same row.
    detailRow(section, QStringLiteral("Weight:"), QStringLiteral("LbWt"), right, top + 13, cap, 17);
    detailRow(section, QStringLiteral("Blood:"), QStringLiteral("LbBlood"), 150, top + 13, 12, 28);
    detailRow(section, QStringLiteral("Consultant:"), QStringLiteral("LbConsult"), left, top + 19, cap, half);
    return detailRow(section, QStringLiteral("Department:"), QStringLiteral("LbDep"), right, top + 19, cap, rightWidth);
}

report::Section &doctorBlock(report::Section &section, const QRectF &area) {
    // Text is inset 2 mm at each side. The last line ends at 21.5 + 4.5 = 26 below the top, so an
    // area lower than 26 mm would be overrun.
    const double x = area.x() + 2, w = area.width() - 4, top = area.y();
    return section.label(QStringLiteral("Label4"), QString(), {x, top + 1, w, 6}).bold().size(11).shrink()
        .label(QStringLiteral("Label2"), QString(), {x, top + 8, w, 4.5})
        .label(QStringLiteral("Label3"), QString(), {x, top + 12.5, w, 4.5})
        .label(QStringLiteral("Label10"), QString(), {x, top + 17, w, 4.5})
        .label(QStringLiteral("Label11"), QString(), {x, top + 21.5, w, 4.5});
}

}  // namespace reports
