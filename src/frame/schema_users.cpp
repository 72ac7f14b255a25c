#include "platform/db/schema.h"

namespace frame {

// Users, their rights, the settings rows and the account period.
void declareUserTables(db::Schema &schema) {
    (void)schema;
}

}  // namespace frame
