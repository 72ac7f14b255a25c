#include "purchasing/screens/module.h"

#include "frame/core/modules.h"
#include "purchasing/screens/supplierbalances.h"
#include "purchasing/screens/frmPurchRep.h"
#include "frame/widgets/screen.h"

namespace purchasing {

void registerScreens() {
    frame::Modules::instance().addAction(QStringLiteral("SupplierBalances"), [](const QVariantList &) { ShowSupplierBalances(); });
    frame::registerScreen<frmPurchRep>(QStringLiteral("frmPurchRep"));
}

}  // namespace purchasing
