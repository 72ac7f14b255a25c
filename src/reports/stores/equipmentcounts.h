#pragma once
// The layout both equipment item lists print: number, name and description, then four counts
// whose heads the caller names, in the statement's column order.
#include <array>

#include "platform/report/layout.h"

namespace reports {

report::Layout equipmentCounts(const QString &name, const std::array<const char *, 4> &countHeads);

}  // namespace reports
