#pragma once
#include "platform/report/layout.h"

namespace reports {

// The consultation receipt in normal size (A4): letterhead, doctor block (framed by Shape6),
// the slip's patient details with the bed (Label23), the consultation lines and their total.
// Detail boxes bound in order: the line's title, its net amount (column Net, which the total sums).
report::Layout rptParchi2();

}  // namespace reports
