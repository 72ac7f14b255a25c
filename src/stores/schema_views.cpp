#include "platform/db/schema.h"

namespace stores {

// Stock views read by the recalculation services.
void declareStockViews(db::Schema &schema) {
    (void)schema;
}

}  // namespace stores
