#pragma once
#include "platform/report/layout.h"

namespace reports {

// "S A L E   R E P O R T", one line per item (sale or return). The caller sets the header's
// filter labels. The detail's text boxes are bound in stored order to SType, Code, Name, Sale,
// Units, Profit, NetAmt, Net2; the footer sums Sale, Units, Profit, NetAmt and Net2.
report::Layout rptSale2();

}  // namespace reports
