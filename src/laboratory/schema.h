#pragma once
#include "platform/db/schema.h"

namespace laboratory {

void declareTables(db::Schema &schema);
void declareCatalogueViews(db::Schema &schema);
void declareOrderViews(db::Schema &schema);
// The result lines as result entry reads them (QLabTestWOR).
void declareResultViews(db::Schema &schema);
// QTestChem (pending chemical use of the charged tests) and QDaysFChem2 (days of stock).
void declareChemicalViews(db::Schema &schema);
void declareReportViews(db::Schema &schema);

}  // namespace laboratory
