#pragma once
// The page count most A4 layouts print at the right of every page's foot: Label20,
// "Page {page} of {pages}", in the page footer (Section3).
#include "platform/report/layout.h"

namespace reports {

void addPageNumbers(report::Layout &layout);

}  // namespace reports
