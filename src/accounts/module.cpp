#include "accounts/module.h"

#include "accounts/schemas.h"
#include "frame/modules.h"

namespace accounts {

void registerModule() {
    frame::Modules::instance().addSchema(QStringLiteral("accounts"), [](db::Schema &schema) {
        declareJournalTables(schema);
        declareLedgerTables(schema);
    });
}

}  // namespace accounts
