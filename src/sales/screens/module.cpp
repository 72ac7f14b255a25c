#include "sales/screens/module.h"

#include "frame/widgets/screen.h"
#include "sales/screens/frmInv.h"

namespace sales {

void registerScreens() { frame::registerScreen<frmInv>(QStringLiteral("frmInv")); }

}  // namespace sales
