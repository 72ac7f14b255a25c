#pragma once
#include "platform/report/layout.h"

namespace reports {

// Every equipment item: number, name, description, store quantity, purchased, issued and
// returned ("Equipmwnt Name" as the head reads). Fields bound by column name of QEqSummary.
report::Layout rptEquipments();

}  // namespace reports
