#pragma once
#include "platform/report/layout.h"

namespace reports {

// "BANK  LIST": the list of the hospital's bank accounts.
report::Layout rptBank();

}  // namespace reports
