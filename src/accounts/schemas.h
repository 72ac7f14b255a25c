/*
 * Entry points that declare the accounts module's database objects on the schema passed in.
 */
#pragma once
#include "platform/db/schema.h"

namespace accounts {

void declareJournalTables(db::Schema &schema);
void declareLedgerTables(db::Schema &schema);
void declarePriceListViews(db::Schema &schema);
void declareBankSectionTitle(db::Schema &schema);

}  // namespace accounts
