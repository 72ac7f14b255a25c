#include "platform/db/schema.h"

namespace frame {

// Cash-desk sessions and the frame's other tables.
void declareFrameTables(db::Schema &schema) {
    (void)schema;
}

}  // namespace frame
