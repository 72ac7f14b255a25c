#pragma once
#include "platform/report/layout.h"

namespace reports {

// "P U R C H A S E    R E P O R T": one line per purchase or return line. The caller sets the
// filter labels Label10 (dates), Label11 (cards), Label13 (company), Label14 (supplier),
// Label16 (item and stock type), Label17 (reporting date), Label6 (purchase or return) and
// the footer's Label18 (net total) and Label22 (units). The detail's seven text boxes are
// bound in stored order to Dated, Crd, Code, Name, Purch, Disc, NetAmt.
report::Layout rptPurchRep();

}  // namespace reports
