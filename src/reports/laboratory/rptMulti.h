#pragma once
#include "platform/report/layout.h"

namespace reports {

// The B card: the selected test with its headings, each heading's lines with result, unit
// and range. Letterhead, title and patient block head every page, with the test's report
// group in brackets; the signature stands at the foot of every page, the remarks at the end.
report::Layout rptMulti();

}  // namespace reports
