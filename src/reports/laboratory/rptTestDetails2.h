#pragma once
#include "platform/report/layout.h"

namespace reports {

// "TEST DETAIL REPORT" per PR number: the patient and the tests he had. Detail bound in stored
// order to A1, A2, B1, Des; callers set lblCaption1 and lblCaption2.
report::Layout rptTestDetails2();

}  // namespace reports
