#pragma once
// The report header and closing line shared by the three printed ward lists.
#include "platform/report/layout.h"

namespace reports {

void wardListHeader(report::Layout &layout, const QString &title);
void wardListFooter(report::Layout &layout);

}  // namespace reports
