#pragma once
#include "platform/report/layout.h"

namespace reports {

// "Barcode": two price labels to a row on A4 label stock. The headings LbName1 and LbName2
// are set and shown by the caller; Text1 to Text6 read F1, A1, B1, C1, D1, E1 (bars, text line
// and code of the first label in F1, A1, D1; of the second in B1, C1, E1).
report::Layout rptTBC2();

}  // namespace reports
