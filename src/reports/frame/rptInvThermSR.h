#pragma once
#include "platform/report/layout.h"

namespace reports {

// The sale return's thermal receipt ("Sale Return"); filled by frame::PrintReturnReceipt.
report::Layout rptInvThermSR();

}  // namespace reports
