#pragma once
#include "platform/report/layout.h"

namespace reports {

// "Barcode": three price labels to a row on A4 label stock. The headings LbName1 to LbName3
// are set and shown by the caller; Text1 to Text9 read F1, A1, B1, C1, D1, E1, G1, H1, Des
// (bars, code and text line: F1, G1, A1; B1, H1, C1; D1, Des, E1).
report::Layout rptTBC3();

}  // namespace reports
