#include "stores/netquantity.h"
#include "stores/schema.h"

namespace stores {

// Stock views read by the reports and the login's recount.
void declareStockViews(db::Schema &schema) {
    schema.view("QryNetQty", netQuantityViewSql());
    schema.view("QB1NetQty", batchNetQuantityViewSql());
}

}  // namespace stores
