/*
 * Decides what the staff registration command opens: the employee screen is reached only once at
 * least one department is stored, otherwise the user is sent to enter departments.
 */
#include "staff/screens/staffregistration.h"

#include "frame/widgets/screenopen.h"
#include "platform/ui/ui.h"
#include "staff/staffstore.h"

namespace staff {

void StaffRegistration() {
    if (StaffStore::departmentCount() < 1) {
        ui::message(QStringLiteral("Enter Departments please."), QStringLiteral("Departments"), ui::Icon::Critical);
        frame::OpenOptions behind;
        behind.front = false;
        frame::openScreen(QStringLiteral("frmDepartment"), behind);
        return;
    }
    frame::openScreen(QStringLiteral("frmEmp"));
}

}  // namespace staff
