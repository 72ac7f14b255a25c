#pragma once
#include <QDate>
#include <QString>

#include "platform/report/layout.h"

namespace reports {

// "Chemical Days Calculations Report": one line per chemical, its text boxes bound in order to
// the running number, code, name, packs, loose units, pack, tests a day and days remaining;
// callers set lblDate (rptDaysFChemDate).
report::Layout rptDaysFChem();
QString rptDaysFChemDate(const QDate &today);

}  // namespace reports
