#include "upkeep/upkeep.h"

#include "frame/core/loginsteps.h"
#include "frame/core/modules.h"
#include "upkeep/schemalist.h"

namespace upkeep {

void registerSchemas() { registerEachSchema(); }

void install() {
    registerSchemas();
    frame::setDatabaseUpdate([](db::Connection &connection) { frame::createOrUpgradeDatabase(connection); });
}

}  // namespace upkeep
