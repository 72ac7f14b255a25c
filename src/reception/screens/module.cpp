/*
 * Makes the reception's screens known to the frame under their names. Most go through the
 * registration template, while frmPatient has its own factory so that an open registration screen
 * is used again.
 */
#include "reception/screens/module.h"

#include "frame/widgets/screen.h"
#include "reception/screens/frmConsultant.h"
#include "reception/screens/frmDeathCert.h"
#include "reception/screens/frmDepartment.h"
#include "reception/screens/frmDoctorInfo.h"
#include "reception/screens/frmHistCode.h"
#include "reception/screens/frmPAccounts.h"
#include "reception/screens/frmPHistory.h"
#include "reception/screens/frmPSearch.h"
#include "reception/screens/frmPatient.h"
#include "reception/screens/frmPresc.h"
#include "reception/screens/frmReports.h"

namespace reception {

void registerScreens() {
    // One registration screen: the one open takes what the patient search hands back.
    frame::Modules::instance().addScreen(QStringLiteral("frmPatient"), [](const QVariantList &) -> QWidget * {
        // shown() gives null when no registration screen is open, and a new one is made then.
        // Otherwise the caller receives a screen already in use, with whatever it holds, so it
        // must not count on a fresh one.
        frmPatient *open = frmPatient::shown();
        return open ? open : new frmPatient;
    });
    // Each name is typed out beside its class, and the compiler does not check that the two agree.
    frame::registerScreen<frmPSearch>(QStringLiteral("frmPSearch"));
    frame::registerScreen<frmDepartment>(QStringLiteral("frmDepartment"));
    frame::registerScreen<frmDoctorInfo>(QStringLiteral("frmDoctorInfo"));
    frame::registerScreen<frmConsultant>(QStringLiteral("frmConsultant"));
    frame::registerScreen<frmPresc>(QStringLiteral("frmPresc"));
    frame::registerScreen<frmHistCode>(QStringLiteral("frmHistCode"));
    frame::registerScreen<frmDeathCert>(QStringLiteral("frmDeathCert"));
    frame::registerScreen<frmPAccounts>(QStringLiteral("frmPAccounts"));
    frame::registerScreen<frmPHistory>(QStringLiteral("frmPHistory"));
    frame::registerScreen<frmReports>(QStringLiteral("frmReports"));
}

}  // namespace reception
