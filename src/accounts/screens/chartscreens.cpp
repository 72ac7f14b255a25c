/*
 * Registers the chart and price-list screens with the frame, each under a string that matches its
 * class name exactly.
 */
#include "accounts/screens/chartscreens.h"

#include "accounts/screens/frmAccHead.h"
#include "accounts/screens/frmGenExp.h"
#include "accounts/screens/frmSubAcc.h"

namespace accounts {

void registerChartScreens() {
    frame::registerScreen<frmAccHead>(QStringLiteral("frmAccHead"));
    frame::registerScreen<frmSubAcc>(QStringLiteral("frmSubAcc"));
    frame::registerScreen<frmGenExp>(QStringLiteral("frmGenExp"));
}

}  // namespace accounts
