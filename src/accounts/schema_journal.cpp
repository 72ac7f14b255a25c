#include "platform/db/schema.h"

namespace accounts {

// Chart of accounts, sections, the journal and the statement tables.
void declareJournalTables(db::Schema &schema) {
    (void)schema;
}

}  // namespace accounts
