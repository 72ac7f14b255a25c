#pragma once
#include "platform/report/layout.h"

namespace reports {

// The death certificate on a landscape page. Callers set Label1 (the PR number line),
// Label14..Label24 (name, F/H/name, religion, CNIC, dates of birth and death, time and place
// of death, sickness period, hospital stay, cause of death) and Label26 (the issue date); the
// detail's Text5 is bound to the hospital's name, the statement's only column.
report::Layout rptDeathCert();

}  // namespace reports
