#pragma once
#include "platform/report/layout.h"

namespace reports {

// "EXPENSES HEADS": the list of the expense heads.
report::Layout rptExpH();

}  // namespace reports
