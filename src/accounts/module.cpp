#include "accounts/module.h"

#include "frame/modules.h"

namespace accounts {

void registerModule() {
    frame::Modules::instance().addSchema(QStringLiteral("accounts"), [](db::Schema &) {});
}

}  // namespace accounts
