#include "staff/module.h"

#include "staff/schema.h"
#include "frame/modules.h"

namespace staff {

void registerModule() {
    frame::Modules::instance().addSchema(QStringLiteral("staff"), [](db::Schema &schema) { declareTables(schema); });
}

}  // namespace staff
