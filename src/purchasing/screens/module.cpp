#include "purchasing/screens/module.h"

#include "frame/core/modules.h"
#include "purchasing/screens/frmAdd.h"
#include "purchasing/screens/supplierbalances.h"

namespace purchasing {

void registerScreens() {
    frame::registerScreen<frmAdd>(QStringLiteral("frmAdd"));
    frame::Modules::instance().addAction(QStringLiteral("SupplierBalances"), [](const QVariantList &) { ShowSupplierBalances(); });
}

}  // namespace purchasing
