#include "reception/screens/module.h"

#include "frame/widgets/screen.h"
#include "reception/screens/frmDepartment.h"
#include "reception/screens/frmDoctorInfo.h"
#include "reception/screens/frmPatient.h"

namespace reception {

void registerScreens() {
    frame::registerScreen<frmPatient>(QStringLiteral("frmPatient"));
    frame::registerScreen<frmDepartment>(QStringLiteral("frmDepartment"));
    frame::registerScreen<frmDoctorInfo>(QStringLiteral("frmDoctorInfo"));
}

}  // namespace reception
