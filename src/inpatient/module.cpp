#include "inpatient/module.h"

#include "frame/modules.h"

namespace inpatient {

void registerModule() {
    frame::Modules::instance().addSchema(QStringLiteral("inpatient"), [](db::Schema &) {});
}

}  // namespace inpatient
