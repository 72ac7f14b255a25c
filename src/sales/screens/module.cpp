#include "sales/screens/module.h"

#include "frame/widgets/screen.h"
#include "sales/screens/frmGeneric.h"

namespace sales {

void registerScreens() { frame::registerScreen<frmGeneric>(QStringLiteral("frmGeneric")); }

}  // namespace sales
