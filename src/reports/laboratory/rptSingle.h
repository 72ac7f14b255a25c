#pragma once
#include "platform/report/layout.h"

namespace reports {

// The A card: one test on its own page. The letterhead heads the first page only; every page
// carries the title, the patient block and the test's report group with the column captions;
// one group per heading of the test (its Heading), its lines with their results under it;
// the signature and the remarks close the card.
report::Layout rptSingle();

}  // namespace reports
