#pragma once
#include <QDate>
#include <QString>

#include "platform/report/layout.h"

namespace reports {

// "TEST REPORTS": the catalogue's price list, one line per test. The detail's text boxes are
// bound in stored order to the group name, the layout letter, the code, the name and the
// price; callers set lblDate (rptTestPriceDate).
report::Layout rptTestPrice();
QString rptTestPriceDate(const QDate &today);

}  // namespace reports
