#pragma once
#include "platform/report/layout.h"

namespace reports {

// "Barcode for thermal": one price label to a row on a roll of labels. The heading LbName is
// set and shown by the caller; Text1 (bars), Text2 (code) and Text3 (text line) read Typ, A1
// and Des.
report::Layout rptBCThermal();

}  // namespace reports
