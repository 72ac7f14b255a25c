#pragma once
// The columns both equipment voucher listings print: date, voucher, name, quantity, line, item
// number and (but for purchases) section, with the total quantity. Bound by position to a
// statement of number, date, line, item, name, quantity and section.
#include "platform/report/layout.h"

namespace reports {

report::Layout equipmentLines(const QString &name, const QString &title, bool withSection);

}  // namespace reports
