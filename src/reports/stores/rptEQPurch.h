#pragma once
#include "platform/report/layout.h"

namespace reports {

// The lines of the equipment purchases as rptEQTransaction prints them, without a section.
report::Layout rptEQPurch();

}  // namespace reports
