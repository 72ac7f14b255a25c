#include "platform/db/schema.h"

namespace sales {

// The tables this subsystem owns, with their fixed rows.
void declareTables(db::Schema &schema) {
    (void)schema;
}

}  // namespace sales
