#pragma once
// What the equipment lists print above their columns: the letterhead, the title (Label1,
// set by the caller), the reporting date (lblDate) and a filter line (lblSub).
#include "platform/report/layout.h"

namespace reports {

void addEquipmentHeading(report::Layout &layout, const QString &title);

}  // namespace reports
