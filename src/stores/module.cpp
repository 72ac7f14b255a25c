#include "stores/module.h"

#include "frame/modules.h"

namespace stores {

void registerModule() {
    frame::Modules::instance().addSchema(QStringLiteral("stores"), [](db::Schema &) {});
}

}  // namespace stores
