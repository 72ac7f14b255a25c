#pragma once
// The columns both equipment voucher listings print: date, voucher, name, quantity, line, item
// number and (but for purchases) section, with the total quantity (of the column Qty). The
// detail boxes take the statement's columns in that order.
#include "platform/report/layout.h"

namespace reports {

report::Layout equipmentLines(const QString &name, const QString &title, bool withSection);

}  // namespace reports
