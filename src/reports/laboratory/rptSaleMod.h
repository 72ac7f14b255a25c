#pragma once
#include "platform/report/layout.h"

namespace reports {

// "T E S T   R E P O R T S" of the selected tests: men and women per test, with the tests
// chart as the footer's picture (Image2). Detail bound in stored order to Code, NAME, Male,
// Female; callers set lblCaption1 and lblCaption2.
report::Layout rptSaleMod();

}  // namespace reports
