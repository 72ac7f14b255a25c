#include "platform/db/schema.h"

namespace reception {

// The tables this subsystem owns, with their fixed rows.
void declareTables(db::Schema &schema) {
    (void)schema;
}

}  // namespace reception
