#include "stores/module.h"

#include "stores/schema.h"
#include "frame/modules.h"

namespace stores {

void registerModule() {
    frame::Modules::instance().addSchema(QStringLiteral("stores"), [](db::Schema &schema) { declareTables(schema); });
}

}  // namespace stores
