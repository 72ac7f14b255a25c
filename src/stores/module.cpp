#include "stores/module.h"

#include "frame/modules.h"
#include "stores/schema.h"

namespace stores {

void registerModule() {
    frame::Modules::instance().addSchema(QStringLiteral("stores"), [](db::Schema &schema) {
        declareTables(schema);
        declareStockViews(schema);
        declareExpiryViews(schema);
    });
}

}  // namespace stores
