#include "support/allmodules.h"

#include "accounts/screens/module.h"
#include "frame/shell/module.h"
#include "inpatient/screens/module.h"
#include "laboratory/screens/module.h"
#include "purchasing/screens/module.h"
#include "reception/screens/module.h"
#include "sales/screens/module.h"
#include "staff/screens/module.h"
#include "stores/screens/module.h"
#include "upkeep/upkeep.h"

namespace testsupport {

void registerAllScreens() {
    static bool done = false;
    if (done) return;
    done = true;
    frame::registerScreens();
    accounts::registerScreens();
    reception::registerScreens();
    inpatient::registerScreens();
    laboratory::registerScreens();
    stores::registerScreens();
    purchasing::registerScreens();
    sales::registerScreens();
    staff::registerScreens();
}

void registerAllModules() {
    upkeep::install();
    registerAllScreens();
}

}  // namespace testsupport
