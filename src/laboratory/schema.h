#pragma once
#include "platform/db/schema.h"

namespace laboratory {

void declareTables(db::Schema &schema);
void declareCatalogueViews(db::Schema &schema);
void declareOrderViews(db::Schema &schema);
void declareReportViews(db::Schema &schema);

}  // namespace laboratory
