#include "upkeep/upkeep.h"

#include "accounts/module.h"
#include "frame/core/loginsteps.h"
#include "frame/core/modules.h"
#include "frame/data/module.h"
#include "inpatient/module.h"
#include "laboratory/module.h"
#include "purchasing/module.h"
#include "reception/module.h"
#include "sales/module.h"
#include "staff/module.h"
#include "stores/module.h"

namespace upkeep {

void registerSchemas() {
    frame::registerSchema();
    accounts::registerSchema();
    reception::registerSchema();
    inpatient::registerSchema();
    laboratory::registerSchema();
    stores::registerSchema();
    purchasing::registerSchema();
    sales::registerSchema();
    staff::registerSchema();
}

void install() {
    registerSchemas();
    frame::setDatabaseUpdate([](db::Connection &connection) { frame::createOrUpgradeDatabase(connection); });
}

}  // namespace upkeep
