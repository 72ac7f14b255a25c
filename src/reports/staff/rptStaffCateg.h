#pragma once
#include "platform/report/layout.h"

namespace reports {

// The staff categories: CID, CategName (callers set lblDate).
report::Layout rptStaffCateg();

}  // namespace reports
