#include "reports/inpatient/patientrecordheading.h"

#include "reports/frame/visitheading.h"

namespace reports {

// The records print under the visit slip's header and patient rows, so that the visit's
// captions (LbName ...) fill them as they fill the slip.
report::Section &patientRecordHeading(report::Layout &r) {
    using namespace report;
    Section &header = r.reportHeader(32);
    visitLetterhead(header).box(QStringLiteral("Shape6"), DoctorBlockArea);
    doctorBlock(header, DoctorBlockArea);

    Section &patient = r.pageHeader(PatientRecordCaptionTop + 8);
    patientRows(patient);
    detailRow(patient, QStringLiteral("Address:"), QStringLiteral("LbAddress"), 0, 25, PatientCaptionWidth, 160);
    return patient.line(QStringLiteral("Line1"), 0, PatientRecordCaptionTop - 1, 190, PatientRecordCaptionTop - 1)
        .line(QStringLiteral("Line2"), 0, PatientRecordCaptionTop + 7, 190, PatientRecordCaptionTop + 7);
}

}  // namespace reports
