/*
 * Lets a caller hand in its schema to receive staff tables.
 */
#pragma once
#include "platform/db/schema.h"

namespace staff {

void declareTables(db::Schema &schema);

}  // namespace staff
