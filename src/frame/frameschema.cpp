#include "frame/modules.h"

namespace frame {

void registerModule() {
    Modules::instance().addSchema(QStringLiteral("frame"), [](db::Schema &) {});
}

}  // namespace frame
