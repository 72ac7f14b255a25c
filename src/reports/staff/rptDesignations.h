#pragma once
#include "platform/report/layout.h"

namespace reports {

// The designations: DgID, Designation, TypeName, CategName (callers set lblDate).
report::Layout rptDesignations();

}  // namespace reports
