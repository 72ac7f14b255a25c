#include "platform/db/schema.h"

namespace frame {

// The statement work table General.
void declareStatementTables(db::Schema &schema) {
    (void)schema;
}

}  // namespace frame
