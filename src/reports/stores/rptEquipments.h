#pragma once
#include "platform/report/layout.h"

namespace reports {

// Every equipment item: number, name, description, store quantity, purchased, issued and
// returned ("Equipmwnt Name" as the head reads). The statement gives its columns in
// the heads' order.
report::Layout rptEquipments();

}  // namespace reports
