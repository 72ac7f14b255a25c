#pragma once
// The head of the admission status report's patient records (laboratory tests, special
// diagnostics): the letterhead with the consultant's heading block at its right, then the
// patient rows and the address; the caller adds its column captions below `captionTop`.
#include "platform/report/layout.h"

namespace reports {

inline constexpr double PatientRecordCaptionTop = 33;
report::Section &patientRecordHeading(report::Layout &r);

}  // namespace reports
