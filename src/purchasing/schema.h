#pragma once
#include "platform/db/schema.h"

namespace purchasing {

void declareTables(db::Schema &schema);

}  // namespace purchasing
