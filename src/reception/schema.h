#pragma once
#include "platform/db/schema.h"

namespace reception {

void declareTables(db::Schema &schema);

}  // namespace reception
