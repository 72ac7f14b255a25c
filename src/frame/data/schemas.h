/*
 * Seven functions that each take a db::Schema by reference, one for each group of tables or views
 * to declare.
 */
#pragma once
#include "platform/db/schema.h"

namespace frame {

void declareUserTables(db::Schema &schema);
void declarePrinterTables(db::Schema &schema);
void declareFrameTables(db::Schema &schema);
void declareStatementTables(db::Schema &schema);
void declareVisitViews(db::Schema &schema);
void declareReceiptViews(db::Schema &schema);
void declareSaleLineViews(db::Schema &schema);

}  // namespace frame
