#pragma once
#include "platform/report/layout.h"

namespace reports {

// "P U R C H A S E   R E P O R T" per item: the caller sets the same header labels as on
// rptPurchRep (Label11 speaks of "Inv No") and the footer's Label18 (net total) and Label20
// (units). The detail's four text boxes are bound in stored order to Code, Name, Purch, NetAmt.
report::Layout rptPurchRep2();

}  // namespace reports
