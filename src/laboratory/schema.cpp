#include "platform/db/schema.h"

namespace laboratory {

// The tables this subsystem owns, with their fixed rows.
void declareTables(db::Schema &schema) {
    (void)schema;
}

}  // namespace laboratory
