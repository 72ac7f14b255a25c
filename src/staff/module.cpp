#include "staff/module.h"

#include "frame/modules.h"

namespace staff {

void registerModule() {
    frame::Modules::instance().addSchema(QStringLiteral("staff"), [](db::Schema &) {});
}

}  // namespace staff
