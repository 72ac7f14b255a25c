#include "purchasing/module.h"

#include "frame/modules.h"

namespace purchasing {

void registerModule() {
    frame::Modules::instance().addSchema(QStringLiteral("purchasing"), [](db::Schema &) {});
}

}  // namespace purchasing
