/*
 * Declares the calls that add the sales tables and views to a schema.
 */
#pragma once
#include "platform/db/schema.h"

namespace sales {

void declareTables(db::Schema &schema);
void declareViews(db::Schema &schema);

}  // namespace sales
