#include "upkeep/upkeep.h"

#include "frame/core/loginsteps.h"
#include "frame/core/modules.h"
#include "frame/ledger/savecontext.h"
#include "laboratory/dailychemicals.h"
#include "upkeep/schemalist.h"

namespace upkeep {

void registerSchemas() { registerEachSchema(); }

void install() {
    registerSchemas();
    frame::setDatabaseUpdate([](db::Connection &connection) { frame::createOrUpgradeDatabase(connection); });
    frame::addDailyJob(QStringLiteral("chemical consumption"), 10, false, [](db::Connection &connection) {
        laboratory::PostDailyChemicalConsumption(frame::SaveContext::fromSession(), connection);
    });
}

}  // namespace upkeep
