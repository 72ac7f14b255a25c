/*
 * Makes the purchasing screens known to the frame under string names, which other code uses to
 * open them; purchasedesk.cpp, for example, opens "frmSuppAcc" this way. A name changed here must
 * change at its callers too.
 */
#include "purchasing/screens/module.h"

#include "frame/core/modules.h"
#include "frame/widgets/screen.h"
#include "purchasing/screens/frmAdd.h"
#include "purchasing/screens/frmPurch.h"
#include "purchasing/screens/frmPurchRet.h"
#include "purchasing/screens/frmSuppAcc.h"
#include "purchasing/screens/frmPurchRep.h"
#include "purchasing/screens/frmPurchRetVw.h"
#include "purchasing/screens/frmPurchVw.h"
#include "purchasing/screens/supplierbalances.h"

namespace purchasing {

void registerScreens() {
    frame::registerScreen<frmAdd>(QStringLiteral("frmAdd"));
    frame::registerScreen<frmSuppAcc>(QStringLiteral("frmSuppAcc"));
    // Supplier balances are registered as an action, not a screen: the name runs a function, and
    // any arguments passed are ignored.
    frame::Modules::instance().addAction(QStringLiteral("SupplierBalances"), [](const QVariantList &) { ShowSupplierBalances(); });
    frame::registerScreen<frmPurch>(QStringLiteral("frmPurch"));
    frame::registerScreen<frmPurchRet>(QStringLiteral("frmPurchRet"));
    frame::registerScreen<frmPurchRep>(QStringLiteral("frmPurchRep"));
    frame::registerScreen<frmPurchVw>(QStringLiteral("frmPurchVw"));
    frame::registerScreen<frmPurchRetVw>(QStringLiteral("frmPurchRetVw"));
}

}  // namespace purchasing
