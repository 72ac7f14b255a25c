#include "upkeep/screens/module.h"

#include "frame/widgets/screen.h"
#include "upkeep/screens/frmDataClear.h"
#include "upkeep/screens/frmManageData.h"

namespace upkeep {

void registerScreens() {
    // The year-end clearing and the direct line to the database.
    frame::registerScreen<frmDataClear>(QStringLiteral("frmDataClear"));
    frame::registerScreen<frmManageData>(QStringLiteral("frmManageData"));
}

}  // namespace upkeep
