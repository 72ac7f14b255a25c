#include "laboratory/module.h"

#include "frame/modules.h"

namespace laboratory {

void registerModule() {
    frame::Modules::instance().addSchema(QStringLiteral("laboratory"), [](db::Schema &) {});
}

}  // namespace laboratory
