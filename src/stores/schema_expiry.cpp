#include "stores/schema.h"

namespace stores {

// Views of batch expiry read outside the stores.
void declareExpiryViews(db::Schema &schema) {
    // One row per main-store batch with its expiry and what is left of it (packs and bonus);
    // the main window counts the batches with stock that expire within the alert days.
    schema.view("QExpiryM",
                "select Code, Batch, ExpDate, coalesce(Qty, 0) as Qty, coalesce(Bon, 0) as Bon from BatchExpiry");
}

}  // namespace stores
