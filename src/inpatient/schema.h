/*
 * Lets a caller add the inpatient tables and views to a schema.
 */
#pragma once
#include "platform/db/schema.h"

namespace inpatient {

void declareTables(db::Schema &schema);

}  // namespace inpatient
