#include "sales/screens/module.h"

#include "frame/widgets/screen.h"
#include "sales/screens/frmGeneric.h"
#include "sales/screens/frmInv.h"
#include "sales/screens/frmInvR.h"

namespace sales {

void registerScreens() {
    frame::registerScreen<frmGeneric>(QStringLiteral("frmGeneric"));
    frame::registerScreen<frmInv>(QStringLiteral("frmInv"));
    frame::registerScreen<frmInvR>(QStringLiteral("frmInvR"));
}

}  // namespace sales
