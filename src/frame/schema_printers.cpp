#include "platform/db/schema.h"

namespace frame {

// The users' printer queues.
void declarePrinterTables(db::Schema &schema) {
    (void)schema;
}

}  // namespace frame
