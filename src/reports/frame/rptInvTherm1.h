#pragma once
#include "platform/report/layout.h"

namespace reports {

// The sale invoice's thermal receipt ("I N V O I C E"); filled by frame::PrintSaleReceipt.
report::Layout rptInvTherm1();

}  // namespace reports
