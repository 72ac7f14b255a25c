#include "stores/module.h"

#include "frame/core/modules.h"
#include "stores/schema.h"

namespace stores {

void registerSchema() {
    frame::Modules::instance().addSchema(QStringLiteral("stores"), [](db::Schema &schema) {
        declareTables(schema);
        declareStockViews(schema);
        declareExpiryViews(schema);
        declarePointBatchView(schema);
    });
}

}  // namespace stores
