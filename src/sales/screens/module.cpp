/*
 * Binds each sales screen class to the name it is opened by, so that other code can open it
 * without its type.
 */
#include "sales/screens/module.h"

#include "frame/widgets/screen.h"
#include "sales/screens/frmBC.h"
#include "sales/screens/frmGeneric.h"
#include "sales/screens/frmInv.h"
#include "sales/screens/frmInvR.h"
#include "sales/screens/frmInvRVw.h"
#include "sales/screens/frmInvVw.h"
#include "sales/screens/frmSale.h"

namespace sales {

void registerScreens() {
    // The string is the lookup key: the invoice viewer opens the return screen as "frmInvR", so
    // renaming one here breaks such calls only at run time.
    frame::registerScreen<frmBC>(QStringLiteral("frmBC"));
    frame::registerScreen<frmGeneric>(QStringLiteral("frmGeneric"));
    frame::registerScreen<frmInv>(QStringLiteral("frmInv"));
    frame::registerScreen<frmInvR>(QStringLiteral("frmInvR"));
    frame::registerScreen<frmInvRVw>(QStringLiteral("frmInvRVw"));
    frame::registerScreen<frmInvVw>(QStringLiteral("frmInvVw"));
    frame::registerScreen<frmSale>(QStringLiteral("frmSale"));
}

}  // namespace sales
