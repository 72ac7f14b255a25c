#include "reception/module.h"

#include "reception/schema.h"
#include "frame/modules.h"

namespace reception {

void registerModule() {
    frame::Modules::instance().addSchema(QStringLiteral("reception"), [](db::Schema &schema) { declareTables(schema); });
}

}  // namespace reception
