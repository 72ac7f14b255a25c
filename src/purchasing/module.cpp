#include "purchasing/module.h"

#include "purchasing/schema.h"
#include "frame/modules.h"

namespace purchasing {

void registerModule() {
    frame::Modules::instance().addSchema(QStringLiteral("purchasing"), [](db::Schema &schema) { declareTables(schema); });
}

}  // namespace purchasing
