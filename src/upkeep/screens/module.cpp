#include "upkeep/screens/module.h"

#include "frame/core/modules.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/screen.h"
#include "upkeep/screens/frmDataClear.h"
#include "upkeep/screens/frmManageData.h"
#include "upkeep/postingrepair.h"
#include "upkeep/screens/frmDataSetting.h"

namespace upkeep {

namespace {

// "Temp Update" opens this name after the repair: the name fill, which shows no window.
void registerNameFill() {
    frame::Modules::instance().addScreen(QStringLiteral("FillMissingItemNames"), [](const QVariantList &) -> QWidget * {
        frame::guard([] { fillMissingItemNames(db::mainConnection()); });
        return nullptr;
    });
}

}  // namespace

void registerScreens() {
    // The year-end clearing and the direct line to the database.
    frame::registerScreen<frmDataClear>(QStringLiteral("frmDataClear"));
    frame::registerScreen<frmManageData>(QStringLiteral("frmManageData"));
    frame::registerScreen<frmDataSetting>(QStringLiteral("frmDataSetting"));
    registerNameFill();
}

}  // namespace upkeep
