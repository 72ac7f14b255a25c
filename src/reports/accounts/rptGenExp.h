#pragma once
#include "platform/report/layout.h"

namespace reports {

// "GENERAL EXPENSES": the items of one price-list title. Callers set Label6 (the title,
// "Acc Head : X-RAY") and lblDate ("Date: 05-Mar-2024"). The detail's text boxes are bound in
// stored order to the title number, the item number, the name and the price.
report::Layout rptGenExp();

}  // namespace reports
