#pragma once
#include "platform/report/layout.h"

namespace reports {

// "S A L E   R E P O R T", one line per sold or returned line (A4 landscape). The caller sets
// the header's filter labels and the footer's Label18 (net total), Label20 (profit total) and
// Label22 (packs). The detail's text boxes are bound in stored order to Dat, InvNo, SType,
// Code, Name, Sale, Unt1, profit, NetAmt, Net2, InvTime.
report::Layout rptSale();

}  // namespace reports
