#include "reception/module.h"

#include "reception/schema.h"
#include "frame/core/modules.h"

namespace reception {

void registerSchema() {
    frame::Modules::instance().addSchema(QStringLiteral("reception"), [](db::Schema &schema) { declareTables(schema); });
}

}  // namespace reception
