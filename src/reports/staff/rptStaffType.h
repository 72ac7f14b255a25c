#pragma once
#include "platform/report/layout.h"

namespace reports {

// The staff types with their categories: TypID, TypeName, CategName (callers set lblDate).
report::Layout rptStaffType();

}  // namespace reports
