#pragma once
#include "platform/report/layout.h"

namespace reports {

// "SUPPLIERS  LIST": the suppliers by code with their balances, the count and the balances' sum.
// Callers set lblDate ("Date: 05-Mar-2024").
report::Layout rptSupp();

}  // namespace reports
