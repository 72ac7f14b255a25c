#pragma once
#include "platform/report/layout.h"

namespace reports {

// "Account Report": the credit lines of the journal as the listing's filters chose them.
report::Layout rptAccTransRep();

}  // namespace reports
