#pragma once
#include "platform/report/layout.h"

namespace reports {

// "SUPPLIER ACCOUNT": a supplier's payable ledger. Callers set lblDate ("Reporting Date :    "
// and the day), Label11 ("Supplier : " ...), Label15 and the footer's Label7 ("Final Balance
// Rs : " and the balance). Every statement run on it selects six columns in this order:
// TrDate, TrID, Description, CR, DR, CSum (the detail boxes Text1, Text6, Text2, Text4, Text7,
// Text3, under "Date", "Entry", "Detail", "Credit", "Debit", "C. Sum"); the footer sums the
// columns named DR and CR.
report::Layout PartyDetail();

}  // namespace reports
