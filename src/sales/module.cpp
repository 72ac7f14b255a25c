#include "sales/module.h"

#include "sales/schema.h"
#include "frame/core/modules.h"

namespace sales {

void registerSchema() {
    frame::Modules::instance().addSchema(QStringLiteral("sales"), [](db::Schema &schema) {
        declareTables(schema);
        declareViews(schema);
    });
}

}  // namespace sales
