#include "sales/module.h"

#include "frame/modules.h"

namespace sales {

void registerModule() {
    frame::Modules::instance().addSchema(QStringLiteral("sales"), [](db::Schema &) {});
}

}  // namespace sales
