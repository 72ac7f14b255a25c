#include "laboratory/screens/module.h"

#include "frame/widgets/screen.h"
#include "laboratory/screens/frmConsVw.h"
#include "laboratory/screens/frmDictionary.h"
#include "laboratory/screens/frmLabReport.h"
#include "laboratory/screens/frmReport2.h"
#include "laboratory/screens/frmTestEntry.h"

namespace laboratory {

void registerScreens() {
    frame::registerScreen<frmConsVw>(QStringLiteral("frmConsVw"));
    frame::registerScreen<frmTestEntry>(QStringLiteral("frmTestEntry"));
    frame::registerScreen<frmDictionary>(QStringLiteral("frmDictionary"));
    frame::registerScreen<frmLabReport>(QStringLiteral("frmLabReport"));
    frame::registerScreen<frmReport2>(QStringLiteral("frmReport2"));
}

}  // namespace laboratory
