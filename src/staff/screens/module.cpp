/*
 * Ties the string names of the staff screens to the classes behind them, so that a screen is
 * opened by its name alone. Twelve entries are screen classes; StaffRegistration is a plain
 * function, registered as an action. That function opens frmEmp by the name given here, so the two
 * strings have to stay the same.
 */
#include "staff/screens/module.h"

#include "frame/core/modules.h"
#include "frame/widgets/screen.h"
#include "staff/screens/frmAdv.h"
#include "staff/screens/frmESearch.h"
#include "staff/screens/frmEmp.h"
#include "staff/screens/frmEmpSal.h"
#include "staff/screens/frmGenerate.h"
#include "staff/screens/frmManageHoliday.h"
#include "staff/screens/frmSalaryAdj.h"
#include "staff/screens/frmStaffAtt.h"
#include "staff/screens/frmSalaryRep.h"
#include "staff/screens/frmSecurity.h"
#include "staff/screens/frmStaffBasic.h"
#include "staff/screens/frmtransport.h"
#include "staff/screens/staffregistration.h"

namespace staff {

void registerScreens() {
    // An action rather than a screen, because it first looks whether departments exist and then
    // decides which screen to open. The argument list is ignored.
    frame::Modules::instance().addAction(QStringLiteral("StaffRegistration"), [](const QVariantList &) { StaffRegistration(); });
    frame::registerScreen<frmEmp>(QStringLiteral("frmEmp"));
    frame::registerScreen<frmESearch>(QStringLiteral("frmESearch"));
    frame::registerScreen<frmStaffBasic>(QStringLiteral("frmStaffBasic"));
    frame::registerScreen<frmtransport>(QStringLiteral("frmtransport"));
    frame::registerScreen<frmManageHoliday>(QStringLiteral("frmManageHoliday"));
    frame::registerScreen<frmStaffAtt>(QStringLiteral("frmStaffAtt"));
    frame::registerScreen<frmEmpSal>(QStringLiteral("frmEmpSal"));
    frame::registerScreen<frmSalaryRep>(QStringLiteral("frmSalaryRep"));
    frame::registerScreen<frmSecurity>(QStringLiteral("frmSecurity"));
    frame::registerScreen<frmGenerate>(QStringLiteral("frmGenerate"));
    frame::registerScreen<frmAdv>(QStringLiteral("frmAdv"));
    frame::registerScreen<frmSalaryAdj>(QStringLiteral("frmSalaryAdj"));
}

}  // namespace staff
