#include "platform/db/schema.h"

namespace accounts {

// Price lists, bank and expense ledgers and the accounts' other tables.
void declareLedgerTables(db::Schema &schema) {
    (void)schema;
}

}  // namespace accounts
