/*
 * Declares the functions that register the stores' tables and views on a db::Schema.
 */
#pragma once
#include "platform/db/schema.h"

namespace stores {

void declareTables(db::Schema &schema);
void declareStockViews(db::Schema &schema);
void declareExpiryViews(db::Schema &schema);
void declarePointBatchView(db::Schema &schema);

}  // namespace stores
