#pragma once
#include "platform/report/layout.h"

namespace reports {

// What one section holds of each item: number, name, description, held, issued, returned
// and withdrawn. The caller sets lblSub ("Section : " and the name).
report::Layout rptSecEquipment();

}  // namespace reports
