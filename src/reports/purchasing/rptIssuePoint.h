#pragma once
#include "platform/report/layout.h"

namespace reports {

// "ISSUE PONITS LIST": the issue points by code, with their count.
// Callers set lblDate ("Date: 05-Mar-2024").
report::Layout rptIssuePoint();

}  // namespace reports
