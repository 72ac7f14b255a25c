#include "laboratory/screens/module.h"

#include "frame/widgets/screen.h"
#include "laboratory/screens/frmConsVw.h"

namespace laboratory {

void registerScreens() { frame::registerScreen<frmConsVw>(QStringLiteral("frmConsVw")); }

}  // namespace laboratory
