#pragma once
#include "platform/db/schema.h"

namespace reception {

void declareTables(db::Schema &schema);
// The views over the laboratory orders the desks read.
void declareOrderViews(db::Schema &schema);
void declareAccountViews(db::Schema &schema);

}  // namespace reception
