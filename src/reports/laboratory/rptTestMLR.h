#pragma once
#include "platform/report/layout.h"

namespace reports {

// The D card: every long-result test of the order with a result, grouped by report group
// (HeadName), one line per test with its result and normal range, both given room to wrap.
// The letterhead heads the first page; title and patient block every page; the signature
// stands at the foot of every page, the remarks at the end.
report::Layout rptTestMLR();

}  // namespace reports
