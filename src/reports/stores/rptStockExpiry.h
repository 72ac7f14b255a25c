#pragma once
#include "platform/report/layout.h"

namespace reports {

// The stock expiry list: per batch the company, item code and name, batch, expiry month and
// the packs left (with bonus), and the total. Callers set the caption of Label14 (which
// companies, up to which month); the detail's text boxes are bound in stored order to
// CmpName, Code, Name, Batch, ExpDate, TQty.
report::Layout rptStockExpiry();

}  // namespace reports
