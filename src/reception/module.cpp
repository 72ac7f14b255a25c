#include "reception/module.h"

#include "frame/modules.h"

namespace reception {

void registerModule() {
    frame::Modules::instance().addSchema(QStringLiteral("reception"), [](db::Schema &) {});
}

}  // namespace reception
