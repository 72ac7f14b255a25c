#include "laboratory/module.h"

#include "laboratory/schema.h"
#include "frame/modules.h"

namespace laboratory {

void registerModule() {
    frame::Modules::instance().addSchema(QStringLiteral("laboratory"), [](db::Schema &schema) { declareTables(schema); });
}

}  // namespace laboratory
