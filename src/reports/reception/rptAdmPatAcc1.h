#pragma once
#include "platform/report/layout.h"

namespace reports {

// The account summary of admitted and discharged patients, grouped by charge group: the group
// header txtHeading shows Grp; the detail txtDes, txtResult, txtUnit, txtRange show Details, Amt,
// DSC and TAmount; the group and report footers sum the three figures. Callers set Label3 (the
// period) and Label2 (the consultant).
report::Layout rptAdmPatAcc1();

}  // namespace reports
