#include "sales/module.h"

#include "sales/schema.h"
#include "frame/modules.h"

namespace sales {

void registerModule() {
    frame::Modules::instance().addSchema(QStringLiteral("sales"), [](db::Schema &schema) { declareTables(schema); });
}

}  // namespace sales
