#include "support/allmodules.h"

#include "accounts/module.h"
#include "frame/modules.h"
#include "inpatient/module.h"
#include "laboratory/module.h"
#include "purchasing/module.h"
#include "reception/module.h"
#include "sales/module.h"
#include "staff/module.h"
#include "stores/module.h"

namespace testsupport {

void registerAllModules() {
    static bool done = false;
    if (done) return;
    done = true;
    frame::registerModule();
    accounts::registerModule();
    reception::registerModule();
    inpatient::registerModule();
    laboratory::registerModule();
    stores::registerModule();
    purchasing::registerModule();
    sales::registerModule();
    staff::registerModule();
}

}  // namespace testsupport
