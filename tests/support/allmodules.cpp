#include "support/allmodules.h"

#include "accounts/module.h"
#include "accounts/screens/module.h"
#include "reception/module.h"
#include "reception/screens/module.h"
#include "inpatient/module.h"
#include "inpatient/screens/module.h"
#include "laboratory/module.h"
#include "laboratory/screens/module.h"
#include "stores/module.h"
#include "stores/screens/module.h"
#include "purchasing/module.h"
#include "purchasing/screens/module.h"
#include "sales/module.h"
#include "sales/screens/module.h"
#include "staff/module.h"
#include "staff/screens/module.h"
#include "frame/data/module.h"
#include "frame/shell/module.h"

namespace testsupport {

void registerAllModules() {
    static bool done = false;
    if (done) return;
    done = true;
    frame::registerSchema();
    accounts::registerSchema();
    reception::registerSchema();
    inpatient::registerSchema();
    laboratory::registerSchema();
    stores::registerSchema();
    purchasing::registerSchema();
    sales::registerSchema();
    staff::registerSchema();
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

}  // namespace testsupport
