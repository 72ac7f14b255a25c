#include "inpatient/module.h"

#include "inpatient/schema.h"
#include "frame/modules.h"

namespace inpatient {

void registerModule() {
    frame::Modules::instance().addSchema(QStringLiteral("inpatient"), [](db::Schema &schema) { declareTables(schema); });
}

}  // namespace inpatient
