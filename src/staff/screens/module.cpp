#include "staff/screens/module.h"

#include "frame/core/modules.h"
#include "staff/screens/staffregistration.h"

namespace staff {

void registerScreens() {
    frame::Modules::instance().addAction(QStringLiteral("StaffRegistration"), [](const QVariantList &) { StaffRegistration(); });
}

}  // namespace staff
