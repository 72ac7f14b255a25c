/*
 * Registers the accounts masters with the frame, then adds a schema callback that declares the
 * tables before handing the same master list to keepNames for their names.
 */
#include "accounts/module.h"

#include "accounts/schemas.h"
#include "frame/core/modules.h"
#include "accounts/masters.h"

namespace accounts {

void registerSchema() {
    frame::registerMasters(masterTables());
    frame::Modules::instance().addSchema(QStringLiteral("accounts"), [](db::Schema &schema) {
        declareJournalTables(schema);
        declareLedgerTables(schema);
        declarePriceListViews(schema);
        declareBankSectionTitle(schema);
        frame::keepNames(schema, masterTables());
    });
}

}  // namespace accounts
