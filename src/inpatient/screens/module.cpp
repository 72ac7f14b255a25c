/*
 * Enters the inpatient screens in the module registry by name, admission through a factory that
 * reuses an open screen and the others through the shared template.
 */
#include "inpatient/screens/module.h"

#include "frame/widgets/screen.h"
#include "inpatient/screens/frmAdmStat.h"
#include "inpatient/screens/frmBlood.h"
#include "inpatient/screens/frmPatAdmission.h"
#include "inpatient/screens/frmRooms.h"
#include "inpatient/screens/frmSCRep.h"
#include "inpatient/screens/frmSCRep2.h"
#include "inpatient/screens/frmSehatCard.h"

namespace inpatient {

void registerScreens() {
    // One admission screen: the one open takes what the patient search hands back.
    frame::Modules::instance().addScreen(QStringLiteral("frmPatAdmission"), [](const QVariantList &) -> QWidget * {
        // Null means that no admission screen is open and a new one is made. Otherwise the same
        // pointer is returned, so a second request does not create a second admission screen.
        frmPatAdmission *open = frmPatAdmission::shown();
        return open ? open : new frmPatAdmission;
    });
    frame::registerScreen<frmRooms>(QStringLiteral("frmRooms"));
    frame::registerScreen<frmAdmStat>(QStringLiteral("frmAdmStat"));
    frame::registerScreen<frmSCRep>(QStringLiteral("frmSCRep"));
    frame::registerScreen<frmSCRep2>(QStringLiteral("frmSCRep2"));
    frame::registerScreen<frmBlood>(QStringLiteral("frmBlood"));
    frame::registerScreen<frmSehatCard>(QStringLiteral("frmSehatCard"));
}

}  // namespace inpatient
