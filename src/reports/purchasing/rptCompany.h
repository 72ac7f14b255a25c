#pragma once
#include "platform/report/layout.h"

namespace reports {

// "COMPANIES  LIST": the pharmacy's companies (manufacturers) by code, with their count.
// Callers set lblDate ("Date: 05-Mar-2024").
report::Layout rptCompany();

}  // namespace reports
