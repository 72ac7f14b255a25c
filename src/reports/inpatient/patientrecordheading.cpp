#include "reports/inpatient/patientrecordheading.h"

#include "reports/frame/letterhead.h"

namespace reports {

namespace {

// A caption and its value label; the value names are the visit captions' (LbName ...), so the
// visit's captions fill them as they fill the slip.
void row(report::Section &s, const QString &caption, const QString &value, double x, double y, double captionW, double valueW) {
    s.label(value + QStringLiteral("Caption"), caption, {x, y, captionW, 5}).bold()
        .label(value, QStringLiteral(".."), {x + captionW, y, valueW, 5}).shrink();
}

}  // namespace

report::Section &patientRecordHeading(report::Layout &r) {
    using namespace report;
    const QRectF block{128, 2, 62, 26};
    Section &header = r.reportHeader(32);
    letterhead(header, 3, 125, LetterheadLines::ToTheEdge).box(QStringLiteral("Shape1"), {0, 0, 190, 30}).box(QStringLiteral("Shape6"), block);
    const double x = block.x() + 2, w = block.width() - 4;
    header.label(QStringLiteral("Label4"), QString(), {x, block.y() + 1, w, 6}).bold().size(11).shrink()
        .label(QStringLiteral("Label2"), QString(), {x, block.y() + 8, w, 4.5})
        .label(QStringLiteral("Label3"), QString(), {x, block.y() + 12.5, w, 4.5})
        .label(QStringLiteral("Label10"), QString(), {x, block.y() + 17, w, 4.5})
        .label(QStringLiteral("Label11"), QString(), {x, block.y() + 21.5, w, 4.5});

    Section &patient = r.pageHeader(PatientRecordCaptionTop + 8);
    constexpr double right = 105, cap = 27;
    row(patient, QStringLiteral("Patient Name:"), QStringLiteral("LbName"), 0, 1, cap, 75);
    row(patient, QStringLiteral("PR. No:"), QStringLiteral("LbPhNo"), right, 1, cap, 58);
    row(patient, QStringLiteral("Age:"), QStringLiteral("LbAge"), 0, 7, cap, 20);
    row(patient, QStringLiteral("Gender:"), QStringLiteral("LbGender"), 50, 7, 15, 20);
    row(patient, QStringLiteral("Date:"), QStringLiteral("LbDate"), right, 7, cap, 58);
    row(patient, QStringLiteral("Refered by:"), QStringLiteral("LbRef"), 0, 13, cap, 75);
    row(patient, QStringLiteral("Weight:"), QStringLiteral("LbWt"), right, 13, cap, 20);
    row(patient, QStringLiteral("Blood:"), QStringLiteral("LbBlood"), 150, 13, 12, 28);
    row(patient, QStringLiteral("Consultant:"), QStringLiteral("LbConsult"), 0, 19, cap, 75);
    row(patient, QStringLiteral("Department:"), QStringLiteral("LbDep"), right, 19, cap, 58);
    row(patient, QStringLiteral("Address:"), QStringLiteral("LbAddress"), 0, 25, cap, 160);
    patient.line(QStringLiteral("Line1"), 0, PatientRecordCaptionTop - 1, 190, PatientRecordCaptionTop - 1)
        .line(QStringLiteral("Line2"), 0, PatientRecordCaptionTop + 7, 190, PatientRecordCaptionTop + 7);
    return patient;
}

}  // namespace reports
